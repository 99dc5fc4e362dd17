// Kept for the files that include one side; both sides live in sweeper_shots.h.
#pragma once

#include "enemies/kinds/sweeper_shots.h"
