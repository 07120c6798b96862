; not and exists conditional elements, reacting to later changes
(defrule no-alarm
  (sensor ?s)
  (not (alarm ?s))
  =>
  (printout t "sensor " ?s " quiet" crlf))
(defrule any-alarm
  (exists (alarm ?))
  =>
  (printout t "some alarm is on" crlf))
(defrule nothing-at-all
  (not (sensor ?))
  =>
  (printout t "no sensors" crlf))
(reset)
(run)
(assert (sensor a) (sensor b) (alarm a))
(run)
(assert (alarm b) (alarm c))
(run)
(retract 3 4 5)
(run)
(exit)
