#!/usr/bin/env bash
# Times the inference engine's command line (ierun) against CLIPS on Miss Manners with 16, 32,
# 64 and 128 guests, 5000 rules with one constant test each over 5000 facts, a 25 x 25 sudoku
# solved by 177 rules, 10^5 rule firings and a join of 10^3 x 10^3 facts. Each engine runs each
# program three times; the table shows the median wall time, the largest peak resident memory
# and whether the engines printed the same output. Always exits 0: this is a measurement.
#
# Usage: bench/engine/run.sh [IERUN]
#   IERUN   the ierun executable (default: $IERUN, then build/apps/ierun/ierun)
#   BENCH_RUNS=3 BENCH_TIMEOUT=600 (seconds per run) may be set in the environment.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
ierun="${1:-${IERUN:-$root/build/apps/ierun/ierun}}"
[ -e "$ierun" ] && ierun="$(cd "$(dirname "$ierun")" && pwd)/$(basename "$ierun")"
runs="${BENCH_RUNS:-3}"
limit="${BENCH_TIMEOUT:-600}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

[ -x /usr/bin/time ] || echo "note: /usr/bin/time is missing, peak memory is not measured"

engines=()
[ -x "$ierun" ] && engines+=(ierun) || echo "note: no ierun at $ierun"
command -v clips >/dev/null && engines+=(clips) || echo "note: clips is not on the PATH"

command_for() { # engine program
  case "$1" in
    ierun) echo "$ierun $2" ;;
    clips) echo "clips -f2 $2" ;;
  esac
}

# One run: prints "SECONDS KILOBYTES STATUS" and leaves the output in $work/last.out.
run_once() { # engine program
  local start end kb status
  start=$(date +%s%N)
  if [ -x /usr/bin/time ]; then
    (cd "$work" && timeout "$limit" /usr/bin/time -f %M -o "$work/mem" \
       $(command_for "$1" "$2") </dev/null >"$work/last.out" 2>/dev/null)
    status=$?
    kb=$(tail -n 1 "$work/mem" 2>/dev/null)
  else
    (cd "$work" && timeout "$limit" $(command_for "$1" "$2") </dev/null >"$work/last.out" 2>/dev/null)
    status=$?
    kb="-"
  fi
  end=$(date +%s%N)
  awk -v ns=$((end - start)) -v kb="${kb:--}" -v st=$status 'BEGIN { printf "%.3f %s %d\n", ns / 1e9, kb, st }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "-") }'; }
largest() { sort -n | tail -n 1; }

measure() { # label program
  local label="$1" program="$2" line="" reference=""
  line=$(printf "%-14s" "$label")
  for engine in ierun clips; do
    if [[ " ${engines[*]} " != *" $engine "* ]]; then
      line+=$(printf " | %9s %9s" "n/a" "n/a")
      continue
    fi
    : >"$work/times"; : >"$work/mems"
    local failed=""
    for ((i = 0; i < runs; ++i)); do
      read -r seconds kb status < <(run_once "$engine" "$program")
      echo "$seconds" >>"$work/times"
      echo "$kb" >>"$work/mems"
      [ "$status" -ne 0 ] && failed=" (exit $status)"
    done
    cp "$work/last.out" "$work/$engine.out"
    line+=$(printf " | %8ss %7sKB" "$(median <"$work/times")" "$(largest <"$work/mems")")
    line+="$failed"
  done
  if [ -f "$work/ierun.out" ] && [ -f "$work/clips.out" ]; then
    cmp -s "$work/ierun.out" "$work/clips.out" && line+=" | same" || line+=" | differs"
  else
    line+=" | -"
  fi
  rm -f "$work/ierun.out" "$work/clips.out"
  echo "$line"
}

printf "%-14s | %19s | %19s | output\n" "program" "ierun time, memory" "clips time, memory"
printf "%s\n" "---------------+---------------------+---------------------+-------"
for guests in 16 32 64 128; do
  "$here/gen-manners.sh" "$guests" >"$work/manners$guests.clp"
  measure "manners $guests" "$work/manners$guests.clp"
done
"$here/gen-many-rules.sh" 5000 >"$work/many-rules.clp"
measure "rules 5000" "$work/many-rules.clp"
"$here/gen-sudoku.sh" 5 20 >"$work/sudoku25.clp"
measure "sudoku 25x25" "$work/sudoku25.clp"
measure "count 1e5" "$here/count.clp"
measure "join 1e3x1e3" "$here/join.clp"
exit 0
