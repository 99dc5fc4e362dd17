#include <benchmark/benchmark.h>

#include "engine/caption.h"
#include "engine/font_list.h"
#include "engine/gdi_draw.h"
#include "engine/screen.h"
#include "platform/plat.h"

namespace {

// One credit line of the ending; it draws about ten of them a frame.
void BM_DrawCaption(benchmark::State& state) {
  plat::Init(plat::BackendKind::Headless);
  BackSurface = plat::CreateSurface(440, 600);
  InitFonts();
  for (auto _ : state) engDraw::DrawCaption(100, 180, "PROGRAM AND GRAPHICS  2026");
  ReleaseFonts();
  plat::DestroySurface(BackSurface);
  BackSurface = nullptr;
  plat::Quit();
}
BENCHMARK(BM_DrawCaption);

void BM_DrawLightningLine(benchmark::State& state) {
  BackSurface = plat::CreateSurface(440, 600);
  for (auto _ : state) engDraw::DrawLine(10, 590, 430, 20, 0xFFFF80, static_cast<int>(state.range(0)));
  plat::DestroySurface(BackSurface);
  BackSurface = nullptr;
}
BENCHMARK(BM_DrawLightningLine)->Arg(1)->Arg(3);

}  // namespace
