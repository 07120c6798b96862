; comments before a command are echoed with it; errors keep their echo
; a comment before
(deftemplate a (slot x))
; another
; two lines
(assert (a (x 1)))
(+ 1 2)
(bogus-fn 3)
(defrule bad (a (x ?y)) => (printout t ?z crlf))
(printout t "hi" crlf)   ; trailing comment
abc
"str"
?undefined
(facts)
(exit)
