; fact addresses bound in patterns: retract, modify, fact-index
(deftemplate counter (slot name) (slot value (default 0)))
(defrule remove-done
  ?f <- (task ?t done)
  =>
  (printout t "removing f-" (fact-index ?f) " " ?t crlf)
  (retract ?f))
(defrule increment
  ?c <- (counter (name hits) (value ?v&:(< ?v 3)))
  =>
  (printout t "value " ?v crlf)
  (modify ?c (value (+ ?v 1))))
(defrule replace-task
  ?f <- (task ?t pending)
  =>
  (retract ?f)
  (assert (task ?t done)))
(deffacts data (counter (name hits)) (task write pending) (task read done))
(reset)
(run)
(facts)
(exit)
