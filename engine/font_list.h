// Fonts made at start-up and released at shutdown.
#pragma once

void ReleaseFonts();
