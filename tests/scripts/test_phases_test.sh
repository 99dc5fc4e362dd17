#!/usr/bin/env bash
# The test command's phases (scripts/test_phases.sh), driven through small
# runs: a phase that leaves a file fails the run and is named; a run
# interrupted while phases and a build step go leaves no process and no
# folder, and dies of its signal; a phase started behind runs at a lower
# priority; an X server that dies at its start is noticed at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/phases-test-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# run NAME <<BODY: runs BODY after the phases' start in a bash of its own, in a
# process group of its own with SIGINT taken, as a terminal's job is (a job
# bash starts with & ignores it); its pid in $runner, its output in
# $work/NAME.out.
run() {
  {
    echo "set -euo pipefail"
    echo "export work='$work'"
    echo "source '$root/scripts/test_phases.sh'"
    echo "phases_begin '$work/$1-logs'"
    echo "echo \"\$run_tmp \$short_tmp\" >'$work/$1.folders'"
    cat
  } >"$work/$1.sh"
  setsid env --default-signal=INT bash "$work/$1.sh" >"$work/$1.out" 2>&1 &
  runner=$!
}

# Waits for the runner, up to a minute (a hang); its status.
ended() {
  local _ status=0
  # (bash says of a job a signal ended, once it sees it gone: not here)
  for _ in $(seq 600); do
    kill -0 "$runner" || break
    sleep 0.1
  done 2>/dev/null
  if kill -0 "$runner" 2>/dev/null; then
    kill -KILL -- "-$runner"
    echo "still running a minute on"
  fi
  wait "$runner" || status=$?
  return "$status"
}

alive() {
  local state
  state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}

folders_gone() {
  local folder
  read -ra folders <"$work/$1.folders"
  for folder in "${folders[@]}"; do
    [ ! -e "$folder" ] || fail "$1: $folder is left"
  done
}

# A phase that leaves a file in either of its folders is named and fails the
# run; one that leaves none passes.
run leftovers <<'BODY'
start clean true
start messy sh -c 'touch "$TMPDIR/forgotten" "$SHOOTER_SHORT_TMPDIR/socket"'
finish clean
finish messy
stop_if_failed
echo "no failure"
BODY
status=0
ended || status=$?
out=$(cat "$work/leftovers.out")
[ "$status" -eq 1 ] || fail "leftovers: exit $status, not 1: $out"
for said in "messy left in" forgotten socket "failed: messy-leftovers"; do
  grep -qF -- "$said" <<<"$out" || fail "leftovers: '$said' not said: $out"
done
! grep -q "clean left" <<<"$out" || fail "leftovers: the clean phase named: $out"
folders_gone leftovers

run clean <<'BODY'
start clean true
finish clean
stop_if_failed
echo "no failure"
BODY
status=0
ended || status=$?
if [ "$status" -ne 0 ] || ! grep -q "no failure" "$work/clean.out"; then fail "clean: exit $status: $(cat "$work/clean.out")"; fi

# Interrupted while two phases and a step run: one phase is slow to end on
# SIGTERM, makes a folder in its TMPDIR as it ends (as a test's TempFolder
# would, parents and all), and has a child in a group and one in a session of
# their own; one ignores SIGTERM, as its child does; the step's output goes
# to a log, not the interrupt's word. Every process they started writes its
# pid to $work/pids.
for signal in INT TERM HUP; do
  : >"$work/pids"
  run "interrupt-$signal" <<'BODY'
start slow bash -c '
  trap "sleep 1; mkdir -p \"\$TMPDIR/late\"; exit 1" TERM
  touch "$TMPDIR/busy"
  set -m; sleep 1000 & echo $! >>"$work/pids"; set +m
  setsid sleep 1000 & echo $! >>"$work/pids"
  echo $$ >>"$work/pids"
  while :; do sleep 0.1; done'
start deaf bash -c '
  trap "" TERM
  sleep 1000 & echo $! >>"$work/pids"
  echo $$ >>"$work/pids"
  while :; do sleep 0.1; done'
step sh -c 'echo $$ >>"$work/pids"; exec sleep 1000' >"$work/step.log" 2>&1
echo "the step ended"
BODY
  for _ in $(seq 600); do
    [ "$(wc -l <"$work/pids")" -ge 6 ] && break
    sleep 0.1
  done
  [ "$(wc -l <"$work/pids")" -ge 6 ] || fail "$signal: the run never got going: $(cat "$work/interrupt-$signal.out")"
  # Ctrl-C reaches a terminal's whole job; kill and a closed terminal, the script.
  if [ "$signal" = INT ]; then kill -INT -- "-$runner"; else kill -"$signal" "$runner"; fi
  status=0
  ended || status=$?
  out=$(cat "$work/interrupt-$signal.out")
  [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "$signal: exit $status: $out"
  grep -qF -- "-- interrupted (SIG$signal): ending the run" <<<"$out" || fail "$signal: not said: $out"
  ! grep -q "the step ended" <<<"$out" || fail "$signal: the run went on: $out"
  while read -r pid; do
    if alive "$pid"; then
      fail "$signal: $(ps -o args= -p "$pid") ($pid) still runs"
      kill -KILL "$pid"
    fi
  done <"$work/pids"
  folders_gone "interrupt-$signal"
done

# Behind: ten steps nicer than a phase started plainly (19 at most), however
# nice the run itself is.
run behind <<'BODY'
start --behind low sh -c 'ps -o ni= -p $$ >"$work/low"'
start plain sh -c 'ps -o ni= -p $$ >"$work/plain"'
finish low
finish plain
stop_if_failed
BODY
ended || fail "behind: $(cat "$work/behind.out")"
low=$(($(cat "$work/low"))) plain=$(($(cat "$work/plain")))
[ "$low" -eq $((plain + 10 < 19 ? plain + 10 : 19)) ] || fail "behind: niceness $low behind, $plain plain"

# An Xvfb that dies at its start is noticed at once, not after the minute
# the loop gives a slow one; it was asked for the tests' own screen.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >"%s/xvfb-arguments"\nexit 1\n' "$work" >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
run display <<BODY
PATH="$work/bin:\$PATH"
if start_display "$root"; then echo "display :\$display"; fi
echo "after \$SECONDS s"
BODY
ended || fail "display: $(cat "$work/display.out")"
out=$(cat "$work/display.out")
grep -q "Xvfb did not start" <<<"$out" || fail "display: no failure said: $out"
[ "$(sed -n 's/^after \([0-9]*\) s$/\1/p' <<<"$out")" -le 10 ] || fail "display: a dead Xvfb waited for: $out"
screen=$(sed -n 's/.*-screen 0 \([^ ]*\).*/\1/p' "$work/xvfb-arguments")
grep -qF "kUsualScreen[] = \"$screen\"" "$root/tests/sdl/own_display.cpp" ||
  fail "display: Xvfb asked for screen '$screen': $(cat "$work/xvfb-arguments")"
folders_gone display

[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"
