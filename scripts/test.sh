#!/usr/bin/env bash
# Builds and runs every test: warnings as errors, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target
# briefly; and the tests that walk the lane paths and a golden run once on
# each lane path.
# Each phase's tests run while the next phase builds: the cores stay busy and
# the output comes phase by phase.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Ctrl-C, or a kill however it comes, ends every phase and what it started
# (scripts/test_phases.sh): each process of the run inherits its mark.
# shellcheck source=scripts/test_phases.sh
source "$root/scripts/test_phases.sh"
phases_mark "$0" "$@"
jobs=$(nproc)
logs="$root/build-logs"
bash "$root/scripts/install-deps.sh"

# Each phase's tests get a TMPDIR of their own, which must be empty once they
# end: whatever a test leaves there is named, and fails the run.
phases_begin "$logs"

echo "== build (warnings are errors)"
step bash "$root/scripts/build.sh" "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_WERROR=ON

start tests ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

# Under the sanitizers the whole-game golden run is the longest test by far:
# it starts as soon as the game is built, while the test programs compile.
# It plays stages 1 to 5 there; their single-stage golden runs add nothing but
# minutes. The hard-mode runs do run there: nothing else plays those paths.
asan_env=(env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
asan_first='^golden_whole_game$'
asan_skipped='^golden_stage[1-5]_(fire_held|no_input|idle|to_title)$'
asan_build() {
  step bash "$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DSHOOTER_WERROR=ON \
    -DSHOOTER_SANITIZE=ON -DSHOOTER_BENCH=OFF -DSHOOTER_STATE_CHECK=OFF
}
BUILD_TARGETS="playtest assets" asan_build >"$logs/asan-build.log" 2>&1 || failed="$failed asan-build"
if [ -z "$failed" ]; then
  start asan-first "${asan_env[@]}" ctest --test-dir "$root/build-asan" --output-on-failure -R "$asan_first"
fi
asan_build >>"$logs/asan-build.log" 2>&1 || failed="$failed asan-build"
finish tests
echo "== build with AddressSanitizer and UndefinedBehaviorSanitizer"
cat "$logs/asan-build.log"
stop_if_failed

# The SDL tests run here as from a desktop's terminal: with a display, an X
# server of the script's own, and no session bus (SDL then has libdbus look for
# one). The first phase ran them with whatever the caller has. They wait on
# programs and X servers of their own: what starts beside them runs behind.
sdl_tests='^sdl\.'
if ! start_display "$root"; then
  failed="$failed display"
  stop_if_failed
fi
start asan-sdl-display env -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS DISPLAY=":$display" "${asan_env[@]}" \
  ctest --test-dir "$root/build-asan" --output-on-failure -R "$sdl_tests"
start --behind asan-tests "${asan_env[@]}" ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" \
  -E "$asan_skipped|$asan_first|$sdl_tests"

# Every lane path the machine has, SHOOTER_LANES narrowing the programs to
# it: the tests that walk the lane paths, found by the name ForEachPath
# (tests/lane_paths.h) gives them, no list kept here; and a golden run that
# draws rotations (stage 2 in the hard mode, whose whip ships fire), whose
# frames and lane calls it checks. The tests fail themselves when a path
# other than the one set ran; here each must also say it reached the path
# being covered, or that its code has none. A path the machine lacks is
# named, not tested.
lane_suffix=$(sed -n 's/.*kEveryPathSuffix\[\] = "\([A-Za-z]*\)";.*/\1/p' "$root/tests/lane_paths.h")
lane_tests="\\.[A-Za-z0-9]*${lane_suffix:?no name part for lane tests in tests/lane_paths.h}\$"
lane_golden='^golden_stage2_hard$'
lane_paths() {
  local path log names covered="" missing="" rc=0
  names=$(ctest --test-dir "$root/build-test" -N -R "$lane_tests" | sed -n 's/^ *Test *#[0-9]*: //p')
  if [ -z "$names" ]; then
    echo "-- no test is named ...$lane_suffix: no lane test to run"
    return 1
  fi
  for path in plain avx2 wide; do
    log="$root/build-logs/lanes-$path.log"
    if ! SHOOTER_LANES=$path ctest --test-dir "$root/build-test" -j "$jobs" -V -R "$lane_tests" >"$log" 2>&1; then
      echo "-- the lane tests failed on the $path path:"
      grep -E "(Failed|FAILED|Failure)" -A3 "$log" | tail -n 30 || true
      rc=1
      continue
    fi
    if grep -q "skipped.* $path (not on this machine)" "$log"; then
      missing="$missing $path"
      continue
    fi
    if ! grep -q "\[ lanes    \]" "$log" ||
      grep "\[ lanes    \]" "$log" | grep -vE "ran( [a-z0-9]+)* $path(;|\$)| $path \(the code has none\)" | grep -q .; then
      echo "-- the tests did not run up to the $path path:"
      grep "\[ lanes    \]" "$log" | sed 's/^[0-9]*: //' | sort | uniq -c || true
      rc=1
      continue
    fi
    if ! SHOOTER_LANES=$path ctest --test-dir "$root/build-test" --output-on-failure -R "$lane_golden" >>"$log" 2>&1; then
      echo "-- the golden run failed on the $path path:"
      tail -n 20 "$log"
      rc=1
      continue
    fi
    echo "lane path $path: $(wc -l <<<"$names") tests of $(cut -d. -f1 <<<"$names" | sort -u | tr '\n' ' ')and ${lane_golden//[\^\$]/}"
    covered="$covered $path"
  done
  echo "lane paths covered:${covered:- none}"
  [ -z "$missing" ] || echo "lane paths this machine lacks:$missing"
  return "$rc"
}
start --behind lanes lane_paths

# Each fuzz target runs on one core beside the sanitizer tests.
fuzz() {
  local targets="" src name folders pids=() rc=0
  for src in "$root"/fuzz/*.cpp; do targets="$targets $(basename "$src" .cpp)"; done
  CC=clang CXX=clang++ BUILD_TARGETS="$targets" bash "$root/scripts/build.sh" "$root/build-fuzz" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSHOOTER_FUZZ=ON -DSHOOTER_BENCH=OFF -DSHOOTER_STATE_CHECK=OFF
  for src in "$root"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    # The corpus it grows, then its seeds if it has any.
    folders=("$root/build-fuzz/corpus-$name")
    mkdir -p "${folders[0]}"
    [ ! -d "$root/fuzz/seeds/$name" ] || folders+=("$root/fuzz/seeds/$name")
    "$root/build-fuzz/$name" -max_total_time="${FUZZ_SECONDS:-30}" -print_final_stats=0 "${folders[@]}" \
      > "$root/build-fuzz/$name.log" 2>&1 &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
      wait "${pids[0]}" || rc=1
      pids=("${pids[@]:1}")
    fi
  done
  for pid in "${pids[@]}"; do wait "$pid" || rc=1; done
  for src in "$root"/fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    echo "-- $name"
    tail -n 3 "$root/build-fuzz/$name.log"
  done
  [ "$rc" -eq 0 ] || echo "a fuzz target failed"
  return "$rc"
}
if compgen -G "$root/fuzz/*.cpp" >/dev/null; then start --behind fuzz fuzz; fi

finish asan-first "the whole-game golden run under the sanitizers"
finish asan-tests "the other tests under the sanitizers"
finish asan-sdl-display "the SDL tests under the sanitizers, on the run's own display"
[ -z "${pid_of[fuzz]:-}" ] || finish fuzz "fuzz targets"
finish lanes "lane paths"
stop_if_failed
echo "all tests passed"
