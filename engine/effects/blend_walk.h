// What the blends share: the walk a rule takes and the steps of the ramps.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/effects/effect_frame.h"
#include "engine/effects/keyed_walk.h"
#include "engine/effects/wide_walk.h"
#include "platform/cpu_lanes.h"

#if defined(__x86_64__)
LANES_WIDE
namespace {

// A rule's rows for the wide walk: each row's kernel (see KeyedWalk) as its
// twin on 32 lanes, Wide(kernel), which the rule's file gives beside it.
template <class Rule>
struct WideRows {
  Rule& rule;
  auto WideRow(const EffectFrame& f, int r) { return Wide(rule.Row(f, r)); }
};

}  // namespace
LANES_END
#endif

namespace {

// The rule's eight-lane walk, or its kernels' wide twins where they run.
template <class Rule>
int BlendWalk(const SourceRect& a, Rule rule) {
  return OnFrame(a, [&rule](const EffectFrame& f) {
#if defined(__x86_64__)
    if (HasWideLanes()) {
      WideRows<Rule> rows{rule};
      return WideKeyedWalk(f, rows, LanePlace::kBlends);
    }
#endif
    KeyedWalk(f, rule);
  });
}

}  // namespace

// Ramp steps: one every `every` rows (vertical) or columns past `start`.
struct Ramp {
  bool on, vertical;
  int start, every;

  int Steps(int idx) const { return !on || every < 1 || idx <= start ? 0 : (idx - start) / every; }
  // The steps of column c on row r.
  int Steps(int c, int r) const { return Steps(vertical ? r : c); }
  // Whether row r has other steps than row r - 1 somewhere (always for row 0).
  bool NewRow(int r) const { return r == 0 || (on && vertical && Steps(r) != Steps(r - 1)); }
};

inline Ramp NoRamp() { return Ramp{false, false, 0, 0}; }

// The steps of columns 0 to n - 1 along a ramp across the columns (all 0
// otherwise), counted without dividing.
inline void ColumnSteps(const Ramp& ramp, int n, std::vector<int>& out) {
  out.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
  if (!ramp.on || ramp.vertical || ramp.every < 1) return;
  int steps = 0, left = ramp.every;
  for (int c = ramp.start + 1; c < n; ++c) {
    if (--left == 0) {
      ++steps;
      left = ramp.every;
    }
    out[static_cast<std::size_t>(c)] = steps;
  }
}
