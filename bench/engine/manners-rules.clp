; Miss Manners: seat guests around a table so that neighbours alternate in sex and share a
; hobby, by depth-first search with backtracking. Facts come from gen-manners.sh.
(deftemplate guest (slot name) (slot sex) (slot hobby))
(deftemplate last-seat (slot seat))
(deftemplate count (slot c))
(deftemplate context (slot state))
(deftemplate seating
  (slot seat1) (slot name1) (slot name2) (slot seat2) (slot id) (slot pid) (slot path-done))
(deftemplate path (slot id) (slot name) (slot seat))
(deftemplate chosen (slot id) (slot name) (slot hobby))

(defrule assign-first-seat
  ?ctx <- (context (state start))
  (guest (name ?n))
  ?cnt <- (count (c ?c))
  =>
  (assert (seating (seat1 1) (name1 ?n) (name2 ?n) (seat2 1) (id ?c) (pid 0) (path-done yes)))
  (assert (path (id ?c) (name ?n) (seat 1)))
  (modify ?cnt (c (+ ?c 1)))
  (printout t "seat 1 " ?n crlf)
  (modify ?ctx (state assign-seats)))

(defrule find-seating
  ?ctx <- (context (state assign-seats))
  (seating (seat2 ?s2) (name2 ?n2) (id ?id) (path-done yes))
  (guest (name ?n2) (sex ?sex) (hobby ?h))
  (guest (name ?g) (sex ~?sex) (hobby ?h))
  ?cnt <- (count (c ?c))
  (not (path (id ?id) (name ?g)))
  (not (chosen (id ?id) (name ?g) (hobby ?h)))
  =>
  (assert (seating (seat1 ?s2) (name1 ?n2) (name2 ?g) (seat2 (+ ?s2 1))
                   (id ?c) (pid ?id) (path-done no)))
  (assert (path (id ?c) (name ?g) (seat (+ ?s2 1))))
  (assert (chosen (id ?id) (name ?g) (hobby ?h)))
  (modify ?cnt (c (+ ?c 1)))
  (modify ?ctx (state make-path)))

(defrule make-path
  (declare (salience 10))
  (context (state make-path))
  (seating (id ?id) (pid ?pid) (path-done no))
  (path (id ?pid) (name ?n) (seat ?s))
  (not (path (id ?id) (name ?n)))
  =>
  (assert (path (id ?id) (name ?n) (seat ?s))))

(defrule path-done
  ?ctx <- (context (state make-path))
  ?st <- (seating (path-done no))
  =>
  (modify ?st (path-done yes))
  (modify ?ctx (state check-done)))

(defrule are-we-done
  (declare (salience 10))
  ?ctx <- (context (state check-done))
  (last-seat (seat ?last))
  (seating (seat2 ?last))
  =>
  (printout t "all seated" crlf)
  (modify ?ctx (state print-results)))

(defrule continue
  ?ctx <- (context (state check-done))
  =>
  (modify ?ctx (state assign-seats)))

(defrule print-results
  (declare (salience 10))
  (context (state print-results))
  (last-seat (seat ?last))
  (seating (id ?id) (seat2 ?last))
  ?p <- (path (id ?id) (name ?n) (seat ?s))
  =>
  (retract ?p)
  (printout t "seat " ?s " " ?n crlf))

(defrule all-done
  (context (state print-results))
  =>
  (halt))
