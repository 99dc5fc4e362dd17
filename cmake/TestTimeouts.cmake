# Each test's CTest TIMEOUT, by group: the last backstop against a hang that
# nothing of the test's own catches (the tests' waits on progress give up on
# a program that hangs within minutes). A timeout is wall-clock time, which a
# busy machine stretches: a phase run ten steps nicer beside a load of 45 on 8
# cores gets about a fiftieth of a core (ten steps nicer at a load of 17 to
# 24, playtest's run to its frame bound took 22 times as long as alone, the
# message boxes' run 26 times). So each group's value is at least twice fifty
# times its slowest test, run alone under the sanitizers on 8 cores (measured
# then), and no healthy test comes near it.

# playtest's run to its frame bound without --frames: 36 s.
set(UNIT_TEST_TIMEOUT 3600)
# The whole game, title to title: 60 s.
set(GOLDEN_TEST_TIMEOUT 7200)
# A run of eighty message boxes on a starved X server: 17 s, which its own
# starving stretches the more.
set(SDL_TEST_TIMEOUT 3600)
# The test command's phases through small runs: 11 s (the benchmarks' one
# brief run each, unsanitized, as long).
set(SCRIPT_TEST_TIMEOUT 1800)
# Listing a test binary's tests as it is built: one start of it, a tenth of a
# second under the sanitizers, which a loaded machine stretches as it does a test.
set(TEST_DISCOVERY_TIMEOUT 600)
