// The three hooks of the curving streams that the stage-3 and stage-4 bosses
// share, written for a stream that hooks out to the left: out sideways at 6
// pixels a frame, bending down, then falling at 6 while it swings back, at 3
// pixels a frame in the short hook and ever faster in the middle and long ones.
#pragma once

#include "enemies/shots/curve_streams.h"

namespace curvehooks {

inline constexpr CurveStep kShort[] = {
    {0, 3, -6, 0},  {4, 6, -6, 3},  {7, 9, -6, 6},  {10, 12, -3, 6},
    {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6}, {22, 250, 3, 6},
};
inline constexpr CurveStep kMiddle[] = {
    {0, 3, -6, 0},  {4, 6, -6, 3},  {7, 9, -6, 6},  {10, 12, -3, 6}, {13, 15, 0, 6},
    {16, 18, 1, 6}, {19, 21, 2, 6}, {22, 24, 3, 6}, {25, 27, 4, 6},  {28, 250, 5, 6},
};
inline constexpr CurveStep kLong[] = {
    {0, 3, -6, 0},  {4, 6, -6, 3},  {7, 9, -6, 6},  {10, 12, -3, 6}, {13, 15, 0, 6}, {16, 18, 1, 6}, {19, 21, 2, 6},
    {22, 24, 3, 6}, {25, 27, 4, 6}, {28, 30, 5, 6}, {31, 33, 6, 6},  {34, 36, 7, 6}, {37, 39, 8, 6}, {40, 280, 10, 6},
};

}  // namespace curvehooks

inline constexpr CurveTable kShortHook = StepTable(curvehooks::kShort);
inline constexpr CurveTable kMiddleHook = StepTable(curvehooks::kMiddle);
inline constexpr CurveTable kLongHook = StepTable(curvehooks::kLong);
