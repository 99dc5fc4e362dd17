# shellcheck shell=bash
# The phases of a test run, sourced by scripts/test.sh (and by
# tests/scripts/test_phases_test.sh, which drives them alone).
#
# A phase runs in the background in a process group of its own, with a TMPDIR
# of its own that must be empty once it ends. Builds run as steps, also in a
# group of their own. A job that bash starts with `&` ignores SIGINT, so the
# terminal's Ctrl-C reaches only this shell: on SIGINT, SIGTERM or SIGHUP it
# ends every process the run started, and those they started (ninja's
# compilers, each in a group of its own), before it removes the folders they
# use. Should this shell die unable to (SIGKILL, which a runner's time limit
# sends to its group), a watcher in a group of its own ends the run instead.
#
# The run's processes are known by the mark they inherit (phases_mark), not by
# the numbers of the groups the run started: once a group ended, its number
# can be handed to a group of another job of the same terminal.
#
# phases_mark SCRIPT ARGS..., then phases_begin LOGS, which sets: logs,
# run_tmp, short_tmp, failed.

declare -A pid_of
declare -A short_of
phases_started=0
declare -A done_with
failed=""

# The fields of /proc/PID/stat from the state on, after the program's name,
# which may hold spaces: ${fields[2]} is its group, ${fields[19]} its start.
stat_fields() {
  local stat
  read -r stat <"/proc/$1/stat"
  read -ra fields <<<"${stat##*) }"
}

# phases_mark SCRIPT [ARGUMENTS...]: the script's first command. Unless this
# shell has the run's mark in its environment, runs SCRIPT again in this
# process with the mark added to SHOOTER_TEST_RUNS: a subshell shows only the
# environment its shell was started with, not what that exported since. The
# mark is this process's pid and start time, which no other process has while
# it runs; a run started within a run adds its own.
phases_mark() {
  stat_fields $$
  run_mark="$$-${fields[19]}"
  case " ${SHOOTER_TEST_RUNS:-} " in *" $run_mark "*) return 0 ;; esac
  SHOOTER_TEST_RUNS="${SHOOTER_TEST_RUNS:+$SHOOTER_TEST_RUNS }$run_mark" exec bash "$@"
}

phases_begin() {
  logs=$1
  : "${run_mark:?phases_mark comes first}"
  mkdir -p "$logs"
  rm -f "$logs/end.log"
  stat_fields $$
  own_group=${fields[2]}
  # The run's own stderr: an interrupt may come while a step's output goes to a log.
  exec {run_stderr}>&2
  run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/shooter-test-run-XXXXXX")
  # Under /tmp, as short as it gets: a test's lock socket goes in here, and a
  # socket's path holds 108 bytes. Open to all as /tmp is: a test's process of
  # another user makes its folders in there too.
  short_tmp=$(mktemp -d /tmp/shooter-XXXXXX)
  chmod 0755 "$short_tmp"
  # The watcher reads a pipe whose one writer is this shell: no phase or step
  # holds it, so it reads its end once this shell is gone, however it died.
  mkfifo "$run_tmp/watch"
  set -m
  watch_run <"$run_tmp/watch" >/dev/null &
  watch_group=$!
  set +m
  exec {watch_fd}>"$run_tmp/watch"
  rm "$run_tmp/watch"
  trap 'phases_interrupted INT' INT
  trap 'phases_interrupted TERM' TERM
  trap 'phases_interrupted HUP' HUP
  # A write of this shell's to an output whose reader is gone ends the run as
  # that of a command it runs does: through set -e, with SIGPIPE's status.
  trap 'exit 141' PIPE
  trap phases_end EXIT
}

# The watcher: once this shell is gone without saying the run ended, it says
# so and ends the run in its place.
watch_run() {
  local word=""
  watch_group=$BASHPID
  trap '' PIPE
  read -r word || true
  [ "$word" != ended ] || return 0
  say_end "-- the test run's shell is gone: ending what it started"
  end_run
}

