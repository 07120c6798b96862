; the forall conditional element
(defrule all-passed
  (forall (student ?n) (passed ?n))
  =>
  (printout t "every student passed" crlf))
(defrule all-graded
  (class ?c)
  (forall (enrolled ?c ?s) (grade ?s ?))
  =>
  (printout t "class " ?c " fully graded" crlf))
(reset)
(run)
(assert (student ann) (student bob) (passed ann))
(run)
(assert (passed bob))
(run)
(assert (class math) (class art) (enrolled math ann) (enrolled art bob) (grade ann a))
(run)
(exit)
