// Internal: start-up figures of a real run, printed when SHOOTER_STATS is set.
#pragma once

namespace plat::detail {

// At the first frame: how long it took from the process's start, and the game
// thread's CPU time until then (stderr, only with SHOOTER_STATS=1).
void ReportStartUp();

}  // namespace plat::detail
