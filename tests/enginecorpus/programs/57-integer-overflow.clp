; integer literals beyond 64 bits are clamped with a warning
(printout t 123456789012345678901234567890 crlf)
(printout t -123456789012345678901234567890 crlf)
(printout t (+ 9223372036854775807 0) crlf)
(printout t 99999999999999999999.0 crlf)
(exit)
