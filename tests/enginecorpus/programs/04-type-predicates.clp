; type predicates and the type function
(deffunction show (?v)
  (printout t (integerp ?v) " " (floatp ?v) " " (numberp ?v) " "
              (symbolp ?v) " " (stringp ?v) " " (lexemep ?v) " "
              (multifieldp ?v) " " (type ?v) crlf))
(show 3)
(show 3.0)
(show abc)
(show "abc")
(show (create$ 1 2))
(show TRUE)
(printout t (evenp 4) " " (evenp 3) " " (oddp 3) " " (oddp 0) " " (evenp -2) crlf)
(printout t (type (create$)) " " (type nil) crlf)
(exit)
