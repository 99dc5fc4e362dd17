// Draws one frame of a screen transition over the back surface.
#pragma once

// type 0 tile fade, 1 to 12 wipes of the snapshot in object 1, 13 nothing;
// counter is the current step, steps the length of an opening.
void DrawTransition(int type, int counter, int steps);
