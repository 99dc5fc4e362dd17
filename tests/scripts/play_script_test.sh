#!/usr/bin/env bash
# scripts/play.sh refuses an argument it does not know, with its usage and
# before it installs or builds anything (--fullscreen once started the
# windowed game).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/play-script-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
# What installing or building would run first: each says it was called.
mkdir "$work/bin"
for tool in dpkg-query apt-get sudo cmake; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
  chmod +x "$work/bin/$tool"
done
failures=0
while IFS='|' read -r arguments expected; do
  rm -f "$work/called"
  status=0
  # shellcheck disable=SC2086
  out=$(PATH="$work/bin:$PATH" bash "$root/scripts/play.sh" $arguments 2>&1) || status=$?
  if [ "$status" -ne "$expected" ] || ! grep -q "^usage: scripts/play.sh \[--full\]" <<<"$out" || [ -e "$work/called" ]; then
    echo "FAILED: play.sh $arguments: exit $status (not $expected); said: $out"
    [ ! -e "$work/called" ] || echo "  and ran: $(cat "$work/called")"
    failures=$((failures + 1))
  fi
done <<'CASES'
--fullscreen|2
--full --fullscreen|2
full|2
-f|2
--help|0
CASES
[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"
