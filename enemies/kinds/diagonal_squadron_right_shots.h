// Kept for the files that include one side; both sides live in diagonal_squadron_shots.h.
#pragma once

#include "enemies/kinds/diagonal_squadron_shots.h"
