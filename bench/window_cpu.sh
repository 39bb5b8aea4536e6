#!/usr/bin/env bash
# The window's steady CPU use at a full board: the game runs in its window (540 x 960,
# SDL's software renderer) on a virtual X server (Xvfb), and its user + system time is
# read from /proc over a stretch after the start. Builds given together are run in turn,
# A B A B ..., so that a busy machine weighs on each alike.
#
#   bench/window_cpu.sh [-n RUNS] [-w WARMUP_S] [-m MEASURE_S] [-p] EXECUTABLE...
#
# The window opens after the save was made, and greets the player with the welcome-back
# popup (a dim over the whole board, the panel); halfway through the warm-up its button
# is pressed (xdotool) and the board is in play, nothing in front of it. With -p the
# popup stays: it stands over the moving board while the figures are taken.
#
# Prints, per run and build, the percentage of one core, then each build's median. Where
# perf can count SDL's presents (perf with uprobes, run as root) it also prints the frames
# a second and the CPU a frame took, and from that the share of a core sixty frames a
# second would take: on a machine too busy to give the game its 60 frames the percentage
# alone says too little.
set -euo pipefail

runs=3 warmup=6 measure=10 away=0
while getopts "n:w:m:p" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    w) warmup=$OPTARG ;;
    m) measure=$OPTARG ;;
    p) away=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-n RUNS] [-w WARMUP_S] [-m MEASURE_S] [-p] EXECUTABLE..." >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
scratch=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1

# The full board, saved into a data folder by the harness (the window reads its save).
printf '# options: --save %s/../tests/scenarios/saves/full_board.json --seed 7 --lang en_US\nuntil started == true 5\nwait 1\nquit\n' \
  "$here" >"$scratch/save.txt"
"$1" --headless --script "$scratch/save.txt" --data-dir "$scratch/board" >/dev/null

# Frames are counted at SDL_RenderPresent through a perf probe on the SDL library.
sdl=$(ldd "$1" | awk '/libSDL2-2.0.so/ {print $3; exit}')
counting=0
if command -v perf >/dev/null && [ -n "$sdl" ]; then
  perf probe -q -x "$sdl" SDL_RenderPresent 2>/dev/null || true
  perf stat -e probe_libSDL2:SDL_RenderPresent -- true >/dev/null 2>&1 && counting=1
fi
[ $counting = 1 ] || echo "(perf cannot count SDL's presents here: CPU only)"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
declare -A results per60
for ((run = 1; run <= runs; run++)); do
  for exe in "$@"; do
    rm -rf "$scratch/run" && cp -r "$scratch/board" "$scratch/run"
    DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$exe" --data-dir "$scratch/run" >/dev/null 2>&1 &
    game=$!
    sleep "$(awk -v w="$warmup" 'BEGIN{print w / 2}')"
    # The popup's left button ("Collect") in the 540 x 960 window.
    if [ $away = 0 ]; then
      window=$(DISPLAY=$display xdotool search --name '^Featherloop$' | head -1)
      DISPLAY=$display xdotool mousemove --window "$window" 170 655 click 1
    fi
    sleep "$(awk -v w="$warmup" 'BEGIN{print w / 2}')"
    before=$(ticks $game)
    if [ $counting = 1 ]; then
      perf stat -x, -e probe_libSDL2:SDL_RenderPresent -p $game -o "$scratch/stat" -- sleep "$measure" 2>/dev/null
    else
      sleep "$measure"
    fi
    after=$(ticks $game)
    # SIGTERM: a job started in the background of a script ignores SIGINT.
    kill -TERM $game && wait $game || true
    percent=$(awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$measure" 'BEGIN{printf "%.1f", (b - a) / hz / s * 100}')
    line="run $run  $exe  $percent % of a core"
    if [ $counting = 1 ]; then
      frames=$(awk -F, '/SDL_RenderPresent/ {print $1}' "$scratch/stat")
      read -r fps ms at60 < <(awk -v f="$frames" -v p="$percent" -v s="$measure" \
        'BEGIN{fps = f / s; ms = fps > 0 ? p * 10 / fps : 0; printf "%.1f %.2f %.1f\n", fps, ms, ms * 6}')
      line+=", $fps frames a second, $ms ms a frame: $at60 % of a core at 60 frames a second"
      per60[$exe]+="$at60 "
    fi
    echo "$line"
    results[$exe]+="$percent "
  done
done
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'; }
for exe in "$@"; do
  line="median  $exe  $(median "${results[$exe]}") % of a core"
  [ $counting = 1 ] && line+=", $(median "${per60[$exe]}") % at 60 frames a second"
  echo "$line"
done
