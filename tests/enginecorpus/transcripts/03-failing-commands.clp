; commands that fail still show their prompt, echo and value
(defglobal ?*s* = x)
(nth$ 5 (create$))
?undefined
?*undef*
(printout t ?zz crlf)
(bind ?q)
?q
(exit)
