#!/usr/bin/env bash
# Regenerates the golden outputs expected/NN-topic.out by running every program through
# CLIPS (`clips -f2`), each in a fresh temporary directory with no standard input.
# Usage: regenerate.sh [program.clp ...]   (default: every program, and every transcript)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
clips_bin="${CLIPS:-clips}"
command -v "$clips_bin" >/dev/null || { echo "regenerate.sh: $clips_bin not found" >&2; exit 1; }
mkdir -p "$here/expected"

regenerate_transcripts=no
if [ $# -eq 0 ]; then
  set -- "$here"/programs/*.clp
  regenerate_transcripts=yes
fi

status=0
for program in "$@"; do
  program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
  name="$(basename "$program" .clp)"
  if head -n 1 "$program" | grep -q '^; corpus: differs CLIPS 6.30 crashes'; then
    echo "skipped $name (CLIPS crashes on it)"
    continue
  fi
  work="$(mktemp -d)"
  if (cd "$work" && timeout 20 "$clips_bin" -f2 "$program" </dev/null >"$here/expected/$name.out"); then
    echo "regenerated $name"
  else
    echo "regenerate.sh: $name failed or timed out (does it end with (exit)?)" >&2
    status=1
  fi
  rm -rf "$work"
done
# Transcripts: what `clips -f` prints for transcripts/*.clp, without its banner line.
if [ "$regenerate_transcripts" = yes ]; then
  for program in "$here"/transcripts/*.clp; do
    name="$(basename "$program" .clp)"
    work="$(mktemp -d)"
    if (cd "$work" && timeout 20 "$clips_bin" -f "$program" </dev/null | tail -n +2 >"$here/transcripts/$name.out"); then
      echo "regenerated transcript $name"
    else
      echo "regenerate.sh: transcript $name failed or timed out" >&2
      status=1
    fi
    rm -rf "$work"
  done
fi
exit $status
