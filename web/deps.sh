#!/usr/bin/env bash
# Builds the browser build's libraries once: SDL2, freetype, SDL2_ttf and
# SDL2_mixer from Debian's source packages, compiled with emscripten as static
# libraries into one prefix under the cache folder. A library whose stamp is
# there is not built again, so later builds and CI runs reuse the cache.
# Usage: web/deps.sh CACHE_DIR
set -euo pipefail
cache=${1:?cache folder}
prefix=$cache/prefix
sources=$cache/src
mkdir -p "$prefix" "$sources"
jobs=$(nproc)
here=$(cd "$(dirname "$0")" && pwd)

# emcc's optimiser needs Debian's own Node modules (acorn) on its search path.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}

# The unpacked source folder of a Debian source package, fetched when missing.
source_dir() {
  local pkg=$1 dir
  dir=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$2-[0-9]*" | head -n1)
  if [ -z "$dir" ]; then
    (cd "$sources" && apt-get source -qq "$pkg" >/dev/null 2>&1 || (cd "$sources" && apt-get source "$pkg"))
    dir=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$2-[0-9]*" | head -n1)
  fi
  [ -n "$dir" ] || { echo "web/deps.sh: no source for $pkg" >&2; exit 1; }
  echo "$dir"
}

# Configures, builds and installs one library into the prefix, once.
build_lib() {
  local name=$1 pkg=$2 folder=$3
  shift 3
  local stamp=$prefix/.built-$name
  [ -f "$stamp" ] && return 0
  local src
  src=$(source_dir "$pkg" "$folder")
  echo "== building $name for the browser"
  rm -rf "$cache/build-$name"
  emcmake cmake -G Ninja -S "$src" -B "$cache/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  cmake --build "$cache/build-$name" -j"$jobs" >>"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  cmake --install "$cache/build-$name" >>"$cache/build-$name.log" 2>&1 ||
    { tail -n 30 "$cache/build-$name.log"; exit 1; }
  cp "$cache/build-$name/CMakeCache.txt" "$cache/$name-CMakeCache.txt"
  rm -rf "$cache/build-$name"
  touch "$stamp"
}

# SDL2 and freetype do not depend on each other: they build side by side.
#
# SDL2's configure runs some 160 checks, each a small project compiled and linked
# with emcc: over three minutes. web/sdl2-checks.cmake holds their answers for
# one SDL2 source package and one emscripten, named on its key line; when both
# match, the answers are handed to the configure, which then asks nothing. Any
# other pair runs the checks and leaves its answers in the cache, to be copied
# into web/.
sdl_answers=$here/sdl2-checks.cmake
sdl_seed=()
sdl_key=
if [ ! -f "$prefix/.built-sdl2" ]; then
  source_dir libsdl2 libsdl2 >/dev/null
  sdl_key="$(basename "$(ls "$sources"/libsdl2_*.dsc | head -n1)" .dsc) emscripten $(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo unknown)"
  if grep -qxF "# key: $sdl_key" "$sdl_answers" 2>/dev/null; then sdl_seed=(-C "$sdl_answers"); fi
fi
build_sdl2() {
  build_lib sdl2 libsdl2 libsdl2 "${sdl_seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  if [ -n "$sdl_key" ] && [ ${#sdl_seed[@]} -eq 0 ]; then
    local fresh=$cache/sdl2-checks.cmake
    {
      sed -n '1,/^# key: /p' "$sdl_answers" | sed '$d'
      echo "# key: $sdl_key"
      grep -E '^(HAVE_[A-Za-z0-9_]*|STDC_HEADERS|LIBC_IS_GLIBC):INTERNAL=' "$cache/sdl2-CMakeCache.txt" |
        sed -E 's/^([^:]+):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
    } >"$fresh"
    echo "web/deps.sh: SDL2's configure checks ran in full for $sdl_key; their answers are in $fresh" >&2
  fi
}
build_sdl2 &
sdl_job=$!
build_lib freetype freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
wait "$sdl_job"
build_lib sdl2_ttf libsdl2-ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF &
ttf_job=$!
build_lib sdl2_mixer libsdl2-mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
wait "$ttf_job"

# The JSON library is header-only: its headers join the prefix so that the
# browser's compiler, which does not search the system's include folder, finds them.
if [ ! -d "$prefix/include/nlohmann" ]; then
  cp -r /usr/include/nlohmann "$prefix/include/"
fi
