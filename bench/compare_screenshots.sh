#!/usr/bin/env bash
# Draws the frames of bench/screenshot_full_board.render.txt with two builds of the
# harness (software renderer) and compares the pictures byte for byte.
#
#   bench/compare_screenshots.sh BEFORE/featherloop AFTER/featherloop [WxH]
#
# Exit status 0 when every picture is the same, 1 naming those that differ, 2 for a
# usage error or a failed run.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BEFORE_EXECUTABLE AFTER_EXECUTABLE [WxH]" >&2
  exit 2
fi
script="$(cd "$(dirname "$0")" && pwd)/screenshot_full_board.render.txt"
screen=${3:-1080x1920}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

draw() { # $1 executable, $2 name
  # The pictures are written into the data folder.
  "$1" --headless --render --screen "$screen" --script "$script" --data-dir "$scratch/$2" >"$scratch/$2.log" 2>&1 || {
    echo "$2 run failed:" >&2
    tail -20 "$scratch/$2.log" >&2
    exit 2
  }
}

draw "$(realpath "$1")" before
draw "$(realpath "$2")" after
status=0
for picture in "$scratch"/before/*.png; do
  name=$(basename "$picture")
  if cmp -s "$picture" "$scratch/after/$name"; then
    echo "same: $name"
  else
    echo "DIFFERENT: $name"
    status=1
  fi
done
exit $status
