#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the demo need.
# Quick when everything is present: apt is only touched for what is missing.
set -euo pipefail

packages=(
  build-essential clang-19 cmake ninja-build pkg-config ccache lld python3
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev
  libsqlite3-dev libpq-dev postgresql libcups2-dev libsodium-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  cups cups-client cups-daemon socat xvfb xauth
  fonts-wine fonts-dejavu-core poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
