#!/usr/bin/env bash
# The game for the browser: installs what is missing (Debian 12), builds the
# libraries once into a cache outside the clone, then the site into
# build-web/site/ (the page, index.js, index.wasm, index.data, the manifest,
# icons, service worker and notices, each with its .gz and .br copy).
#   ./web.sh              build the site
#   ./web.sh serve [PORT] build, then serve it on 127.0.0.1 (port 8080)
#   ./web.sh test         build, then run the phone test in headless Chromium
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
cache=${FLIPWORD_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flipword-web}
site=$root/build-web/site

web/install-deps.sh
# Debian's emcc runs its optimiser under the Node.js on PATH, which must find
# Debian's own Node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
web/deps.sh "$cache"

export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}  # for a new build folder, as test.sh makes it
emcmake cmake -S web -B build-web/cmake -DCMAKE_BUILD_TYPE=Release -DFLIPWORD_WEB_PREFIX="$cache/prefix" \
  -DFLIPWORD_SITE_DIR="$site" >/dev/null
cmake --build build-web/cmake -j"$(nproc)"

case "${1:-}" in
  serve)
    port=${2:-8080}
    echo "Serving $site on http://127.0.0.1:$port/ (compressed where the browser accepts it; Ctrl+C stops)"
    exec python3 web/serve.py "$site" "$port"
    ;;
  test)
    exec web/test/run.sh "$site"
    ;;
  "")
    echo "The site is in $site: serve it with ./web.sh serve [PORT], or copy the folder to any static host (README: In the browser)."
    ;;
  *) echo "usage: ./web.sh [serve [PORT] | test]" >&2; exit 2 ;;
esac
