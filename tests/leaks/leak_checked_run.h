// A program of a leak test's, run with its end's leak check on.
#pragma once
#include <string>
#include <vector>

#include "tests/sdl/child_process.h"

// Runs `command` (a path and its arguments) with the leak check on and full
// stacks (fontconfig has no frame pointers: the fast unwinder stops at its
// first frame, short of ours), and no LSAN_OPTIONS: the list compiled into the
// program is the only one. Its status as waitpid gives it; `gaveUp` says why
// its wait gave up on it.
int RunLeakChecked(const std::vector<std::string>& command, KeptStderr& said, std::string& gaveUp);
