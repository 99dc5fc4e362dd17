// The weighing blends' results for every channel value, worked out by the
// float weighing itself and walked 32 lanes at a time with look-ups: exact by
// construction. Only where HasWideLanes() says yes.
#pragma once
#include "engine/effect_frame.h"
#include "engine/weigh_lanes.h"

// Weights that read only the source: a table per channel.
void ScaleWalk(const EffectFrame& f, const Weights& w);
// Weights that read the destination and need no clamp: per channel a table
// for the source and one for the destination whose sums give the result.
// False (nothing drawn) when they cannot be found, or the frame is too small
// to be worth finding them for weights not met before.
bool SumWalk(const EffectFrame& f, const Weights& w);
