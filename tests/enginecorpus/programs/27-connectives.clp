; connective constraints & | ~ in patterns
(defrule primary
  (colour ?c&red|green|blue)
  =>
  (printout t ?c " is primary" crlf))
(defrule not-red
  (colour ?c&~red)
  =>
  (printout t ?c " is not red" crlf))
(defrule neither
  (colour ~red&~green)
  =>
  (printout t "neither red nor green" crlf))
(defrule differing
  (pair ?x ?y&~?x)
  =>
  (printout t "differ " ?x " " ?y crlf))
(deftemplate light (slot state))
(defrule light-on-or-dim
  (light (state on|dim))
  =>
  (printout t "light is lit" crlf))
(deffacts data
  (colour red) (colour purple)
  (pair 1 2) (pair 3 3)
  (light (state off)) (light (state dim)))
(reset)
(run)
(exit)
