; math functions that fail at the prompt still show the value they return
(sqrt -1)
(log 0)
(** 0 0)
(acos 2)
(sqrt 4)
(exit)
