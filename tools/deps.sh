#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those
# that are missing, so a warm run starts building at once.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ccache
  libsdl1.2-dev liblua5.1-0-dev lua-socket lua-socket-dev lua-bitop lua-bitop-dev
  libfftw3-dev libbz2-dev zlib1g-dev libjsoncpp-dev libbson-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev xvfb xauth xdotool imagemagick xclip
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
