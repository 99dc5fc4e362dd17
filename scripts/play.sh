#!/usr/bin/env bash
# Installs what is missing, builds, generates the assets and starts the game.
# scripts/play.sh [--full] : --full starts the 800 x 600 full-screen program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
# Only what playing needs: the two programs and the pictures, sounds and music
# beside them; the tests, playtest and the build's checks are scripts/test.sh's.
BUILD_TARGETS="shooter shooter-full assets" bash "$root/scripts/build.sh" "$root/build" \
  -DCMAKE_BUILD_TYPE=Release -DSHOOTER_BENCH=OFF -DSHOOTER_STATE_CHECK=OFF
program=shooter
[ "${1:-}" = "--full" ] && program=shooter-full
exec "$root/build/$program"
