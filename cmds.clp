(printout t "from the file" crlf)
(defglobal ?*x* = 5)
