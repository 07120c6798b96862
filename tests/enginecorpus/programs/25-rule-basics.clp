; rules with literals and variables; firing order of a simple agenda
(defrule greet
  (person ?name)
  =>
  (printout t "hello " ?name crlf))
(defrule same-pair
  (pair ?x ?x)
  =>
  (printout t "same " ?x crlf))
(defrule literal-match
  (status ready 1 "go" 2.5)
  =>
  (printout t "literal matched" crlf))
(defrule join
  (person ?name)
  (age ?name ?a)
  =>
  (printout t ?name " is " ?a crlf))
(deffacts data
  (person ann) (person bob)
  (pair 1 1) (pair 1 2) (pair a a)
  (status ready 1 "go" 2.5) (status ready 1 go 2.5)
  (age ann 30) (age carl 40))
(reset)
(run)
(printout t "first run done" crlf)
(assert (person carl))
(run)
(run)
(exit)
