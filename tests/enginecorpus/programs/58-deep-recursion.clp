; corpus: differs CLIPS 6.30 crashes (its stack runs out); the engine goes on on new stack segments
; a recursive deffunction of depth 10 000 and 50 000
(deffunction down (?n) (if (= ?n 0) then 0 else (+ 1 (down (- ?n 1)))))
(printout t (down 10000) crlf)
(printout t (down 50000) crlf)
(deffunction count-list (?n) (if (= ?n 0) then (create$) else (create$ ?n (count-list (- ?n 1)))))
(printout t (length$ (count-list 20000)) crlf)
(exit)
