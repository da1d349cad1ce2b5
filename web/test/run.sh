#!/usr/bin/env bash
# Runs the phone test against a built site: installs Chromium and
# playwright-core when missing (the library only, no browser download),
# serves the site on a free port of 127.0.0.1, and runs the test.
# Usage: web/test/run.sh SITE_DIR [SCRIPT]   (phone.mjs, or ../../bench/web/figures.mjs)
set -euo pipefail
site=${1:?site folder}
script=${2:-phone.mjs}
here=$(cd "$(dirname "$0")" && pwd)
WEB_TEST=1 "$here/../install-deps.sh"
if [ ! -d "$here/node_modules/playwright-core" ]; then
  (cd "$here" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error)
fi
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$here/../serve.py" "$site" "$port" >/dev/null 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done
node "$here/$script" "http://127.0.0.1:$port/"
