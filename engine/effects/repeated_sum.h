// A float stepped many times, as a loop of `x += step` would leave it, in
// time that does not grow with the count (a blit far above the view steps
// its zoom once for every row it hides).
#pragma once

// start after `times` additions of step (none where times <= 0), each
// rounded to float.
float RepeatedSum(float start, float step, long long times);
