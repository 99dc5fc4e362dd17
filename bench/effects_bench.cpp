// The software effects against a plain copy (memcpy) of as many pixels, on a
// 200 x 200 opaque picture drawn inside the field. Each iteration times the
// effect and then the copy, so that the counter x_memcpy (median effect time
// over median copy time) compares the two under the same load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "bench/bench_fixture.h"
#include "engine/blits.h"
#include "engine/effects/blend_effects.h"
#include "engine/effects/blur.h"
#include "engine/effects/displace.h"
#include "engine/effects/glow.h"
#include "engine/effects/polar_map.h"
#include "engine/effects/rotate.h"
#include "engine/effects/smear.h"
#include "engine/effects/warp.h"
#include "engine/effects/wave_blits.h"
#include "engine/effects/weight_blends.h"

namespace {

constexpr int kSide = 200;

// The display and one opaque picture of distinct pixels.
class Picture : public HeadlessDisplay {
 public:
  Picture() {
    slot = engDraw::CreateObject(kSide, kSide, 1);
    plat::Surface* s = ObjectTable[slot].surface;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) s->pixels[y * s->pitch + x] = static_cast<std::uint16_t>(1 + x * 97 + y * 31);
    }
  }
  int slot = 0;
};

// Copies `rows` rows of `columns` pixels of the picture (repeating its rows)
// onto the back surface, at (100, 100) where they fit as the effects draw.
void CopyRows(const plat::Surface* s, int columns, int rows) {
  const int x = std::min(100, BackSurface->width - columns), y = std::min(100, BackSurface->height - rows);
  for (int r = 0; r < rows; ++r) {
    std::memcpy(BackSurface->pixels + (y + r) * BackSurface->pitch + x, s->pixels + (r % s->height) * s->pitch,
                static_cast<std::size_t>(columns) * sizeof(std::uint16_t));
  }
}

