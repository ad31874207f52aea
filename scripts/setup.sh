#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, then
# configures and builds. Sourced by play.sh and test.sh.
set -euo pipefail

KELVARA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KELVARA_BUILD="${KELVARA_BUILD:-$KELVARA_ROOT/build}"

KELVARA_PACKAGES=(
  cmake ninja-build pkg-config g++
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev libpng-dev libjpeg-dev
  libvorbis-dev libogg-dev libenet-dev libgl-dev libegl-dev libgl1-mesa-dri libx11-dev
  libcurl4-openssl-dev
  libcairo2-dev fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xfonts-base xdotool imagemagick x11-apps
  # The fuzz harnesses and the sanitizer build (scripts/sanitize.sh).
  clang libclang-rt-14-dev
)

install_missing_packages() {
  local missing=()
  for pkg in "${KELVARA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_game() {
  cmake -S "$KELVARA_ROOT" -B "$KELVARA_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$KELVARA_BUILD" --parallel "$(nproc)"
}
