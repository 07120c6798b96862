; the test conditional element
(defrule bigger
  (value ?a)
  (value ?b)
  (test (> ?a ?b))
  =>
  (printout t ?a " > " ?b crlf))
(defrule even-sum
  (value ?a)
  (value ?b&~?a)
  (test (and (< ?a ?b) (evenp (+ ?a ?b))))
  =>
  (printout t ?a " + " ?b " is even" crlf))
(defrule always
  (test (= 1 1))
  =>
  (printout t "test alone fires once" crlf))
(deffacts data (value 1) (value 2) (value 3))
(reset)
(run)
(exit)
