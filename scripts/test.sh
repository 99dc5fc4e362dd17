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
  -DSHOOTER_SANITIZE=ON -DSHOOTER_BENCH=OFF -DSHOOTER_STATE_CHECK=OFF
echo "== tests under the sanitizers"
# The whole-game golden run plays stages 1 to 5 under the sanitizers; their
# single-stage golden runs add nothing there but minutes. The hard-mode runs
# do run there: nothing else plays those paths.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" \
  -E '^golden_stage[1-5]_(fire_held|no_input|idle|to_title)$'

if compgen -G "$root/fuzz/*.cpp" >/dev/null; then
  echo "== fuzz targets"
  targets=""
  for src in "$root"/fuzz/*.cpp; do targets="$targets $(basename "$src" .cpp)"; done
  CC=clang CXX=clang++ BUILD_TARGETS="$targets" bash "$root/scripts/build.sh" "$root/build-fuzz" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_FUZZ=ON -DSHOOTER_BENCH=OFF -DSHOOTER_STATE_CHECK=OFF
  # Each target runs on one core: as many at once as there are cores.
  pids=()
  failed=0
  for src in "$root"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    corpus="$root/build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    seeds="$root/fuzz/seeds/$name"
    [ -d "$seeds" ] || seeds=""
    # shellcheck disable=SC2086
    "$root/build-fuzz/$name" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=0 $corpus $seeds \
      > "$root/build-fuzz/$name.log" 2>&1 &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
      wait "${pids[0]}" || failed=1
      pids=("${pids[@]:1}")
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  for src in "$root"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    echo "-- $name"
    tail -n 3 "$root/build-fuzz/$name.log"
  done
  [ "$failed" -eq 0 ] || { echo "a fuzz target failed"; exit 1; }
fi
echo "all tests passed"
