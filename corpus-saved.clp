(deffunction MAIN::hot (?p0))

(defglobal MAIN ?*limit* = 30)

(deftemplate MAIN::temp
   (slot celsius (type NUMBER) (default 0)))

(deffacts MAIN::temps
   (temp (celsius 20))
   (temp (celsius 35)))

(deffunction MAIN::hot
   (?c)
   (> ?c ?*limit*))

(defrule MAIN::report
   (temp (celsius ?c))
   (test (hot ?c))
   =>
   (printout t ?c " is hot" crlf))

