; blank lines, commands over several lines, and a second command on a line (passed over)
(+ 1 2)


(+ 2 3) (+ 4 5)
  ; c
(printout t "x"
 crlf)

(exit)
