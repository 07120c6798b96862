; and/or conditional elements
(defrule either
  (or (cat ?n) (dog ?n))
  =>
  (printout t ?n " is a pet" crlf))
(defrule both
  (and (cat ?n) (owner ?n ?o))
  =>
  (printout t ?o " owns " ?n crlf))
(defrule nested
  (or (and (a) (b))
      (c))
  =>
  (printout t "nested fired" crlf))
(defrule with-not
  (pet ?n)
  (not (and (cat ?n) (owner ?n ?)))
  =>
  (printout t ?n " has no cat owner" crlf))
(deffacts data (cat tom) (dog rex) (owner tom ann) (a) (b) (c) (pet tom) (pet rex))
(reset)
(run)
(exit)
