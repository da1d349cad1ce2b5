#!/usr/bin/env bash
# Whole-process figures of the game: peak memory (max RSS) of a headless 9x9
# match at two display sizes, time from start to the first menu frame on one
# core, and optionally peak memory of the same match in a real window (Xvfb).
# Each figure is the median of several runs after a warm-up; with --vs the same
# runs are made of a second build, in turn, for a side-by-side comparison.
#
#   bench/start_and_memory.sh [--runs N] [--cpu N] [--window] [--vs OTHER_FLIPWORD] [FLIPWORD]
#
# FLIPWORD defaults to build/flipword. The window run is paced at 60 frames a
# second and takes about a minute a run.
set -euo pipefail

runs=5 cpu=1 window=0 other=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --cpu) cpu="$2"; shift 2 ;;
    --window) window=1; shift ;;
    --vs) other="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
here="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$here/build/flipword}"
for bin in "$game" ${other:+"$other"}; do
  [ -x "$bin" ] || { echo "no game at $bin" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package: time)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The menu's first frame: the boot frame, then the menu's.
printf 'frames 2\n' > "$work/menu.txt"
# A 9x9 match played to its end: every cell tapped in turn, each after the
# computer has had time to move; taps on taken cells do nothing.
{
  printf 'frames 3\nset ns 9\nnewgame\nframes 60\n'
  for r in 0 1 2 3 4 5 6 7 8; do
    for c in 0 1 2 3 4 5 6 7 8; do
      printf 'frames 40\ntap %d %d\n' $((60 + 120 * c)) $((223 + 120 * r))
    done
  done
  printf 'frames 400\n'
} > "$work/match.txt"

# Prints "seconds peak_kb" of one run of the command.
measure() {
  # A store whose player has seen the first-play hints, so that the match is played at once.
  printf '[section]\ntips=1\n' > "$work/store.ini"
  /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" > /dev/null 2>&1 || true
  tail -n 1 "$work/time.txt"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# figure NAME FIELD(1 seconds, 2 peak) ARGS...: the median over the runs for each build, GAME in ARGS
# standing for the build's executable.
figure() {
  local name="$1" field="$2"; shift 2
  local a="" b="" i
  measure "${@/#GAME/$game}" > /dev/null  # a warm-up run of each, not counted
  if [ -n "$other" ]; then measure "${@/#GAME/$other}" > /dev/null; fi
  for ((i = 0; i < runs; i++)); do
    a+="$(measure "${@/#GAME/$game}" | cut -d' ' -f"$field")"$'\n'
    if [ -n "$other" ]; then b+="$(measure "${@/#GAME/$other}" | cut -d' ' -f"$field")"$'\n'; fi
  done
  local ma mb="" unit="s"
  ma="$(printf '%s' "$a" | median)"
  [ -n "$other" ] && mb="$(printf '%s' "$b" | median)"
  if [ "$field" = 2 ]; then
    unit="MiB"
    ma="$(awk -v k="$ma" 'BEGIN { printf "%.1f", k / 1024 }')"
    [ -n "$other" ] && mb="$(awk -v k="$mb" 'BEGIN { printf "%.1f", k / 1024 }')"
  fi
  if [ -n "$other" ]; then
    printf '%-44s %8s %-3s vs %8s %s\n' "$name" "$ma" "$unit" "$mb" "$unit"
  else
    printf '%-44s %8s %s\n' "$name" "$ma" "$unit"
  fi
}

common=(--seed 1 --store "$work/store.ini")
echo "median of $runs runs: $game${other:+ vs $other}"
figure "first menu frame, one core, 540x960" 1 \
  taskset -c "$cpu" GAME --headless "${common[@]}" --display 540x960 --script "$work/menu.txt"
figure "first menu frame, one core, 1080x1920" 1 \
  taskset -c "$cpu" GAME --headless "${common[@]}" --display 1080x1920 --script "$work/menu.txt"
figure "peak memory, headless 9x9 match, 540x960" 2 \
  GAME --headless "${common[@]}" --display 540x960 --script "$work/match.txt"
figure "peak memory, headless 9x9 match, 1080x2340" 2 \
  GAME --headless "${common[@]}" --display 1080x2340 --script "$work/match.txt"
if [ "$window" = 1 ]; then
  command -v Xvfb > /dev/null || { echo "the window run needs Xvfb (Debian package: xvfb)" >&2; exit 2; }
  # A display of its own, so that only the game's memory is counted.
  display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
  sleep 1
  figure "peak memory, window 9x9 match, 540x960" 2 \
    env DISPLAY="$display" GAME "${common[@]}" --display 540x960 --script "$work/match.txt"
fi
