#!/usr/bin/env bash
# Runs every scenario (tests/scenarios/*.txt, or those given) through the native harness and
# the web build's harness under node, each on a fresh data folder with the options ctest
# gives, and checks that both end with the same exit status and byte-identical state dumps;
# the pixels its screenshots differ by are shown.
# Usage: compare_scenarios.sh NATIVE_EXECUTABLE WEB_JS CATALOG [SCENARIO...]
# Prints one line a scenario and a summary; exits 1 when any differs.
set -uo pipefail
native=$(realpath "$1")
web=$(realpath "$2")
catalog=$(realpath "$3")
shift 3
here=$(cd "$(dirname "$0")/../.." && pwd)
scripts=()
for s in "$@"; do scripts+=("$(realpath "$s")"); done
[ ${#scripts[@]} -eq 0 ] && scripts=("$here"/tests/scenarios/*.txt)
out=${FEATHERLOOP_COMPARE_DIR:-$(dirname "$web")/compare}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
same=0
differ=0
failed=()
run_one() { # $1 side, $2 script, rest: the command
  local side=$1 script=$2 name
  shift 2
  name=$(basename "$script" .txt)
  local dir="$out/$name/$side"
  rm -rf "$dir" && mkdir -p "$dir/data"
  local extra=()
  case "$script" in *.render.txt) extra=(--render) ;; esac
  (cd "$dir" && "$@" --headless "${extra[@]}" --script "$script" --data-dir data --catalog "$catalog" \
    --seed 7 --now 2026-12-23T09:00:00+09:00 --dump dump.json >log.txt 2>&1)
  echo $? >"$dir/status"
}
for script in "${scripts[@]}"; do
  name=$(basename "$script" .txt)
  run_one native "$script" "$native"
  run_one web "$script" node "$web"
  n="$out/$name/native"
  w="$out/$name/web"
  # The pictures a scenario wrote, for the reader: how many pixels differ. They do not decide:
  # they look alike, and differ at the edges of rotated and scaled sprites (most likely the
  # two C libraries' sin and cos, which may differ in the last bit).
  pictures=""
  while IFS= read -r png; do
    pictures+=" $(/usr/bin/python3 -c 'import sys
from PIL import Image, ImageChops
a, b = (Image.open(f).convert("RGBA") for f in sys.argv[1:])
if a.size != b.size: print("size differs"); sys.exit()
d = [p for p in ImageChops.difference(a, b).getdata() if any(p)]
print(f"{len(d)} px differ, by up to {max((max(p) for p in d), default=0)}")' "$n/$png" "$w/$png" 2>&1)"
  done < <(cd "$n" && find . -name '*.png')
  [ -n "$pictures" ] && pictures=" pictures:$pictures"
  if [ "$(cat "$n/status")" = "$(cat "$w/status")" ] && cmp -s "$n/dump.json" "$w/dump.json"; then
    same=$((same + 1))
    echo "same     $name (exit $(cat "$n/status"))$pictures"
  else
    differ=$((differ + 1))
    failed+=("$name")
    echo "DIFFERS  $name (native exit $(cat "$n/status"), web exit $(cat "$w/status"); see $out/$name)$pictures"
  fi
done
echo "$same of $((same + differ)) scenarios alike under node and native"
[ "$differ" -eq 0 ]
