#!/usr/bin/env bash
# scripts/test.sh runs to its end from a folder whose path holds a space,
# every folder it hands on whole: it runs as a copy in a tree of stubs there,
# with stubs for what builds, tests, serves a display and fuzzes. The fuzz
# targets get their corpus, and their seeds where they have some; each phase's
# output comes under a heading.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/test script test-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/tests/sdl" "$work/bin" "$work/build-fuzz" "$work/fuzz/seeds/fuzz_seeded"
cp "$root/scripts/test.sh" "$root/scripts/test_phases.sh" "$work/scripts/"
# Where it reads the lane tests' name and the tests' screen.
cp "$root/tests/lane_paths.h" "$work/tests/"
cp "$root/tests/sdl/own_display.cpp" "$work/tests/sdl/"
touch "$work/fuzz/fuzz_seeded.cpp" "$work/fuzz/fuzz_bare.cpp"

# stub PATH <<BODY: an executable shell script.
stub() {
  {
    echo "#!/bin/sh"
    cat
  } >"$1"
  chmod +x "$1"
}
echo "exit 0" | stub "$work/scripts/install-deps.sh"
stub "$work/scripts/build.sh" <<'STUB'
mkdir -p "$1"
STUB
stub "$work/bin/Xvfb" <<'STUB'
echo 99 >&3
exec sleep 1000
STUB
# A lane test that reaches the path SHOOTER_LANES sets; a plain run passes.
stub "$work/bin/ctest" <<'STUB'
[ "$1" = --test-dir ] && [ -d "$2" ] || { echo "ctest: no folder $2"; exit 1; }
case " $* " in
  *" -N "*) echo "  Test #1: Lanes.BlurOnEveryPath" ;;
  *" -V "*) echo "1: [ lanes    ] blur: ran $SHOOTER_LANES" ;;
  *) echo "ctest $*" ;;
esac
STUB
for target in fuzz_seeded fuzz_bare; do
  stub "$work/build-fuzz/$target" <<'STUB'
for argument; do
  case $argument in
    -*) ;;
    *) [ -d "$argument" ] || { echo "not a folder: '$argument'"; exit 1; }; echo "folder $argument" ;;
  esac
done
STUB
done

status=0
out=$(PATH="$work/bin:$PATH" bash "$work/scripts/test.sh" 2>&1) || status=$?
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
if [ "$status" -ne 0 ] || [ "$(tail -n 1 <<<"$out")" != "all tests passed" ]; then fail "exit $status: $out"; fi
for said in "folder $work/build-fuzz/corpus-fuzz_seeded" "folder $work/fuzz/seeds/fuzz_seeded" \
  "folder $work/build-fuzz/corpus-fuzz_bare"; do
  grep -qxF -- "$said" <<<"$out" || fail "'$said' not said: $out"
done
runs=$(grep -c "^ctest " <<<"$out")
headed=$(grep -B1 "^ctest " <<<"$out" | grep -c "^== ")
if [ "$runs" -ne 4 ] || [ "$headed" -ne "$runs" ]; then fail "$headed of $runs test runs under a heading: $out"; fi
[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"
