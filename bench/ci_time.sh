#!/usr/bin/env bash
# Times the whole CI run as a new machine would make it: a clean clone of the
# committed HEAD, pinned to a few cores (two by default), with a cold cache of
# the browser build's libraries. Prints the seconds at which each stage of
# .ci/run began and the whole run's time; the full log is kept.
#
#   bench/ci_time.sh [CPU_LIST]      CPU_LIST as taskset takes it (default 0,1)
#
# The Debian and npm packages are whatever the machine already has: on a
# machine without them, their downloads come on top.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cpus=${1:-0,1}
work=$(mktemp -d)
log=${TMPDIR:-/tmp}/flipword-ci-time.log
trap 'rm -rf "$work"' EXIT

git clone -q "$root" "$work/clone"
export FLIPWORD_WEB_CACHE=$work/web-cache
echo "CI on cores $cpus ($(taskset -c "$cpus" nproc) of them), log in $log"
start=$(date +%s)
set +e
taskset -c "$cpus" bash "$work/clone/.ci/run" >"$log" 2>&1 &
ci=$!
# Stamps each stage line as it appears in the log.
seen=0
while kill -0 "$ci" 2>/dev/null; do
  count=$(grep -c '^== ' "$log")
  if [ "$count" -gt "$seen" ]; then
    grep '^== ' "$log" | tail -n +"$((seen + 1))" | while IFS= read -r line; do
      echo "$(( $(date +%s) - start )) s  $line"
    done
    seen=$count
  fi
  sleep 1
done
wait "$ci"
status=$?
set -e
elapsed=$(( $(date +%s) - start ))
if [ $status -eq 0 ]; then
  echo "whole run: $elapsed s ($((elapsed / 60)) min $((elapsed % 60)) s), passed"
else
  echo "whole run: $elapsed s, FAILED (exit $status); the end of the log:"
  tail -n 30 "$log"
fi
exit $status
