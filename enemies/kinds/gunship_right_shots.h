// Kept for the files that include one side; both sides live in gunship_shots.h.
#pragma once

#include "enemies/kinds/gunship_shots.h"
