#!/usr/bin/env bash
# Installs what the browser build needs on Debian 12, if anything is missing:
# emscripten, the font and its subsetter, brotli for the compressed copies,
# and a deb-src entry for the libraries' source packages.
set -euo pipefail
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten node-acorn dpkg-dev xz-utils cmake make ninja-build python3 fonttools fontconfig fonts-comic-neue nlohmann-json3-dev brotli)
if [ "${WEB_TEST:-0}" = 1 ]; then
  packages+=(chromium)
  command -v npm >/dev/null || packages+=(npm)  # a Node.js from elsewhere brings its own
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt-get source needs a deb-src entry beside each deb entry: same URIs,
# suites, components and key.
need_src=0
if ! grep -rqs '^deb-src\|^Types:.*deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=1
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
    "${sudo_cmd[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/flipword-deb-src.sources
  else
    grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | sed 's/^deb /deb-src /' >"$tmp"
    "${sudo_cmd[@]}" install -m 644 "$tmp" /etc/apt/sources.list.d/flipword-deb-src.list
  fi
  rm -f "$tmp"
fi

if [ ${#missing[@]} -gt 0 ] || [ $need_src = 1 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