void BM_Memcpy(benchmark::State& state) {
  Picture picture;
  const plat::Surface* s = ObjectTable[picture.slot].surface;
  if (!Draws(state, BackSurface, [s] { CopyRows(s, kSide, kSide); })) return;
  for (auto _ : state) {
    CopyRows(s, kSide, kSide);
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

struct Case {
  const char* name;
  int (*op)(int object);
  // The pixels the effect covers, copied for the comparison.
  int columns = kSide, rows = kSide;
};

void SetUpPolarMap() { engDraw::MakePolarMap(kSide, kSide, kSide, kSide, -1, -1, 8, 0, 0, 0); }

// The calling thread's processor time: another program's turn on the
// processor is not counted, so busy machines still compare like with like.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Calls that take about `target` seconds, at least one.
template <class F>
int CallsFor(double target, F f) {
  double t0 = ThreadSeconds();
  f();
  double once = ThreadSeconds() - t0;
  return once >= target ? 1 : static_cast<int>(std::min(target / std::max(once, 1e-7), 10000.0));
}

// Each iteration is a batch of effect calls and then a batch of copies, so
// the clock is read rarely; the reported time is the batch's, the counter
// us_per_call one call's.
void Run(benchmark::State& state, const Case& c) {
  Picture picture;
  SetUpPolarMap();
  int slot = picture.slot;
  const plat::Surface* s = ObjectTable[slot].surface;
  if (!Draws(state, BackSurface, [&c, slot] { c.op(slot); })) return;
  auto effect = [&c, slot] { benchmark::DoNotOptimize(c.op(slot)); };
  auto copy = [&c, s] { CopyRows(s, c.columns, c.rows); };
  const double batch = 2e-4;
  const int effectCalls = CallsFor(batch, effect), copyCalls = CallsFor(batch, copy);
  double effectTime = 0.0, copyTime = 0.0;
  for (auto _ : state) {
    double t0 = ThreadSeconds();
    for (int i = 0; i < effectCalls; ++i) effect();
    benchmark::ClobberMemory();
    double t1 = ThreadSeconds();
    for (int i = 0; i < copyCalls; ++i) copy();
    benchmark::ClobberMemory();
    double t2 = ThreadSeconds();
    effectTime += t1 - t0;
    copyTime += t2 - t1;
    state.SetIterationTime(t1 - t0);
  }
  const long long calls = static_cast<long long>(state.iterations()) * effectCalls;
  state.SetItemsProcessed(calls * c.columns * c.rows);
  if (calls > 0) state.counters["us_per_call"] = 1e6 * effectTime / static_cast<double>(calls);
  if (copyTime > 0.0) state.counters["x_memcpy"] = (effectTime / effectCalls) / (copyTime / copyCalls);
}

// clang-format off
const Case kCases[] = {
    {"PutHalf", [](int o) { return engDraw::PutHalf(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutAlpha", [](int o) { return engDraw::PutAlpha(100, 100, 0.3f, o, 0, 0, kSide, kSide); }},
    {"PutAlphaHalf", [](int o) { return engDraw::PutAlpha(100, 100, 0.5f, o, 0, 0, kSide, kSide); }},
    {"PutAlphaRgb", [](int o) { return engDraw::PutAlphaRgb(100, 100, 0.2f, 0.5f, 0.9f, o, 0, 0, kSide, kSide); }},
    {"PutAlphaRamp", [](int o) { return engDraw::PutAlphaRamp(100, 100, 0.2f, 0.5f, 0.9f, 0, 10, 4, o, 0, 0, kSide, kSide); }},
    {"PutCrossfade", [](int o) { return engDraw::PutCrossfade(100, 100, 12, o, 0, 0, kSide, kSide); }},
    {"PutCrossfadeEx", [](int o) { return engDraw::PutCrossfadeEx(100, 100, 3, 16, 28, o, 0, 0, kSide, kSide); }},
    {"PutCrossfadeRamp", [](int o) { return engDraw::PutCrossfadeRamp(100, 100, 2, 10, 20, 0, 10, 4, o, 0, 0, kSide, kSide); }},
    {"PutAdd", [](int o) { return engDraw::PutAdd(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutAddLevel", [](int o) { return engDraw::PutAddLevel(100, 100, 0.4f, o, 0, 0, kSide, kSide); }},
    {"PutSub", [](int o) { return engDraw::PutSub(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutSubLevel", [](int o) { return engDraw::PutSubLevel(100, 100, 20, o, 0, 0, kSide, kSide); }},
    {"PutSubEx", [](int o) { return engDraw::PutSubEx(100, 100, 5, 15, 25, o, 0, 0, kSide, kSide); }},
    {"PutChannels", [](int o) { return engDraw::PutChannels(100, 100, 1, 0, 1, o, 0, 0, kSide, kSide); }},
    {"PutBright", [](int o) { return engDraw::PutBright(100, 100, 1.7f, o, 0, 0, kSide, kSide); }},
    {"PutColorScale", [](int o) { return engDraw::PutColorScale(100, 100, 0.5f, 1.2f, 2.0f, o, 0, 0, kSide, kSide); }},
    {"PutGreyscale", [](int o) { return engDraw::PutGreyscale(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutSmooth", [](int o) { return engDraw::PutSmooth(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutBlur3", [](int o) { return engDraw::PutBlur(100, 100, 3, o, 0, 0, kSide, kSide); }},
    {"PutBlur9", [](int o) { return engDraw::PutBlur(100, 100, 9, o, 0, 0, kSide, kSide); }},
    {"PutRotate", [](int o) { return engDraw::PutRotate(100, 100, 100 + kSide, 100 + kSide, 30, o, 0, 0, kSide, kSide); }},
    {"PutRotateEx", [](int o) { return engDraw::PutRotateEx(100, 100, 100 + kSide, 100 + kSide, 30, o, 0, 0, kSide, kSide); }},
    {"PutRotateZoom",
     [](int o) { return engDraw::PutRotateZoom(100, 100, 300, 300, 30, 1.5f, o, 0, 0, kSide, kSide); }},
    {"PutRotateZoomEx",
     [](int o) { return engDraw::PutRotateZoomEx(100, 100, 300, 300, 30, 1.5f, o, 0, 0, kSide, kSide); }},
    {"PutRotateZoomColor",
     [](int o) {
       return engDraw::PutRotateZoomColor(100, 100, 300, 300, 30, 1.5f, 0.001f, 1.5f, 0.002f, 0.5f, 1.0f, 0.8f, o, 0, 0,
                                          kSide, kSide);
     }},
    // 2^30 rows above the view, whose zoom steps are all taken before the first row shown.
    {"PutRotateZoomColorFarAbove",
     [](int o) {
       return engDraw::PutRotateZoomColor(100, -(1 << 30), 300, 300, 30, 1.5f, 0.001f, 1.5f, 0.002f, 0.5f, 1.0f, 0.8f, o,
                                          0, 0, kSide, kSide);
     }, kSide, 300},
    {"PutSmear", [](int o) { return engDraw::PutSmear(100, 100, 1, 100, o, 0, 0, kSide, kSide); }, kSide + 100, kSide},
    // Over the picture just put, so that the rows it moves differ (the put is timed too).
    {"PutDisplace",
     [](int o) {
       engDraw::Put(100, 100, o, 0, 0, kSide, kSide);
       return engDraw::PutDisplace(100, 100, 0.6f, o, 0, 0, kSide, kSide);
     }},
    {"PutGlow", [](int o) { return engDraw::PutGlow(100, 100, 2, 2, 2, 0xFF, 1, o, 0, 0, kSide, kSide); }},
    {"PutWarp", [](int o) { return engDraw::PutWarp(100, 100, 12, 6, 1, 1.0f, 0.0f, o, 0, 0, kSide, kSide); }},
    {"PutPolarMap", [](int o) { return engDraw::PutPolarMap(100, 100, 7, 11, o); }},
    {"PutWave", [](int o) { engDraw::PutWave(100, 100, 12, 2, 90.0f, o, 0, 0, kSide, kSide, 1); return 1; }},
    {"PutWaveScroll",
     [](int o) { engDraw::PutWaveScroll(100, 100, 12, 2, 90.0f, 30.0f, o, 0, 0, kSide, kSide); return 1; }},
    {"PutWaveTile",
     [](int o) { engDraw::PutWaveTile(100, 300, 12, 2, 90.0f, 30.0f, o, 0, 0, kSide, kSide); return 1; }, 440, kSide},
    {"PutTiledScroll", [](int o) { engDraw::PutTiledScroll(30.0f, 20.0f, o, 0, 0, kSide, kSide); return 1; }, 440, 600},
};
// clang-format on

const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { Run(state, c); })->UseManualTime();
  }
  return true;
}();

}  // namespace

BENCHMARK(BM_Memcpy);
