# shellcheck shell=bash
# The phases of a test run, sourced by scripts/test.sh (and by
# tests/scripts/test_phases_test.sh, which drives them alone).
#
# A phase runs in the background in a process group of its own, with a TMPDIR
# of its own that must be empty once it ends. Builds run as steps, also in a
# group of their own. A job that bash starts with `&` ignores SIGINT, so the
# terminal's Ctrl-C reaches only this shell: on SIGINT, SIGTERM or SIGHUP it
# ends every group the run started, and the groups their processes made
# (ninja's compilers), before it removes the folders they use.
#
# phases_begin LOGS sets: logs, run_tmp, short_tmp, failed.

declare -A pid_of
declare -A short_of
phases_started=0
declare -A done_with
run_groups=" "
failed=""

phases_begin() {
  logs=$1
  mkdir -p "$logs"
  read -r own_group own_session < <(ps -o pgid=,sid= -p $$)
  # The run's own stderr: an interrupt may come while a step's output goes to a log.
  exec {run_stderr}>&2
  run_tmp=$(mktemp -d "${TMPDIR:-/tmp}/shooter-test-run-XXXXXX")
  # Under /tmp, as short as it gets: a test's lock socket goes in here, and a
  # socket's path holds 108 bytes. Open to all as /tmp is: a test's process of
  # another user makes its folders in there too.
  short_tmp=$(mktemp -d /tmp/shooter-XXXXXX)
  chmod 0755 "$short_tmp"
  trap 'phases_interrupted INT' INT
  trap 'phases_interrupted TERM' TERM
  trap 'phases_interrupted HUP' HUP
  trap phases_end EXIT
}

# Forks "$@" as a process group of its own, stdin closed; its pid in $forked.
fork_group() {
  set -m
  "$@" </dev/null {run_stderr}>&- &
  forked=$!
  set +m
  run_groups="$run_groups$forked "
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
# interrupt is taken at once, not once COMMAND ends.
step() {
  fork_group "$@"
  wait "$forked"
}

# finish NAME: waits for the phase, shows its output, and names its failure
# and what it left in its folders.
finish() {
  local name=$1 rc=0 left folder leftovers=""
  done_with[$name]=1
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
# own servers have; its number in $display.
start_display() {
  local screen
  screen=$(sed -n 's/.*kUsualScreen\[\] = "\([0-9x]*\)";.*/\1/p' "$1/tests/sdl/own_display.cpp")
  fork_group Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen:?no kUsualScreen in own_display.cpp}" \
    3>"$run_tmp/display" >"$logs/display.log" 2>&1
  local server=$forked
  display=""
  for _ in $(seq 600); do
    display=$(head -n 1 "$run_tmp/display")
    [ -n "$display" ] && return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  cat "$logs/display.log"
  echo "-- Xvfb did not start"
  return 1
}

# The live processes of the run, "pid group" a line: this shell's
# descendants, and what is left in this session of a group the run started or
# saw (its leader may have ended; outside the session, the number may have
# been handed out again). This shell's own group is its helpers'.
run_processes() {
  ps -e -o pid=,ppid=,pgid=,sid=,stat= | awk -v top=$$ -v own="$own_group" -v groups="$run_groups" -v session="$own_session" '
    $5 !~ /^Z/ { pid[n] = $1; parent[n] = $2; group[n] = $3; ours[n] = $4 == session; n++ }
    END {
      mine[top] = 1
      do {
        grown = 0
        for (i = 0; i < n; i++)
          if (!(pid[i] in mine) && (parent[i] in mine || (ours[i] && index(groups, " " group[i] " ")))) { mine[pid[i]] = 1; grown = 1 }
      } while (grown)
      for (i = 0; i < n; i++) if (pid[i] in mine && pid[i] != top && group[i] != own) print pid[i], group[i]
    }'
}

# Sends SIGNAL to the run's processes and their groups; true while any is left.
signal_run() {
  local pid group any=1
  while read -r pid group; do
    any=0
    case $run_groups in *" $group "*) ;; *) run_groups="$run_groups$group " ;; esac
    kill -"$1" -- "-$group" 2>/dev/null || kill -"$1" "$pid" 2>/dev/null || true
  done < <(run_processes)
  return $any
}

# Ends what the run started, SIGTERM first, SIGKILL 3 s later, waits up to
# 5 s more for its end, then removes the run's folders. Timed by the clock:
# on a busy machine each look at the processes takes a while.
phases_end() {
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

phases_interrupted() {
  trap '' INT TERM HUP
  echo "-- interrupted (SIG$1): ending the run" >&"$run_stderr"
  phases_end
  trap - EXIT "$1"
  kill -"$1" $$
}
