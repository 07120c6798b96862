; breadth strategy: older activations fire first, salience still wins
(set-strategy breadth)
(defrule chain
  (step ?n&:(< ?n 3))
  =>
  (printout t "step " ?n crlf)
  (assert (step (+ ?n 1)) (side ?n)))
(defrule side (side ?n) => (printout t "side " ?n crlf))
(defrule urgent (declare (salience 10)) (side 1) => (printout t "urgent side 1" crlf))
(deffacts start (step 0))
(reset)
(run)
(set-strategy depth)
(reset)
(run)
(exit)
