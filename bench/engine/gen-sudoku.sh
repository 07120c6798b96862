#!/usr/bin/env bash
# Writes a constraint-solving program to standard output: a sudoku of N x N cells (N = the
# square of BOX, default 5: 25 x 25) solved by rules alone. Every empty cell starts with all
# N candidates; rules made for each digit remove the candidates that a placed digit rules out
# in its row, column and box, and place a digit that is a cell's last candidate or the last
# place for it in a unit. The puzzle is a full grid with cells emptied by a fixed linear
# congruential generator, so the program is the same on every run.
set -euo pipefail
box="${1:-5}"
empty_percent="${2:-55}"
awk -v n="$box" -v empty="$empty_percent" '
function next_random() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed }
BEGIN {
  N = n * n
  print "(deftemplate cell (slot r) (slot c) (slot b) (slot v))"
  print "(deftemplate cand (slot r) (slot c) (slot b) (slot v))"
  print "(defglobal ?*placed* = 0)"
  print "(defrule clear (declare (salience 20)) (cell (r ?r) (c ?c)) ?f <- (cand (r ?r) (c ?c)) => (retract ?f))"
  for (d = 1; d <= N; ++d) {
    printf "(defrule row-%d (declare (salience 10)) (cell (r ?r) (v %d)) ?f <- (cand (r ?r) (v %d)) => (retract ?f))\n", d, d, d
    printf "(defrule column-%d (declare (salience 10)) (cell (c ?c) (v %d)) ?f <- (cand (c ?c) (v %d)) => (retract ?f))\n", d, d, d
    printf "(defrule box-%d (declare (salience 10)) (cell (b ?b) (v %d)) ?f <- (cand (b ?b) (v %d)) => (retract ?f))\n", d, d, d
    printf "(defrule last-candidate-%d (declare (salience -10)) (cand (r ?r) (c ?c) (b ?b) (v %d)) (not (cand (r ?r) (c ?c) (v ~%d))) => (assert (cell (r ?r) (c ?c) (b ?b) (v %d))) (bind ?*placed* (+ ?*placed* 1)))\n", d, d, d, d
    printf "(defrule only-in-row-%d (declare (salience -20)) (cand (r ?r) (c ?c) (b ?b) (v %d)) (not (cand (r ?r) (c ~?c) (v %d))) => (assert (cell (r ?r) (c ?c) (b ?b) (v %d))) (bind ?*placed* (+ ?*placed* 1)))\n", d, d, d, d
    printf "(defrule only-in-column-%d (declare (salience -20)) (cand (r ?r) (c ?c) (b ?b) (v %d)) (not (cand (r ~?r) (c ?c) (v %d))) => (assert (cell (r ?r) (c ?c) (b ?b) (v %d))) (bind ?*placed* (+ ?*placed* 1)))\n", d, d, d, d
    printf "(defrule only-in-box-%d (declare (salience -20)) (cand (r ?r) (c ?c) (b ?b) (v %d)) (not (cand (r ?r) (c ?c2&~?c) (b ?b) (v %d))) (not (cand (r ~?r) (b ?b) (v %d))) => (assert (cell (r ?r) (c ?c) (b ?b) (v %d))) (bind ?*placed* (+ ?*placed* 1)))\n", d, d, d, d, d
  }
  print "(defrule report (declare (salience -100)) =>"
  print "  (printout t \"placed \" ?*placed* \", cells \" (length$ (find-all-facts ((?c cell)) TRUE)) crlf)"
  printf "  (loop-for-count (?r 0 %d) (loop-for-count (?c 0 %d)\n", N - 1, N - 1
  print "    (do-for-fact ((?x cell)) (and (= ?x:r ?r) (= ?x:c ?c)) (printout t (format nil \"%3d\" ?x:v))))"
  print "    (printout t crlf)))"
  print "(deffacts puzzle"
  seed = 7
  for (r = 0; r < N; ++r)
    for (c = 0; c < N; ++c) {
      v = (n * (r % n) + int(r / n) + c) % N + 1
      b = int(r / n) * n + int(c / n)
      if (next_random() % 100 < empty)
        for (d = 1; d <= N; ++d)
          printf "  (cand (r %d) (c %d) (b %d) (v %d))\n", r, c, b, d
      else
        printf "  (cell (r %d) (c %d) (b %d) (v %d))\n", r, c, b, v
    }
  print ")"
  print "(reset)"
  print "(run)"
  print "(exit)"
}'
