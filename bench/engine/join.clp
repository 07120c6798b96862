; A join of 1000 x 1000 facts on a shared key: 100 keys, 10 facts of each side per key,
; so 10000 matches out of 10^6 pairs.
(defglobal ?*matches* = 0)
(defrule pair
  (left ?i ?key)
  (right ?j ?key)
  =>
  (bind ?*matches* (+ ?*matches* 1)))
(defrule report
  (declare (salience -10))
  =>
  (printout t ?*matches* " matches" crlf))
(reset)
(loop-for-count (?i 1 1000) (assert (left ?i (mod ?i 100))))
(loop-for-count (?j 1 1000) (assert (right ?j (mod ?j 100))))
(run)
(exit)
