#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; skips what is already there.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config clang
  # ps: scripts/test_phases.sh finds what a run started to end it.
  procps
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth twm
  # XTEST's client library: the SDL tests move and press the mouse through the server;
  # XFixes': they read the pointer the server shows.
  libxtst-dev libxfixes-dev
  # Mesa's OpenGL: the renderer SDL picks under Xvfb, which the screen read-back test needs.
  libgl1-mesa-dri libglx-mesa0
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
