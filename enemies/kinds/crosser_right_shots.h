// Kept for the files that include one side; both sides live in crosser_shots.h.
#pragma once

#include "enemies/kinds/crosser_shots.h"
