#!/usr/bin/env bash
# Whole-process figures of the game: peak memory (max RSS) of a headless 9x9
# match at three display sizes and time from start to the first menu frame on
# one core; with --window the same in a real window (Xvfb): peak memory of the
# match, beside that of an empty SDL2 window (a window, a renderer, two frames
# shown), the first menu frame side by side with the empty window, the share
# of one core the game uses while it waits on the menu and in a match
# (user+system time over 6 s, counted from 4 s after start), and how long each
# of its first ten frames takes.
# Each figure is the median of several runs after a warm-up; with --vs the same
# runs are made of a second build, in turn, for a side-by-side comparison.
# --first-frames makes only the window's first-frame figures (the first menu
# frame against the empty window, and the first ten frames), a minute or two.
#
#   bench/start_and_memory.sh [--runs N] [--cpu N] [--window | --first-frames] [--vs OTHER_FLIPWORD] [FLIPWORD]
#
# FLIPWORD defaults to build/flipword. Both builds read the word lists of this
# tree (--data), so that a copied executable runs too. The window's match is
# paced at 60 frames a second and takes about a minute a run; an idle figure
# takes 10 s a run. The empty window is compiled here (cc and SDL2's
# development files); the frame times are the game's own FLIPWORD_FRAME_TIMES lines.
set -euo pipefail

runs=5 cpu=1 window=0 first_only=0 other=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --cpu) cpu="$2"; shift 2 ;;
    --window) window=1; shift ;;
    --first-frames) window=1 first_only=1; shift ;;
    --vs) other="$2"; shift 2 ;;
    -h|--help) sed -n '2,21p' "$0"; exit 0 ;;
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

# Prints "seconds peak_kb" of one run of the command, the seconds to the
# millisecond (time's own count has hundredths only: too coarse for a start),
# read from bash's own clock so that no other process is counted in.
measure() {
  # A store whose player has seen the first-play hints, so that the match is played at once.
  printf '[section]\ntips=1\n' > "$work/store.ini"
  local start="$EPOCHREALTIME" end
  /usr/bin/time -f '%M' -o "$work/time.txt" "$@" > /dev/null 2>&1 || true
  end="$EPOCHREALTIME"
  printf '%s %s\n' "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')" "$(tail -n 1 "$work/time.txt")"
}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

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

common=(--seed 1 --store "$work/store.ini" --data "$here/data")
echo "median of $runs runs: $game${other:+ vs $other}"
if [ "$first_only" = 0 ]; then
  figure "first menu frame, one core, 540x960" 1 \
    taskset -c "$cpu" GAME --headless "${common[@]}" --display 540x960 --script "$work/menu.txt"
  figure "first menu frame, one core, 1080x1920" 1 \
    taskset -c "$cpu" GAME --headless "${common[@]}" --display 1080x1920 --script "$work/menu.txt"
  figure "peak memory, headless 9x9 match, 540x960" 2 \
    GAME --headless "${common[@]}" --display 540x960 --script "$work/match.txt"
  figure "peak memory, headless 9x9 match, 1080x2340" 2 \
    GAME --headless "${common[@]}" --display 1080x2340 --script "$work/match.txt"
  figure "peak memory, headless 9x9 match, 1536x2048" 2 \
    GAME --headless "${common[@]}" --display 1536x2048 --script "$work/match.txt"
fi
[ "$window" = 1 ] || exit 0

command -v Xvfb > /dev/null || { echo "the window run needs Xvfb (Debian package: xvfb)" >&2; exit 2; }
# A display of its own, large enough for a 1080x2340 window, so that only the
# game's work is counted.
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1600x2560x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null; rm -rf "$work"' EXIT
sleep 1
export DISPLAY="$display"

# An empty SDL2 window made the way the game makes its own (a window, a
# renderer, two frames shown): what the window system and the renderer take
# before the game adds anything, in time and in memory.
cat > "$work/empty_window.c" << 'END'
#include <SDL.h>
int main(int argc, char** argv) {
  int w = argc > 2 ? SDL_atoi(argv[1]) : 540, h = argc > 2 ? SDL_atoi(argv[2]) : 960;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* win = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!r) return 1;
  for (int i = 0; i < 2; ++i) {
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}
END
# shellcheck disable=SC2046
cc -O2 -o "$work/empty_window" "$work/empty_window.c" $(pkg-config --cflags --libs sdl2) ||
  { echo "the empty window needs cc and SDL2's development files (Debian package: libsdl2-dev)" >&2; exit 2; }
empty="$work/empty_window"

