/*
 * Computes the warp terms and pixel offsets by the plain libm definition. On x86-64 it hands whole
 * runs to the widest lane walk the processor allows, and on other builds it falls back to the
 * per-pixel definition. Each entry point returns how many pixels libm itself computed; the exact
 * fallbacks return end - first because every pixel goes through libm.
 */
#include "engine/effects/warp_terms.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/effects/lane_sets.h"
#include "platform/cpu_lanes.h"

void ExactWarpTerms(const WarpRow& row, int j, float& e, float& wave) {
  const float nx2 = row.nx2[j];
  // ny2 - nx2 is taken in float before widening, which is the rounding the lane path reproduces in
  // d.
  e = static_cast<float>(std::exp(static_cast<double>(row.ny2 - nx2)));
  const float rho = static_cast<float>(std::sqrt(static_cast<double>(nx2 + row.ny2)));
  wave = static_cast<float>(std::cos(static_cast<double>(rho * row.frequency)));
}

double ExpTerm(float v) {
  // The negated test also catches a NaN argument, so it yields NaN too and the lane path hands
  // that pixel to libm.
  if (!(std::fabs(v) <= 8.0f)) return std::nan("");
  return std::exp(static_cast<double>(v));
}

namespace {

int ExactTerms(const WarpRow& row, int first, int end, float* e, float* wave) {
  for (int j = first; j < end; ++j) ExactWarpTerms(row, j, e[j], wave[j]);
  return end - first;
}

int ExactOffsets(const WarpRow& row, int first, int end, int* x, int* y) {
  for (int j = first; j < end; ++j) {
    float e, wave;
    ExactWarpTerms(row, j, e, wave);
    if (x) x[j] = WarpX(row, j);
    y[j] = WarpY(row, e, wave);
  }
  return end - first;
}

}  // namespace

// The lane walks of the wider sets (the plain set's copy goes unused).
#define LANE_HEADER "engine/effects/warp_lanes.h"
#include "platform/each_lane_set.h"

namespace {

// run(walk) with the lane walk of the widest set the program may take now;
// exact() where it may take none.
template <class Run, class Exact>
int OnWidestWalk(Run run, Exact exact) {
#if defined(__x86_64__)
  // Checked widest first, so a processor with both sets takes the wider walk.
  if (HasWideLanes()) return run(wide::WarpWalk<WideSet>());
  if (HasAvx2()) return run(avx2::WarpWalk<Avx2Set>());
#else
  (void)run;
#endif
  return exact();
}

}  // namespace

int WarpTerms(const WarpRow& row, int first, int end, float* e, float* wave) {
  return OnWidestWalk([&](auto walk) { return walk.Terms(row, first, end, e, wave); },
                      [&] { return ExactTerms(row, first, end, e, wave); });
}

int WarpOffsets(const WarpRow& row, int first, int end, int* x, int* y) {
  return OnWidestWalk([&](auto walk) { return walk.Offsets(row, first, end, x, y); },
                      [&] { return ExactOffsets(row, first, end, x, y); });
}
