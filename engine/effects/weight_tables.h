// The weighing blends' results for every channel value, worked out by the
// float weighing itself and walked 32 lanes at a time with look-ups: exact by
// construction. Only where HasWideLanes() says yes.
#pragma once
#include "engine/effects/effect_frame.h"
#include "engine/effects/weigh_lanes.h"

// Making the sum tables below costs about what the tables then save over
// weighing this many pixels in float: they are made once weights have drawn
// that many, so that weights drawn briefly (a fade that changes its alpha
// every frame) never pay more than twice what they would have saved.
constexpr long kSumTablesAfter = 150000;

#if defined(__x86_64__)
// Weights that read only the source: a table per channel.
void ScaleWalk(const EffectFrame& f, const Weights& w);

// Weights that read the destination and need no clamp: per channel a table
// for the source and one for the destination whose sums give the result.
// False (nothing drawn) when the weights have not drawn enough pixels yet or
// cannot be split so.
bool SumWalk(const EffectFrame& f, const Weights& w);
#endif
