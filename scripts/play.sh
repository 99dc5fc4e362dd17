#!/usr/bin/env bash
# Installs what is missing, builds, generates the assets and starts the game.
# scripts/play.sh [--full] : --full starts the 800 x 600 full-screen program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/play.sh [--full]   (--full: the 800 x 600 full-screen program)"
# Said before anything is installed or built.
program=shooter
case "$#:${1:-}" in
  0:) ;;
  1:--full) program=shooter-full ;;
  1:-h | 1:--help)
    echo "$usage"
    exit 0
    ;;
  *)
    echo "play.sh: unknown arguments: $*" >&2
    echo "$usage" >&2
    exit 2
    ;;
esac
bash "$root/scripts/install-deps.sh"
# Only what playing needs: the two programs and the pictures, sounds and music
# beside them; the tests, playtest and the build's checks are scripts/test.sh's.
BUILD_TARGETS="shooter shooter-full assets" bash "$root/scripts/build.sh" "$root/build" \
  -DCMAKE_BUILD_TYPE=Release -DSHOOTER_BENCH=OFF -DSHOOTER_STATE_CHECK=OFF
exec "$root/build/$program"