if [ "$first_only" = 0 ]; then
  figure "peak memory, window 9x9 match, 540x960" 2 \
    GAME "${common[@]}" --display 540x960 --script "$work/match.txt"
  figure "peak memory, window 9x9 match, 1080x2340" 2 \
    GAME "${common[@]}" --display 1080x2340 --script "$work/match.txt"
  # Beside them, the empty window's peak memory: the part of the figures above
  # that is the window system's and the renderer's, not the game's.
  for size in 540x960 1080x2340; do
    peaks=""
    for ((i = 0; i < runs; i++)); do peaks+="$(measure "$empty" "${size%x*}" "${size#*x}" | cut -d' ' -f2)"$'\n'; done
    printf '%-44s %8s MiB\n' "  an empty SDL2 window, $size" \
      "$(printf '%s' "$peaks" | median | awk '{ printf "%.1f", $1 / 1024 }')"
  done
fi

# The first ten frames on one core in ms: each frame's median and slowest over
# the runs ("-" for a frame never timed: stepped with the next one, the pass
# timed as a whole).
frame_times() {
  local bin="$1" size="$2" i f all=""
  for ((i = 0; i < runs; i++)); do
    printf '[section]\ntips=1\n' > "$work/store.ini"
    FLIPWORD_FRAME_TIMES=10 timeout 3 taskset -c "$cpu" "$bin" "${common[@]}" --display "$size" \
      2> "$work/frames.txt" > /dev/null || true
    all+="$(awk '/^frame [0-9]+:/ { sub(":", "", $2); print $2, $3 }' "$work/frames.txt")"$'\n'
  done
  local med="" slow=""
  for f in 1 2 3 4 5 6 7 8 9 10; do
    local m x
    m="$(printf '%s' "$all" | awk -v f="$f" '$1 == f { print $2 }' | median)"
    x="$(printf '%s' "$all" | awk -v f="$f" '$1 == f && (n++ == 0 || $2 > x) { x = $2 } END { if (n) print x }')"
    med+=" ${m:--}" slow+=" ${x:--}"
  done
  printf '%-44s%s ms\n%-44s%s ms\n' "first ten frames, window, one core, $size" "$med" "  slowest of the runs" "$slow"
}
# In turn, run by run, so that all see the same machine: the empty window,
# then each build.
ratio_line() {
  printf '%-44s %8s s   vs an empty window %s s: %s times\n' "$1" "$2" "$3" \
    "$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
}
for size in 540x960 1080x2340; do
  a="" b="" c=""
  menu=(taskset -c "$cpu" "$game" "${common[@]}" --display "$size" --script "$work/menu.txt")
  menu_other=(taskset -c "$cpu" "$other" "${common[@]}" --display "$size" --script "$work/menu.txt")
  bare=(taskset -c "$cpu" "$empty" "${size%x*}" "${size#*x}")
  measure "${bare[@]}" > /dev/null
  measure "${menu[@]}" > /dev/null
  if [ -n "$other" ]; then measure "${menu_other[@]}" > /dev/null; fi
  for ((i = 0; i < runs; i++)); do
    b+="$(measure "${bare[@]}" | cut -d' ' -f1)"$'\n'
    a+="$(measure "${menu[@]}" | cut -d' ' -f1)"$'\n'
    if [ -n "$other" ]; then c+="$(measure "${menu_other[@]}" | cut -d' ' -f1)"$'\n'; fi
  done
  ma="$(printf '%s' "$a" | median)" mb="$(printf '%s' "$b" | median)"
  ratio_line "first menu frame, window, one core, $size" "$ma" "$mb"
  if [ -n "$other" ]; then ratio_line "  the other build" "$(printf '%s' "$c" | median)" "$mb"; fi
done
all_frame_times() {
  for size in 540x960 1080x2340; do
    frame_times "$game" "$size"
    if [ -n "$other" ]; then echo "  the other build:"; frame_times "$other" "$size"; fi
  done
}
if [ "$first_only" = 1 ]; then all_frame_times; exit 0; fi

# The share of one core that the game takes while it waits for the player.
idle_cpu() {
  printf '[section]\ntips=1\n' > "$work/store.ini"
  taskset -c "$cpu" "$@" > /dev/null 2>&1 &
  local pid=$! t1 t2
  sleep 4
  t1="$(awk '{ print $14 + $15 }' "/proc/$pid/stat")"
  sleep 6
  t2="$(awk '{ print $14 + $15 }' "/proc/$pid/stat")"
  kill "$pid" 2> /dev/null || true
  wait "$pid" 2> /dev/null || true
  awk -v d="$((t2 - t1))" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f\n", 100 * d / hz / 6 }'
}
cpu_figure() {
  local name="$1" i a="" b=""
  shift
  for ((i = 0; i < runs; i++)); do
    a+="$(idle_cpu "$game" "$@")"$'\n'
    if [ -n "$other" ]; then b+="$(idle_cpu "$other" "$@")"$'\n'; fi
  done
  if [ -n "$other" ]; then
    printf '%-44s %8s %%   vs %8s %%\n' "$name" "$(printf '%s' "$a" | median)" "$(printf '%s' "$b" | median)"
  else
    printf '%-44s %8s %%\n' "$name" "$(printf '%s' "$a" | median)"
  fi
}
cpu_figure "idle CPU, menu, window 540x960" "${common[@]}" --display 540x960
cpu_figure "idle CPU, match, window 540x960" "${common[@]}" --display 540x960 --new-game
cpu_figure "idle CPU, menu, window 1080x2340" "${common[@]}" --display 1080x2340
cpu_figure "idle CPU, match, window 1080x2340" "${common[@]}" --display 1080x2340 --new-game

all_frame_times
