; rule actions that call deffunctions, use globals and assert derived facts
(defglobal ?*total* = 0)
(deffunction square (?x) (* ?x ?x))
(deftemplate result (slot n) (slot sq))
(defrule squares
  (number ?n)
  =>
  (bind ?s (square ?n))
  (bind ?*total* (+ ?*total* ?s))
  (assert (result (n ?n) (sq ?s))))
(defrule big-square
  (result (n ?n) (sq ?s&:(> ?s 10)))
  =>
  (printout t ?n " squared is big: " ?s crlf))
(defrule summary
  (declare (salience -100))
  =>
  (printout t "total " ?*total* crlf)
  (bind ?names (create$))
  (do-for-all-facts ((?r result)) (> ?r:sq 4)
    (bind ?names (create$ ?names ?r:n)))
  (printout t "above four: " ?names crlf)
  (printout t "results: " (length$ (find-all-facts ((?r result)) TRUE)) crlf))
(deffacts numbers (number 1) (number 2) (number 3) (number 4))
(reset)
(run)
(exit)
