// What the blend effects share: the walk a rule takes and the steps of the
// ramps.
#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/effects/effect_frame.h"
#include "engine/effects/keyed_walk.h"
#include "engine/effects/wide_walk.h"

#if defined(__x86_64__)
// Rules with a WideRow take the wide walk where it runs.
template <class Rule>
auto WalkRule(const EffectFrame& f, Rule& rule, int) -> decltype(rule.WideRow(f, 0), void()) {
  if (HasWideLanes()) {
    WideKeyedWalk(f, rule);
  } else {
    KeyedWalk(f, rule);
  }
}
#endif

template <class Rule>
void WalkRule(const EffectFrame& f, Rule& rule, long) {
  KeyedWalk(f, rule);
}

template <class Rule>
int BlendWalk(const SourceRect& a, Rule rule) {
  return OnFrame(a, [&rule](const EffectFrame& f) { WalkRule(f, rule, 0); });
}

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
