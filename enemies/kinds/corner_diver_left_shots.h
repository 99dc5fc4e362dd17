// Kept for the files that include one side; both sides live in corner_diver_shots.h.
#pragma once

#include "enemies/kinds/corner_diver_shots.h"
