; predicate (:) and return-value (=) field constraints
(defrule positive
  (num ?n&:(> ?n 0))
  =>
  (printout t ?n " is positive" crlf))
(defrule small-odd
  (num ?n&:(< ?n 10)&:(oddp ?n))
  =>
  (printout t ?n " is a small odd number" crlf))
(defrule successor
  (num ?n)
  (num =(+ ?n 1))
  =>
  (printout t (+ ?n 1) " follows " ?n crlf))
(defrule double
  (num ?n)
  (num ?m&=(* 2 ?n))
  =>
  (printout t ?m " doubles " ?n crlf))
(defrule symbol-check
  (val ?v&:(symbolp ?v)|:(stringp ?v))
  =>
  (printout t ?v " is a lexeme" crlf))
(deffacts data (num -1) (num 3) (num 4) (num 8) (num 12) (val abc) (val "s") (val 1))
(reset)
(run)
(exit)
