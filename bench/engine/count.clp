; 100000 rule firings: each firing replaces the counter fact with its successor.
(defrule step
  ?f <- (count ?n&:(< ?n 100000))
  =>
  (retract ?f)
  (assert (count (+ ?n 1))))
(defrule report
  (count 100000)
  =>
  (printout t "counted to 100000" crlf))
(deffacts start (count 0))
(reset)
(run)
(exit)
