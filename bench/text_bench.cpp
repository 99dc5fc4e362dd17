/*
 * Times one ending caption line and a long diagonal line of width 1 and 3, each after proving it
 * changes the back surface.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_fixture.h"
#include "engine/caption.h"
#include "engine/font_list.h"
#include "engine/gdi_draw.h"

namespace {

// One credit line of the ending; it draws about ten of them a frame.
void BM_DrawCaption(benchmark::State& state) {
  HeadlessDisplay display;
  InitFonts();
  auto draw = [] { engDraw::DrawCaption(100, 180, "PROGRAM AND GRAPHICS  2026"); };
  // An if rather than an early return, so ReleaseFonts still runs when the check fails.
  if (Draws(state, BackSurface, draw)) {
    for (auto _ : state) draw();
  }
  ReleaseFonts();
}
BENCHMARK(BM_DrawCaption);

void BM_DrawLightningLine(benchmark::State& state) {
  HeadlessDisplay display;
  int width = static_cast<int>(state.range(0));
  auto draw = [width] { engDraw::DrawLine(10, 590, 430, 20, 0xFFFF80, width); };
  if (!Draws(state, BackSurface, draw)) return;
  for (auto _ : state) draw();
}
BENCHMARK(BM_DrawLightningLine)->Arg(1)->Arg(3);

}  // namespace
