; ppdefrule, ppdeftemplate, ppdeffacts
(deftemplate order "a customer order"
  (slot id (type INTEGER) (range 1 ?VARIABLE))
  (slot status (allowed-symbols open closed) (default open))
  (multislot lines (cardinality 0 10)))
(deffacts orders "sample orders" (order (id 1)) (order (id 2) (status closed) (lines a b)) (marker "x" 1.5))
(defrule close-open "closes every open order"
  (declare (salience 10))
  ?o <- (order (id ?id&:(> ?id 0)) (status open) (lines $?l))
  (not (hold ?id))
  (test (< (length$ ?l) 5))
  =>
  (printout t "closing " ?id crlf)
  (modify ?o (status closed)))
(defrule either (or (a ?x) (b ?x&~1|2)) => (bind ?y (* ?x 2)) (printout t ?y crlf))
(ppdeftemplate order)
(ppdeffacts orders)
(ppdefrule close-open)
(ppdefrule either)
(ppdefrule missing)
(exit)
