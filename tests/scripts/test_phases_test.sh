#!/usr/bin/env bash
# The test command's phases (scripts/test_phases.sh), driven through small
# runs: a phase that leaves a file fails the run and is named; after a failure
# the phases still running finish first; a run that ends part way, is
# interrupted or killed, or writes once its output's reader is gone, while
# phases and a build step go, leaves no process and no folder; each but the
# first says how it ended, in its logs too, and dies of its signal (SIGPIPE's
# status); a job of the same terminal is not taken for the run's; a phase
# started behind runs at a lower priority; an X server that dies at its start
# is noticed. The runs are in a folder whose path holds a space.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/phases test-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# These runs take seconds, tens on a busy machine: one still going after ten
# minutes is hung.
hung_after=600

# script NAME <<BODY: writes $work/NAME.sh, BODY after the phases' start.
script() {
  {
    echo "set -euo pipefail"
    echo "export work='$work'"
    echo "source '$root/scripts/test_phases.sh'"
    echo "phases_mark \"\$0\""
    echo "phases_begin '$work/$1-logs'"
    echo "echo \"\$run_tmp \$short_tmp\" >'$work/$1.folders'"
    echo "echo \"\$watch_group\" >'$work/$1.watcher'"
    cat
  } >"$work/$1.sh"
}

# run NAME [OUTPUT] <<BODY: runs BODY after the phases' start in a bash of its
# own, in a process group and session of its own, which SIGINT and SIGPIPE
# end as they end a terminal's job (a job bash starts with & ignores SIGINT, a
# test runner may ignore SIGPIPE); its pid in $runner, its output in OUTPUT
# ($work/NAME.out).
run() {
  script "$1"
  setsid env --default-signal=INT,PIPE bash "$work/$1.sh" >"${2:-$work/$1.out}" 2>&1 &
  runner=$!
}

alive() {
  local state
  state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}

# while_running COMMAND...: polls COMMAND until it succeeds; false if the
# runner ends first, or hangs.
while_running() {
  local until=$((SECONDS + hung_after))
  until "$@"; do
    alive "$runner" && [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}

# Waits for the runner's end; its status. A hung one is killed.
ended() {
  local until=$((SECONDS + hung_after)) status=0
  # (bash says of a job a signal ended, once it sees it gone: not here)
  {
    while alive "$runner" && [ "$SECONDS" -lt "$until" ]; do sleep 0.1; done
    if alive "$runner"; then
      kill -KILL -- "-$runner"
      echo "still running after $hung_after s" >&3
    fi
    wait "$runner" || status=$?
  } 3>&2 2>/dev/null
  return "$status"
}

# folders_gone NAME: the run's folders are gone (those left are removed).
folders_gone() {
  local folder
  read -ra folders <"$work/$1.folders"
  for folder in "${folders[@]}"; do
    if [ -e "$folder" ]; then
      fail "$1: $folder is left"
      rm -rf "$folder"
    fi
  done
}

# none_left NAME: no process of $work/pids runs (those that do are killed).
none_left() {
  local pid
  while read -r pid; do
    if alive "$pid"; then
      fail "$1: $(ps -o args= -p "$pid") ($pid) still runs"
      kill -KILL "$pid"
    fi
  done <"$work/pids"
}
pids_written() { [ "$(wc -l <"$work/pids")" -ge "$1" ]; }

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

# After a failure, a phase still running is waited for and shown before the
# run stops.
run stop <<'BODY'
start slow sh -c 'sleep 1; echo "the slow phase ended"'
start broken false
finish broken
stop_if_failed
BODY
status=0
ended || status=$?
out=$(cat "$work/stop.out")
[ "$status" -eq 1 ] || fail "stop: exit $status, not 1: $out"
sed -n '/^the slow phase ended$/,$p' <<<"$out" | grep -q "^failed: broken$" ||
  fail "stop: the slow phase not shown before the failure: $out"
folders_gone stop

# A run that fails part way, a phase deaf to SIGTERM still running, has ended
# it once the script ended.
: >"$work/pids"
run part-way <<'BODY'
start deaf bash -c '
  trap "" TERM
  sleep 1000 & echo $! >>"$work/pids"
  echo $$ >>"$work/pids"
  while :; do sleep 0.1; done'
until [ "$(wc -l <"$work/pids")" -ge 2 ]; do sleep 0.1; done
false
BODY
status=0
ended || status=$?
none_left part-way
[ "$status" -eq 1 ] || fail "part-way: exit $status, not 1: $(cat "$work/part-way.out")"
folders_gone part-way

# Interrupted or killed while two phases and a step run: one phase is slow to
# end on SIGTERM, makes a folder in its TMPDIR as it ends (as a test's
# TempFolder would, parents and all), and has a child in a group and two in a
# session of their own, one of them started with an empty environment; one
# ignores SIGTERM, as its children do, one of them left in its group with an
# empty environment once its parent ended; the step's errors go to a log,
# not the interrupt's word. Every process they started writes its pid to
# $work/pids, the step's also to $work/step.
phases=$(
  cat <<'BODY'
start slow bash -c '
  trap "sleep 1; mkdir -p \"\$TMPDIR/late\"; exit 1" TERM
  touch "$TMPDIR/busy"
  set -m; sleep 1000 & echo $! >>"$work/pids"; set +m
  setsid sleep 1000 & echo $! >>"$work/pids"
  env -i setsid sleep 1000 & echo $! >>"$work/pids"
  echo $$ >>"$work/pids"
  while :; do sleep 0.1; done'
start deaf bash -c '
  trap "" TERM
  sleep 1000 & echo $! >>"$work/pids"
  env -i sh -c "sleep 1000 & echo \$! >>\"\$0\"" "$work/pids"
  echo $$ >>"$work/pids"
  while :; do sleep 0.1; done'
step sh -c 'echo $$ >"$work/step"; echo $$ >>"$work/pids"; exec sleep 1000' 2>"$work/step.log"
echo "the step ended"
BODY
)

# Each case: the signal; where it goes as it comes: Ctrl-C and a runner's time
# limit to the whole job, kill and a closed terminal to the script, SIGPIPE to
# the script as its write to an output whose reader is gone brings, a signal
# to the step to fail it, as a build fails whose output's reader is gone;
# where the run's output goes: a file, or a pipe whose reader is gone by then
# (a `| tee` that Ctrl-C ended first, a `| head` that read enough); and the
# signal whose end the run says and whose status it ends with.
while IFS='|' read -r signal target output end; do
  name=$signal-$target-$output
  : >"$work/pids"
  out=$work/$name.$output
  if [ "$output" = pipe ]; then
    mkfifo "$out"
    cat "$out" >/dev/null &
    reader=$!
  fi
  run "$name" "$out" <<<"$phases"
  while_running pids_written 8 || fail "$name: the run never got going: $(cat "$work/$name.file" 2>/dev/null)"
  if [ "$output" = pipe ]; then
    kill "$reader"
    wait "$reader" 2>/dev/null || true
  fi
  case $target in
    job) kill -"$signal" -- "-$runner" ;;
    script) kill -"$signal" "$runner" ;;
    step) kill -"$signal" "$(cat "$work/step")" ;;
  esac
  status=0
  ended || status=$?
  [ "$status" -eq $((128 + $(kill -l "$end"))) ] || fail "$name: exit $status"
  case $end in
    KILL)
      # The watcher ends the run in the script's place, in its own time.
      watcher=$(cat "$work/$name.watcher")
      until=$((SECONDS + hung_after))
      while alive "$watcher" && [ "$SECONDS" -lt "$until" ]; do sleep 0.1; done
      if alive "$watcher"; then
        fail "$name: the watcher still runs"
        kill -KILL -- "-$watcher"
      fi
      said="-- the test run's shell is gone: ending what it started"
      ;;
    PIPE) said="-- the reader of the run's output is gone (SIGPIPE): ending the run" ;;
    *) said="-- interrupted (SIG$end): ending the run" ;;
  esac
  if [ "$output" = file ]; then
    grep -qxF -- "$said" "$out" || fail "$name: not said: $(cat "$out")"
    ! grep -q "the step ended" "$out" || fail "$name: the run went on: $(cat "$out")"
  fi
  grep -sqxF -- "$said" "$work/$name-logs/end.log" || fail "$name: not kept in end.log"
  none_left "$name"
  folders_gone "$name"
