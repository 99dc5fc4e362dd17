#!/usr/bin/env bash
# scripts/play.sh starts the program its arguments name, once it installed
# and built; and refuses an argument it does not know, with its usage and
# before it installs or builds anything (--fullscreen once started the
# windowed game). It runs as a copy in a tree of stubs, in a folder whose path
# holds a space: installing and building say they were called, and each
# program says which it is.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/play script test-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/build"
cp "$root/scripts/play.sh" "$work/scripts/"
for stub in scripts/install-deps.sh scripts/build.sh build/shooter build/shooter-full; do
  printf '#!/bin/sh\necho "%s" >>"%s/called"\n' "$stub" "$work" >"$work/$stub"
  chmod +x "$work/$stub"
done
failures=0
# Each case: the arguments, the status, and the program started (none: the
# usage said, nothing run).
while IFS='|' read -r arguments expected program; do
  : >"$work/called"
  status=0
  # shellcheck disable=SC2086
  out=$(bash "$work/scripts/play.sh" $arguments 2>&1) || status=$?
  called=$(paste -sd ' ' "$work/called")
  want=""
  [ -z "$program" ] || want="scripts/install-deps.sh scripts/build.sh build/$program"
  if [ "$status" -ne "$expected" ] || [ "$called" != "$want" ] ||
    { [ -z "$program" ] && ! grep -q "^usage: scripts/play.sh \[--full\]" <<<"$out"; }; then
    echo "FAILED: play.sh $arguments: exit $status (not $expected); ran: ${called:-nothing} (not ${want:-nothing}); said: $out"
    failures=$((failures + 1))
  fi
done <<'CASES'
|0|shooter
--full|0|shooter-full
--fullscreen|2|
--full --fullscreen|2|
full|2|
-f|2|
--help|0|
CASES
[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"
