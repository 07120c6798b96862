; run with a limit, halt from a rule action
(defrule count-up
  ?f <- (count ?n&:(< ?n 10))
  =>
  (retract ?f)
  (printout t "count " ?n crlf)
  (assert (count (+ ?n 1))))
(defrule stop-at-five
  (declare (salience 10))
  (count 5)
  =>
  (printout t "halting" crlf)
  (halt))
(deffacts start (count 0))
(reset)
(run 2)
(printout t "-- after run 2" crlf)
(run 1)
(printout t "-- after run 1" crlf)
(run)
(printout t "-- after halt" crlf)
(facts)
(run 0)
(run -1)
(exit)
