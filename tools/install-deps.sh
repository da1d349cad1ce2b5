#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, if any is
# missing, and any further packages named as arguments.
set -euo pipefail
packages=(
  cmake g++ make ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libfontconfig-dev libx11-dev zlib1g-dev fonts-comic-neue fonts-dejavu-core
  xvfb xauth scowl python3
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
