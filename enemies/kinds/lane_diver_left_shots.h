// Kept for the files that include one side; both sides live in lane_diver_shots.h.
#pragma once

#include "enemies/kinds/lane_diver_shots.h"