done <<'CASES'
INT|job|file|INT
TERM|script|file|TERM
HUP|script|file|HUP
KILL|job|file|KILL
INT|job|pipe|INT
PIPE|script|pipe|PIPE
TERM|step|pipe|PIPE
CASES

# A job of the same terminal that is not the run's, started once a group of the
# run ended, is left alone when the run ends: the run is a job of a session's
# shell, which then starts the other job.
script terminal-job <<'BODY'
start quick true
finish quick
touch "$work/group-ended"
until [ -s "$work/bystander" ]; do sleep 0.1; done
false
BODY
cat >"$work/terminal.sh" <<'SHELL'
set -m
bash "$1/terminal-job.sh" >"$1/terminal-job.out" 2>&1 &
run=$!
until [ -e "$1/group-ended" ]; do kill -0 $run || exit; sleep 0.1; done
sleep 1000 &
echo $! >"$1/bystander"
wait $run
SHELL
setsid bash "$work/terminal.sh" "$work" >"$work/terminal.out" 2>&1 &
runner=$!
status=0
ended || status=$?
[ "$status" -eq 1 ] || fail "terminal job: exit $status: $(cat "$work/terminal-job.out")"
if [ -s "$work/bystander" ]; then
  bystander=$(cat "$work/bystander")
  if alive "$bystander"; then kill "$bystander"; else fail "terminal job: the other job was ended"; fi
else
  fail "terminal job: the other job never started: $(cat "$work/terminal-job.out")"
fi
folders_gone terminal-job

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

# An Xvfb that dies at its start is noticed as such; it was asked for the
# tests' own screen.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >"%s/xvfb-arguments"\nexit 1\n' "$work" >"$work/bin/Xvfb"
chmod +x "$work/bin/Xvfb"
run display <<BODY
PATH="$work/bin:\$PATH"
if start_display "$root"; then echo "display :\$display"; fi
BODY
ended || fail "display: $(cat "$work/display.out")"
out=$(cat "$work/display.out")
grep -qx -- "-- Xvfb ended before it named its display" <<<"$out" || fail "display: its end not said: $out"
screen=$(sed -n 's/.*-screen 0 \([^ ]*\).*/\1/p' "$work/xvfb-arguments")
grep -qF "kUsualScreen[] = \"$screen\"" "$root/tests/sdl/own_display.cpp" ||
  fail "display: Xvfb asked for screen '$screen': $(cat "$work/xvfb-arguments")"
folders_gone display

[ "$failures" -eq 0 ] || exit 1
echo "all cases passed"
