#!/usr/bin/env bash
# Writes a Miss Manners program for N guests (default 16) to standard output: the rules of
# manners-rules.clp, then the guests. Half the guests are of each sex, shuffled, and every
# guest has two or three of three hobbies, so any two guests share one and a seating exists. A fixed linear
# congruential generator keeps the data the same on every run.
set -euo pipefail
guests="${1:-16}"
here="$(cd "$(dirname "$0")" && pwd)"
cat "$here/manners-rules.clp"
awk -v guests="$guests" '
function next_random() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed }
BEGIN {
  seed = 42
  for (g = 1; g <= guests; ++g)
    sexes[g] = (g <= guests / 2) ? "m" : "f"
  for (g = guests; g > 1; --g) {
    other = next_random() % g + 1
    swap = sexes[g]; sexes[g] = sexes[other]; sexes[other] = swap
  }
  print "(deffacts guests"
  for (g = 1; g <= guests; ++g) {
    sex = sexes[g]
    skip = next_random() % 4        # 0: all three hobbies; 1..3: leave that one out
    for (h = 1; h <= 3; ++h)
      if (h != skip)
        printf "  (guest (name n%d) (sex %s) (hobby h%d))\n", g, sex, h
  }
  printf "  (last-seat (seat %d))\n", guests
  print "  (count (c 1))"
  print "  (context (state start)))"
  print "(reset)"
  print "(run)"
  print "(exit)"
}'
