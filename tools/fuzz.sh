#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (installing them if
# missing) and runs each for SECONDS (default 60) from its committed seed
# corpus, the targets side by side. A crash or a broken check fails the run;
# the input that caused it is kept in build-fuzz/artifacts/.
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
if ! command -v clang++ >/dev/null; then
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang
fi
# The libFuzzer runtime is a package of its own, named after clang's version.
version=$(clang++ -dumpversion | cut -d. -f1)
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "libclang-rt-${version}-dev"
fi

export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}  # for a new build folder, as test.sh makes it
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFLIPWORD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_store fuzz_lexicon

mkdir -p build-fuzz/artifacts
pids=()
for target in store lexicon; do
  work=build-fuzz/corpus-$target
  mkdir -p "$work"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/$target- "$work" fuzz/corpus/$target \
    > build-fuzz/fuzz-$target.log 2>&1 &
  pids+=($!)
done
status=0
for i in 0 1; do
  target=$([ $i -eq 0 ] && echo store || echo lexicon)
  if wait "${pids[$i]}"; then
    echo "fuzz $target: $(grep -E 'stat::number_of_executed_units' build-fuzz/fuzz-$target.log | awk '{print $2}') runs, no crash"
  else
    status=1
    echo "fuzz $target FAILED:"
    grep -E 'check .* failed|ERROR|SUMMARY|Test unit written' build-fuzz/fuzz-$target.log || tail -30 build-fuzz/fuzz-$target.log
  fi
done
exit $status
