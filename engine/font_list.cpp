#include "engine/font_list.h"

// No font is created yet; the text module releases its faces here.
void ReleaseFonts() {}
