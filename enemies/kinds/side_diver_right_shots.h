// Kept for the files that include one side; both sides live in side_diver_shots.h.
#pragma once

#include "enemies/kinds/side_diver_shots.h"
