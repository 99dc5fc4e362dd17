#!/usr/bin/env bash
# Installs what is missing, builds, generates the assets and starts the game.
# scripts/play.sh [--full] : --full starts the 800 x 600 full-screen program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=Release -DSHOOTER_BENCH=OFF
program=shooter
[ "${1:-}" = "--full" ] && program=shooter-full
exec "$root/build/$program"
