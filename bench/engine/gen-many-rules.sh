#!/usr/bin/env bash
# Writes a program of N rules (default 5000) with one constant test each over one template,
# then N facts of that template, one for each rule, and runs it: a measure of how the cost
# of an assertion grows with the rules whose patterns it cannot match.
set -euo pipefail
count="${1:-5000}"
awk -v n="$count" 'BEGIN {
  print "(deftemplate item (slot id) (slot kind))"
  print "(defglobal ?*fired* = 0)"
  for (i = 1; i <= n; ++i)
    printf "(defrule match-%d (item (id %d) (kind ?k)) => (bind ?*fired* (+ ?*fired* 1)))\n", i, i
  print "(reset)"
  printf "(loop-for-count (?i 1 %d) (assert (item (id ?i) (kind a))))\n", n
  print "(run)"
  print "(printout t \"fired \" ?*fired* crlf)"
  print "(exit)"
}'
