#!/usr/bin/env bash
# Plays the seeded hour of full-board play (bench/hour_full_board.txt) with two builds of
# the harness and compares their state dumps byte for byte. A change meant only to be
# faster must leave the dump as it was.
#
#   bench/compare_hour_dumps.sh BEFORE/featherloop AFTER/featherloop [SCRIPT]
#
# Each build reads its own asset catalog (the one it assembled). Exit status 0 when the
# dumps are the same, 1 with the differing lines shown when not, 2 for a usage error.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BEFORE_EXECUTABLE AFTER_EXECUTABLE [SCRIPT]" >&2
  exit 2
fi
before=$1
after=$2
script=${3:-"$(dirname "$0")/hour_full_board.txt"}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

play() { # $1 executable, $2 name
  rm -rf "$scratch/$2"
  "$1" --headless --script "$script" --data-dir "$scratch/$2" --dump "$scratch/$2.json" >"$scratch/$2.log" 2>&1 || {
    echo "$2 run failed:" >&2
    tail -20 "$scratch/$2.log" >&2
    exit 2
  }
}

play "$before" before
play "$after" after
if cmp -s "$scratch/before.json" "$scratch/after.json"; then
  echo "the dumps are the same ($(wc -c <"$scratch/after.json") bytes)"
  exit 0
fi
echo "the dumps differ:"
diff <(tr ',' '\n' <"$scratch/before.json") <(tr ',' '\n' <"$scratch/after.json") | head -40
exit 1
