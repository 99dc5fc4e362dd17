# Each test's CTest TIMEOUT: the last backstop against a hang that nothing of
# the test's own catches (the tests' waits give up on a program that does not
# get there within minutes of its own time). A timeout is wall-clock time,
# which a busy machine stretches: a phase run ten steps nicer beside a load of
# 45 on 8 cores gets about a fiftieth of a core. So a timeout is at least
# twice fifty times the slowest test it covers, run alone under the sanitizers
# on 8 cores (measured then), and no healthy test comes near it.

# The default: the slowest is playtest's run to its frame bound without
# --frames, 36 s (the SDL tests' slowest, eighty message boxes on a starved X
# server, 17 s; the scripts' phases through small runs, 11 s).
set(TEST_TIMEOUT 3600)
# The golden runs: the whole game, title to title, takes 60 s.
set(GOLDEN_TEST_TIMEOUT 7200)
# Listing a test binary's tests as it is built: one start of it, a tenth of a
# second under the sanitizers, which a loaded machine stretches as it does a test.
set(TEST_DISCOVERY_TIMEOUT 600)
