// The software blends and rotated blits against a plain copy (memcpy) of the
// same pixels, on a 200 x 200 opaque picture drawn inside the field.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

#include "bench/bench_fixture.h"
#include "engine/blend_effects.h"
#include "engine/rotate.h"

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

void CopyRows(const plat::Surface* s) {
  for (int y = 0; y < kSide; ++y) {
    std::memcpy(BackSurface->pixels + (100 + y) * BackSurface->pitch + 100, s->pixels + y * s->pitch,
                kSide * sizeof(std::uint16_t));
  }
}

void BM_Memcpy(benchmark::State& state) {
  Picture picture;
  const plat::Surface* s = ObjectTable[picture.slot].surface;
  if (!Draws(state, BackSurface, [s] { CopyRows(s); })) return;
  for (auto _ : state) {
    CopyRows(s);
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void Run(benchmark::State& state, int (*op)(int)) {
  Picture picture;
  int slot = picture.slot;
  if (!Draws(state, BackSurface, [op, slot] { op(slot); })) return;
  for (auto _ : state) {
    benchmark::DoNotOptimize(op(slot));
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

struct Case {
  const char* name;
  int (*op)(int object);
};

// clang-format off
const Case kCases[] = {
    {"PutHalf", [](int o) { return engDraw::PutHalf(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutAlpha", [](int o) { return engDraw::PutAlpha(100, 100, 0.3f, o, 0, 0, kSide, kSide); }},
    {"PutCrossfade", [](int o) { return engDraw::PutCrossfade(100, 100, 12, o, 0, 0, kSide, kSide); }},
    {"PutAdd", [](int o) { return engDraw::PutAdd(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutSub", [](int o) { return engDraw::PutSub(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutGreyscale", [](int o) { return engDraw::PutGreyscale(100, 100, o, 0, 0, kSide, kSide); }},
    {"PutBlur3", [](int o) { return engDraw::PutBlur(100, 100, 3, o, 0, 0, kSide, kSide); }},
    {"PutRotate", [](int o) { return engDraw::PutRotate(100, 100, 100 + kSide, 100 + kSide, 30, o, 0, 0, kSide, kSide); }},
    {"PutRotateZoom",
     [](int o) { return engDraw::PutRotateZoom(100, 100, 300, 300, 30, 1.5f, o, 0, 0, kSide, kSide); }},
};
// clang-format on

const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark(c.name, [op = c.op](benchmark::State& state) { Run(state, op); });
  }
  return true;
}();

}  // namespace

BENCHMARK(BM_Memcpy);
