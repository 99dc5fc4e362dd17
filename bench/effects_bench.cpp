// The software blends and rotated blits against a plain copy (memcpy) of the
// same pixels, on a 200 x 200 opaque picture drawn inside the field.
#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>

#include "engine/blend_effects.h"
#include "engine/globals.h"
#include "engine/object_table.h"
#include "engine/rotate.h"
#include "engine/screen.h"
#include "platform/plat.h"

namespace {

constexpr int kSide = 200;

// The display and one picture, made once for every benchmark.
int Picture() {
  static int slot = 0;
  if (slot == 0) {
    plat::Init(plat::BackendKind::Headless);
    FullScreen = 0;
    engDraw::Screen(440, 600, 2);
    slot = engDraw::CreateObject(kSide, kSide, 1);
    plat::Surface* s = ObjectTable[slot].surface;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) s->pixels[y * s->pitch + x] = static_cast<std::uint16_t>(1 + x * 97 + y * 31);
    }
  }
  return slot;
}

void BM_Memcpy(benchmark::State& state) {
  int slot = Picture();
  const plat::Surface* s = ObjectTable[slot].surface;
  for (auto _ : state) {
    for (int y = 0; y < kSide; ++y) {
      std::memcpy(BackSurface->pixels + (100 + y) * BackSurface->pitch + 100, s->pixels + y * s->pitch,
                  kSide * sizeof(std::uint16_t));
    }
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}

void Run(benchmark::State& state, int (*op)(int)) {
  int slot = Picture();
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

const bool kRegistered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark(c.name, [op = c.op](benchmark::State& state) { Run(state, op); });
  }
  return true;
}();

}  // namespace

BENCHMARK(BM_Memcpy);
