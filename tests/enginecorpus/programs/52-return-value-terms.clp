; =(call) in a fact of a right-hand side, in duplicate and in modify gives the call's value
(deftemplate p (slot a) (multislot b))
(defrule r (go) =>
 (assert (x =(+ 1 2) =(* 2 2)))
 (bind ?f (assert (p (a =(* 2 3)) (b =(+ 1 1) 4))))
 (bind ?g (modify ?f (a =(- 10 1))))
 (duplicate ?g (b =(create$ 7 8) 9)))
(ppdefrule r)
(assert (go))
(run)
(facts)
(exit)