# Forks "$@" as a process group of its own, stdin closed; its pid in $forked.
fork_group() {
  set -m
  "$@" </dev/null {run_stderr}>&- {watch_fd}>&- &
  forked=$!
  set +m
}

# start [--behind] NAME COMMAND...: runs COMMAND (a program or a function) as
# phase NAME, its output in $logs/NAME.log. Behind: at a lower priority, so
# that the phases beside it get the cores first.
start() {
  local niceness=0
  if [ "$1" = --behind ]; then niceness=10; shift; fi
  local name=$1; shift
  # The short folder goes by the phase's number, not its name.
  short_of[$name]=$short_tmp/$((++phases_started))
  mkdir -p "$run_tmp/$name" "${short_of[$name]}"
  chmod 0755 "${short_of[$name]}"
  fork_group run_phase "$niceness" "$run_tmp/$name" "${short_of[$name]}" "$logs/$name.log" "$@"
  pid_of[$name]=$forked
}
run_phase() {
  local niceness=$1 log=$4
  export TMPDIR=$2 SHOOTER_SHORT_TMPDIR=$3
  shift 4
  # renice's number is the niceness itself, not a step from the one it has.
  [ "$niceness" -eq 0 ] || renice -n $(($(ps -o ni= -p "$BASHPID") + niceness)) -p "$BASHPID" >/dev/null
  "$@" >"$log" 2>&1
}

# step COMMAND...: runs COMMAND to its end, in the foreground's place; an
# interrupt is taken at once, not once COMMAND ends. Its failure is said where
# its output went: a build that its output's reader outlived fails, and the
# run learns why as it says so (SIGPIPE).
step() {
  local rc=0
  fork_group "$@"
  wait "$forked" || rc=$?
  [ "$rc" -eq 0 ] || echo "-- $* failed ($rc)"
  return "$rc"
}

# finish NAME [TITLE]: waits for the phase, shows its output under TITLE (its
# name if none), and names its failure and what it left in its folders.
finish() {
  local name=$1 rc=0 left folder leftovers=""
  done_with[$name]=1
  echo "== ${2:-$name}"
  wait "${pid_of[$name]}" || rc=$?
  cat "$logs/$name.log"
  if [ "$rc" -ne 0 ]; then
    echo "-- $name failed ($rc)"
    failed="$failed $name"
  fi
  for folder in "$run_tmp/$name" "${short_of[$name]}"; do
    left=$(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f ')
    [ -z "$left" ] || echo "-- $name left in $folder: $left"
    leftovers="$leftovers$left"
  done
  [ -z "$leftovers" ] || failed="$failed $name-leftovers"
}

# After a failure, what still runs finishes first: the output stays whole.
stop_if_failed() {
  [ -z "$failed" ] && return
  local name
  for name in "${!pid_of[@]}"; do
    [ -n "${done_with[$name]:-}" ] || finish "$name"
  done
  echo "failed:$failed"
  exit 1
}

# start_display ROOT: an X server of the run's own, with the screen the tests'
# own servers have; its number in $display. Waited for while it runs, as a
# busy machine starts it slowly; one that has neither named its display nor
# ended in five minutes is hung.
start_display() {
  local screen server running until why
  screen=$(sed -n 's/.*kUsualScreen\[\] = "\([0-9x]*\)";.*/\1/p' "$1/tests/sdl/own_display.cpp")
  fork_group Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen:?no kUsualScreen in own_display.cpp}" \
    3>"$run_tmp/display" >"$logs/display.log" 2>&1
  server=$forked
  until=$((SECONDS + 300))
  while :; do
    # Looked at before the file: what it wrote before it ended is read.
    running=0
    ! kill -0 "$server" 2>/dev/null || running=1
    display=""
    read -r display <"$run_tmp/display" || true
    [ -z "$display" ] || return 0
    if [ "$running" -eq 0 ]; then why="ended before it named its display"; break; fi
    if [ "$SECONDS" -ge "$until" ]; then why="named no display in five minutes"; break; fi
    sleep 0.1
  done
  cat "$logs/display.log"
  echo "-- Xvfb $why"
  return 1
}

