#include "engine/smear_effects.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/convert.h"
#include "platform/cpu_lanes.h"
#include "engine/effect_frame.h"
#include "engine/pixel_gather.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/surface_blit.h"

namespace {

// The smear along one axis. Kinds 0 and 2 repeat the line n past it; kinds 1
// and 3 show it before it and then out to the surface's edge. Everything is
// written in (along, across) terms; `vertical` swaps them.
struct SmearAxis {
  const EffectFrame* f;
  bool vertical;
  int Along() const { return vertical ? f->h : f->w; }
  int Across() const { return vertical ? f->w : f->h; }
  std::uint16_t Src(int along, int across) const {
    return vertical ? f->SrcRow(along)[across] : f->SrcRow(across)[along];
  }
  std::uint16_t& Dst(int along, int across) const {
    return vertical ? f->DstRow(along)[across] : f->DstRow(across)[along];
  }
};

void Smear(const EffectFrame& f, int kind, int n) {
  SmearAxis a{&f, kind >= 2};
  const bool forward = kind == 0 || kind == 2;
  const int along = a.Along(), across = a.Across();
  if (along == 0 || across == 0) return;
  // The repeated line must be a visible one, inside the picture.
  int inPicture = a.vertical ? f.src->height - f.sy : f.src->width - f.sx;
  n = std::min({n, along - 1, inPicture - 1});
  if (n < 0) return;
  if (!forward && !a.vertical) {
    // Out to the surface's edge before the picture, black included.
    for (int t = 0; t < across; ++t) plat::FillRow(&PixelAt(f.dst, 0, f.y + t), f.x, a.Src(n, t));
  }
  if (!forward && a.vertical) {
    for (long long b = 0; b < f.y; ++b) std::copy(f.SrcRow(n), f.SrcRow(n) + across, &PixelAt(f.dst, f.x, b));
  }
  // Forward kinds repeat line n past it, the others before it; the source's
  // black stays transparent. Whole rows at a time either way.
  if (a.vertical) {
    for (int i = 0; i < along; ++i) {
      bool repeated = forward ? i > n : i < n;
      plat::CopyRowKeyed(f.DstRow(i), f.SrcRow(repeated ? n : i), across, 0);
    }
    return;
  }
  for (int t = 0; t < across; ++t) {
    const std::uint16_t* src = f.SrcRow(t);
    std::uint16_t* dst = f.DstRow(t);
    const std::uint16_t p = src[n];
    const int copyFrom = forward ? 0 : n, copyEnd = forward ? n + 1 : along;
    const int fillFrom = forward ? n + 1 : 0, fillEnd = forward ? along : n;
    plat::CopyRowKeyed(dst + copyFrom, src + copyFrom, copyEnd - copyFrom, 0);
    if (p != 0) plat::FillRow(dst + fillFrom, fillEnd - fillFrom, p);
  }
}

// Rows below the current one are still untouched when it reads them, and a
// row reads only its own columns: in place, row by row, is exact.
void DisplacePixels(const EffectFrame& f, int r, int from, int to, int k) {
  const std::uint16_t* src = f.SrcRow(r);
  std::uint16_t* dst = f.DstRow(r);
  const long long pitch = f.dst->pitch, below = f.h - r;
  for (int c = from; c < to; ++c) {
    const std::uint16_t p = src[c];
    long long d = static_cast<long long>(p >> 11) - k;
    d = d >= 0 && d < below ? d : 0;
    const std::uint16_t moved = dst[d * pitch + c];
    dst[c] = p != 0 ? moved : dst[c];
  }
}

#if defined(__x86_64__)
// Eight columns at a time: the rows to read per lane, gathered. Gives the
// columns done, the same on every row; the rest of each row is left to
// DisplacePixels afterwards (it reads and writes only those columns), so
// that no plain code runs inside this one.
__attribute__((target("avx2"))) int DisplaceLanes(const EffectFrame& f, int k) {
  const std::uint16_t* surface = f.dst->pixels;
  const int pitch = f.dst->pitch;
  const long long count = static_cast<long long>(pitch) * f.dst->height;
  // Beyond 31 up or 2^16 down every lane reads its own pixel either way.
  const __m256i kk = _mm256_set1_epi32(ClampRange(k, -65536, 65536));
  const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), all = _mm256_set1_epi32(-1);
  const int blocks = f.w - f.w % 8;
  for (int r = 0; r < f.h; ++r) {
    const std::uint16_t* src = f.SrcRow(r);
    std::uint16_t* dst = f.DstRow(r);
    const __m256i below = _mm256_set1_epi32(f.h - r);
    const int rowAt = (f.y + r) * pitch + f.x;
    for (int c = 0; c < blocks; c += 8) {
      const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + c));
      const __m256i d = _mm256_sub_epi32(_mm256_srli_epi32(_mm256_cvtepu16_epi32(s), 11), kk);
      const __m256i valid =
          _mm256_and_si256(_mm256_cmpgt_epi32(d, _mm256_set1_epi32(-1)), _mm256_cmpgt_epi32(below, d));
      const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_and_si256(d, valid), _mm256_set1_epi32(pitch)),
                                          _mm256_add_epi32(_mm256_set1_epi32(rowAt + c), lane));
      KeyedStore(dst + c, GatherPixels(surface, count, at, all), s);
    }
  }
  return blocks;
}
#endif

void Displace(const EffectFrame& f, int k) {
  int done = 0;
#if defined(__x86_64__)
  if (HasAvx2() && static_cast<long long>(f.dst->pitch) * f.dst->height >= 2) done = DisplaceLanes(f, k);
#endif
  for (int r = 0; r < f.h; ++r) DisplacePixels(f, r, done, f.w, k);
}

}  // namespace

namespace engDraw {

int PutSmear(int x, int y, int kind, std::uint16_t n, int object, int sx1, int sy1, int sx2, int sy2) {
  // Kinds 0 and 2 run to the screen's edge whatever sx2 or sy2 says.
  if (kind == 0) sx2 = ClampInt(static_cast<long long>(ScreenWidth) - sx1);
  if (kind == 2) sy2 = ClampInt(static_cast<long long>(ScreenHeight) - sy1);
  // The forward kinds read only up to line n, so their length is not bound by the picture.
  return OnFrame(
      {x, y, object, sx1, sy1, sx2, sy2},
      [kind, n](const EffectFrame& f) {
        if (kind >= 0 && kind <= 3) Smear(f, kind, n);
      },
      kind != 0, kind != 2);
}

int PutDisplace(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2) {
  const int k = TruncToInt(31.0f - level * 31.0f);
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2}, [k](const EffectFrame& f) { Displace(f, k); });
}

}  // namespace engDraw
