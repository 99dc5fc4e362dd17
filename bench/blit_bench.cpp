// Colour-keyed sprite blits: ours against SDL's on the same RGB565 sprites.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include "bench/bench_fixture.h"
#include "platform/surface.h"
#include "platform/surface_blit.h"

namespace {

// Times a colour-keyed copy of an oval sprite into a 440 x 600 RGB565 surface, once through
// plat::BltFast and once through SDL_BlitSurface, at sprite sizes 16 x 16, 60 x 60 and 440 x 480.
// Each benchmark first checks that a blit changes a destination pixel. Both then visit the same
// sequence of positions from Position, so the two loops copy the same work and their
// items-per-second compare directly.
constexpr int kDestWidth = 440, kDestHeight = 600;

// An oval sprite on a transparent (0) background, like the game's shots.
std::uint16_t SpritePixel(int x, int y, int w, int h) {
  // Doubled coordinates put the centre at (w/2, h/2) without fractions; the test is (dx/w)^2 +
  // (dy/h)^2 < 1 multiplied out, so for w = h = 16 the pixel (8, 8) is inside and (0, 8) gives
  // 256*256 < 256*256, outside.
  long dx = 2L * x - w, dy = 2L * y - h;
  bool inside = dx * dx * h * h + dy * dy * w * w < 1L * w * w * h * h;
  // Bit 15 keeps every opaque pixel non-zero, so none of them matches the colour key 0.
  return inside ? static_cast<std::uint16_t>(0x8000 | (x * 31 + y * 7)) : 0;
}

void FillSprite(std::uint16_t* pixels, int pitch, int w, int h) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels[y * pitch + x] = SpritePixel(x, y, w, h);
  }
}

// Positions cycle over the destination so that both copy the same work.
int Position(int i, int limit) { return (i * 37) % limit; }

void BM_OursKeyed(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  plat::Surface* dst = plat::CreateSurface(kDestWidth, kDestHeight);
  plat::Surface* src = plat::CreateSurface(w, h);
  FillSprite(src->pixels, src->pitch, w, h);
  src->colorKey = 0;
  if (!Draws(state, dst, [&] { plat::BltFast(*dst, 0, 0, *src, {0, 0, w, h}, true); })) {
    plat::DestroySurface(src);
    plat::DestroySurface(dst);
    return;
  }
  int i = 0;
  for (auto _ : state) {
    // The limit w - w + 1 positions keep the sprite wholly inside: for w = 440 it is 1, so x stays
    // 0 and only y varies.
    int x = Position(i, kDestWidth - w + 1), y = Position(i * 3, kDestHeight - h + 1);
    plat::BltFast(*dst, x, y, *src, {0, 0, w, h}, true);
    benchmark::DoNotOptimize(dst->pixels);
    ++i;
  }
  // Counts every pixel of the sprite rectangle, transparent ones too, so both figures are on the
  // same basis.
  state.SetItemsProcessed(state.iterations() * w * h);
  plat::DestroySurface(src);
  plat::DestroySurface(dst);
}

void BM_SdlKeyed(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kDestWidth, kDestHeight, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
  // SDL's pitch is in bytes; halving it gives the row length in 16-bit pixels.
  FillSprite(static_cast<std::uint16_t*>(src->pixels), src->pitch / 2, w, h);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  // The same check as ours, on SDL's surface: the first blit must change a pixel.
  auto* pixels = static_cast<std::uint16_t*>(dst->pixels);
  std::fill(pixels, pixels + dst->pitch / 2 * kDestHeight, std::uint16_t{0x0821});
  SDL_BlitSurface(src, nullptr, dst, nullptr);
  if (std::all_of(pixels, pixels + dst->pitch / 2 * kDestHeight, [](std::uint16_t p) { return p == 0x0821; })) {
    state.SkipWithError("the call drew nothing: a figure would time nothing");
  }
  int i = 0;
  for (auto _ : state) {
    SDL_Rect to{Position(i, kDestWidth - w + 1), Position(i * 3, kDestHeight - h + 1), w, h};
    SDL_BlitSurface(src, nullptr, dst, &to);
    benchmark::DoNotOptimize(dst->pixels);
    ++i;
  }
  state.SetItemsProcessed(state.iterations() * w * h);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

}  // namespace

BENCHMARK(BM_OursKeyed)->Args({16, 16})->Args({60, 60})->Args({440, 480});
BENCHMARK(BM_SdlKeyed)->Args({16, 16})->Args({60, 60})->Args({440, 480});
