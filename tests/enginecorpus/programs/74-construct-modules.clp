; the module of each construct, the current module, settings kept in one state
(deftemplate t (slot a))
(defrule r =>)
(printout t (deftemplate-module t) (defrule-module r) (deffunction-module zz) crlf)
(printout t (get-incremental-reset) (set-incremental-reset TRUE) (sequencep (create$)) crlf)
(assert (t (a 1)))
(printout t (set-current-module MAIN) crlf)
(exit)
