; multifield variables and wildcards in patterns
(defrule ends
  (list ?first $?middle ?last)
  =>
  (printout t "first " ?first " middle " ?middle " last " ?last crlf))
(defrule contains-x
  (list $? x $?)
  =>
  (printout t "contains x" crlf))
(defrule exactly-two
  (list ? ?)
  =>
  (printout t "two fields" crlf))
(defrule split
  (split $?before sep $?after)
  =>
  (printout t ?before " | " ?after crlf))
(deftemplate bag (multislot items) (slot owner))
(defrule bag-head
  (bag (items ?h $?t) (owner ?o))
  =>
  (printout t ?o ": head " ?h " tail " (length$ ?t) crlf))
(deffacts data
  (list a b c d)
  (list p x)
  (list solo)
  (split 1 sep 2 sep 3)
  (bag (items k l m) (owner ann))
  (bag (items) (owner bob)))
(reset)
(run)
(exit)
