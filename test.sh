#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole test suite.
# Extra arguments go to the CMake configure step (e.g. -DFLIPWORD_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
build_dir=${BUILD_DIR:-build}
# A new build folder is made for Ninja, which keeps both cores of a small
# machine busier than make does; an existing one keeps its generator.
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-Release} "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