# The run's live processes, "pid group" a line: those that carry its mark and
# what descends from them, but none in this shell's group or the watcher's,
# which are their helpers. A group one of them is in is the run's: its number
# is not handed out again while a process is in it.
run_processes() {
  local marked
  marked=$(grep -lszE "^SHOOTER_TEST_RUNS=(.* )?$run_mark( .*)?\$" /proc/[0-9]*/environ | cut -d/ -f3 | tr '\n' ' ' ||
    true)
  ps -e -o pid=,ppid=,pgid=,stat= | awk -v marked="$marked" -v helpers="$own_group $watch_group" '
    $4 !~ /^Z/ { pid[n] = $1; parent[n] = $2; group[n] = $3; n++ }
    END {
      split(marked, list, " "); for (i in list) mine[list[i]] = 1
      split(helpers, list, " "); for (i in list) helper[list[i]] = 1
      do {
        grown = 0
        for (i = 0; i < n; i++) if (!(pid[i] in mine) && parent[i] in mine) { mine[pid[i]] = 1; grown = 1 }
      } while (grown)
      for (i = 0; i < n; i++) if (pid[i] in mine && !(group[i] in helper)) print pid[i], group[i]
    }'
}

# Sends SIGNAL to the run's processes and their groups, and so to what is in
# their groups without the mark; true while any is left.
signal_run() {
  local pid group any=1
  while read -r pid group; do
    any=0
    kill -"$1" -- "-$group" 2>/dev/null || kill -"$1" "$pid" 2>/dev/null || true
  done < <(run_processes)
  return $any
}

# Ends the run's processes, SIGTERM first, SIGKILL 3 s later, waits up to 5 s
# more for their end, then removes the run's folders. Timed by the clock: on a
# busy machine each look at the processes takes a while.
end_run() {
  local until
  if signal_run TERM; then
    until=$(($(microseconds) + 3000000))
    while [ -n "$(run_processes)" ] && [ "$(microseconds)" -lt "$until" ]; do sleep 0.1; done
    until=$(($(microseconds) + 5000000))
    while signal_run KILL && [ "$(microseconds)" -lt "$until" ]; do sleep 0.1; done
  fi
  rm -rf "$run_tmp" "$short_tmp"
}
microseconds() { echo "${EPOCHREALTIME/./}"; }

# Ends the run, then tells the watcher it is over and waits for it. Nothing
# interrupts the end, and SIGPIPE is ignored: what reads the run's output may
# be gone already. A run that ends with SIGPIPE's status, as a write to an
# output whose reader is gone (`| head`) ends it, says so.
phases_end() {
  local status=$?
  trap '' INT TERM HUP PIPE
  [ "$status" -ne 141 ] || say_end "-- the reader of the run's output is gone (SIGPIPE): ending the run"
  end_run
  { echo ended >&"$watch_fd"; } 2>/dev/null || true
  exec {watch_fd}>&-
  wait "$watch_group" || true
}

# Says how the run ends where it can still be read: on the run's stderr (whose
# reader Ctrl-C may have ended first, as it ends a `| tee`), in
# $logs/end.log, and on the terminal when stderr is not it. Its caller ignores
# SIGPIPE.
say_end() {
  { echo "$1" >&"$run_stderr"; } 2>/dev/null || true
  echo "$1" >>"$logs/end.log" || true
  [ -t "$run_stderr" ] || { echo "$1" >/dev/tty; } 2>/dev/null || true
}

phases_interrupted() {
  trap '' INT TERM HUP PIPE
  say_end "-- interrupted (SIG$1): ending the run"
  phases_end
  trap - EXIT "$1"
  kill -"$1" $$
}
