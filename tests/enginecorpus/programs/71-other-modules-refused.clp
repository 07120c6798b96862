; corpus: differs modules other than MAIN are refused with a message instead of defined
; a module besides MAIN, and constructs that would live in it
(defmodule OTHER (import MAIN ?ALL))
(defmodule MAIN (import OTHER ?ALL))
(printout t "still here" crlf)
(list-defmodules)
(focus OTHER)
(printout t (get-focus) crlf)
(exit)
