#!/usr/bin/env bash
# Builds and runs every test: warnings as errors, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh"

echo "== build (warnings are errors)"
bash "$root/scripts/build.sh" "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_WERROR=ON
echo "== tests"
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

echo "== build with AddressSanitizer and UndefinedBehaviorSanitizer"
bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSHOOTER_WERROR=ON \
  -DSHOOTER_SANITIZE=ON -DSHOOTER_BENCH=OFF
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

if compgen -G "$root/fuzz/*.cpp" >/dev/null; then
  echo "== fuzz targets"
  targets=""
  for src in "$root"/fuzz/*.cpp; do targets="$targets $(basename "$src" .cpp)"; done
  CC=clang CXX=clang++ BUILD_TARGETS="$targets" bash "$root/scripts/build.sh" "$root/build-fuzz" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_FUZZ=ON -DSHOOTER_BENCH=OFF
  for src in "$root"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    corpus="$root/build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    seeds="$root/fuzz/seeds/$name"
    [ -d "$seeds" ] || seeds=""
    echo "-- $name"
    "$root/build-fuzz/$name" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=0 $corpus $seeds 2>&1 | tail -n 3
  done
fi
echo "all tests passed"
