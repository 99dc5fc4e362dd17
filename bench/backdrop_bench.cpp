// The scenery of a stage frame: every backdrop strip (8 x 5000 tiles) and the
// star field, with mostly transparent strip pictures as the generator makes.
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "engine/blits.h"
#include "engine/random.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"
#include "game/new_game_reset.h"
#include "game/stage_clock.h"

namespace {

// A picture with a sparse pattern: one opaque pixel in eight.
int SparsePicture(int width, int height) {
  int slot = engDraw::CreateObject(width, height, 1);
  plat::Surface* s = engDraw::ObjectSurface(slot);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s->pixels[y * s->pitch + x] = (x + y) % 8 == 0 ? 0x7BEF : 0;
  return slot;
}

class Scenery : public HeadlessDisplay {
 public:
  Scenery() {
    ImgBback1s = SparsePicture(440, 480);
    ImgBback2s = SparsePicture(440, 480);
    ImgBback3s = SparsePicture(440, 480);
    ImgBback6s = SparsePicture(640, 480);
    ImgBback8s = SparsePicture(440, 480);
    ImgMymy = SparsePicture(224, 80);
    ResetNewGame();
    SeedRand(1);
    for (StarRecord& s : StarField)
      s = {Rand() % 7, static_cast<float>(Rand() % 440), static_cast<float>(Rand() % 480), 0, 150};
    StageTimeline = 500;
    FrameSeconds = 0.016f;
  }
};

void AllLayersAndStars() {
  ScrollBackdropLayer8();
  ScrollBackdropLayer3();
  ScrollBackdropLayer1();
  ScrollBackdropLayer2();
  ScrollSwayBackdropA();
  ScrollSwayBackdropB();
  ScrollBackdropLayer6();
  ScrollSwayBackdropC();
  DrawStarField(80, 80);
}

void BM_AllBackdropLayersAndStars(benchmark::State& state) {
  Scenery scenery;
  if (!Draws(state, BackSurface, AllLayersAndStars)) return;
  for (auto _ : state) {
    AllLayersAndStars();
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
}
BENCHMARK(BM_AllBackdropLayersAndStars)->Unit(benchmark::kMicrosecond);

// What stage 1 draws: layer 8, the stars, layer 1.
void Stage1Scenery() {
  ScrollBackdropLayer8();
  DrawStarField(80, 80);
  ScrollBackdropLayer1();
}

void BM_Stage1Scenery(benchmark::State& state) {
  Scenery scenery;
  if (!Draws(state, BackSurface, Stage1Scenery)) return;
  for (auto _ : state) {
    Stage1Scenery();
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
}
BENCHMARK(BM_Stage1Scenery)->Unit(benchmark::kMicrosecond);

// Only the walk: every tile lies above the field, so only the stars are drawn.
void BM_AllLayersOffField(benchmark::State& state) {
  Scenery scenery;
  for (BackdropTileRecord* pool : {BackdropLayer1Tiles, BackdropLayer2Tiles, BackdropLayer3Tiles, SwayBackdropATiles,
                                   SwayBackdropBTiles, BackdropLayer6Tiles, SwayBackdropCTiles, BackdropLayer8Tiles})
    for (int i = 0; i < kBackdropTiles; ++i) pool[i].y -= 1e6f;
  FrameSeconds = 0;
  if (!Draws(state, BackSurface, AllLayersAndStars)) return;
  for (auto _ : state) {
    AllLayersAndStars();
    benchmark::DoNotOptimize(BackSurface->pixels);
  }
}
BENCHMARK(BM_AllLayersOffField)->Unit(benchmark::kMicrosecond);

}  // namespace
