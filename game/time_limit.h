// The stage time limit and its banner; the game keeps them but no scene runs them.
#pragma once

extern int TimeUpFlag;     // the time or the lives ran out under the time limit
extern int TimeLeft;       // seconds left
extern int TimeLimitMode;  // 1 runs the stage under the time limit
extern float TimeUpReturnClock;
extern float ZoomBarHeight;

// Counts the time limit down on wait slot 1 and returns to the title when it
// has run out.
void RunTimeLimit();

// While the time is up, the banner bar grows from the middle of the field.
void DrawZoomBar();
