#!/bin/sh
# A second copy of the game on a data folder that a first copy holds: the harness exits
# with status 2 and the window closes with status 2, each saying why; once the first copy
# is killed, the folder is free again. Arguments: the game, a scratch folder.
set -u
game=$1 scratch=$2
fail() { echo "second copy check: $*" >&2; [ -n "${first:-}" ] && kill -9 "$first" 2>/dev/null; exit 1; }

rm -rf "$scratch" && mkdir -p "$scratch/data" || fail "cannot make $scratch"
data=$scratch/data
printf 'wait 9000000\n' >"$scratch/long.txt"  # months of game time: it runs until killed, however fast the build
printf 'frames 2\n' >"$scratch/short.txt"
"$game" --headless --script "$scratch/long.txt" --data-dir "$data" --seed 7 >"$scratch/first.log" 2>&1 &
first=$!
# The first copy holds the folder once its lock file can no longer be taken.
for _ in $(seq 100); do
  flock -n "$data/featherloop.lock" true 2>/dev/null || break
  sleep 0.1
done
flock -n "$data/featherloop.lock" true 2>/dev/null && fail "the first copy never held the folder"

"$game" --headless --script "$scratch/short.txt" --data-dir "$data" --seed 7 >"$scratch/second.log" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a second harness exited $status, not 2"
grep -q "already running" "$scratch/second.log" || fail "the second harness did not say why: $(cat "$scratch/second.log")"

env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$data" >"$scratch/window.log" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a second window exited $status, not 2"
grep -q "already running" "$scratch/window.log" || fail "the second window did not say why: $(cat "$scratch/window.log")"

kill -9 "$first"
wait "$first" 2>/dev/null
first=
"$game" --headless --script "$scratch/short.txt" --data-dir "$data" --seed 7 >"$scratch/after.log" 2>&1 ||
  fail "the folder stayed held after the first copy was killed: $(cat "$scratch/after.log")"
exit 0
