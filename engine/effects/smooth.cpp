// The smoothing blend: outline pixels averaged with the destination beside
// their transparent neighbours.
#include "engine/effects/blend_effects.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/effects/blend_walk.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/keyed_walk.h"
#include "engine/effects/wide_walk.h"
#include "engine/pixel_tables.h"
#include "platform/cpu_lanes.h"

namespace {

// Only outlines change, and rarely: lanes are tested for outlines together,
// and the few found are done one pixel at a time.
struct SmoothRule {
  const EffectFrame* f = nullptr;
  int r = 0;
  // The source rows above, at and below r (null past the frame).
  const std::uint16_t *up = nullptr, *here = nullptr, *down = nullptr;

  SmoothRule Row(const EffectFrame& frame, int row) const {
    return SmoothRule{&frame, row, row > 0 ? frame.SrcRow(row - 1) : nullptr, frame.SrcRow(row),
                      row < frame.h - 1 ? frame.SrcRow(row + 1) : nullptr};
  }
  std::uint16_t Pixel(int c, std::uint16_t s) const {
    const std::uint8_t* sc = ComponentTable[s];
    unsigned sum[3] = {sc[0], sc[1], sc[2]};
    unsigned count = 1;
    const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
    const bool present[4] = {c > 0, c<f->w - 1, r> 0, r < f->h - 1};
    for (int i = 0; i < 4; ++i) {
      if (!present[i] || f->SrcRow(r + dr[i])[c + dc[i]] != 0) continue;
      const std::uint8_t* n = ComponentTable[f->DstRow(r + dr[i])[c + dc[i]]];
      for (int ch = 0; ch < 3; ++ch) sum[ch] += n[ch];
      ++count;
    }
    if (count == 1) return s;
    return Pack5(sum[0] / count, sum[1] / count, sum[2] / count);
  }
  // Whether some opaque lane from column c, away from the row's ends, has a
  // transparent neighbour.
  bool InnerOutline(Lanes s, int c) const {
    const Lanes none = Splat(0);
    Lanes near = (Lanes)(LoadLanes(here + c - 1) == none) | (Lanes)(LoadLanes(here + c + 1) == none);
    if (up) near |= (Lanes)(LoadLanes(up + c) == none);
    if (down) near |= (Lanes)(LoadLanes(down + c) == none);
    return AnyLane(near & (Lanes)(s != none));
  }
  Lanes operator()(Lanes s, Lanes d, int c) const {
    if (c > 0 && c + kLanes < f->w && !InnerOutline(s, c)) return s;
    std::uint16_t source[kLanes], out[kLanes];
    StoreLanes(source, s);
    StoreLanes(out, d);
    for (int k = 0; k < kLanes; ++k) {
      if (source[k] != 0) out[k] = Pixel(c + k, source[k]);
    }
    return LoadLanes(out);
  }
};

}  // namespace

#if defined(__x86_64__)
LANES_WIDE
namespace {

struct WideSmooth {
  SmoothRule k;
  // The first n lanes.
  static __mmask32 Below(int n) { return n >= kWideLanes ? ~__mmask32{0} : n <= 0 ? 0 : (__mmask32{1} << n) - 1; }
  // The present lanes whose pixel from `at` on is transparent; the others are not read.
  LANE_INLINE static __mmask32 Transparent(__mmask32 present, const std::uint16_t* at) {
    const __m512i v = _mm512_maskz_loadu_epi16(present, at);
    return _mm512_mask_testn_epi16_mask(present, v, v);
  }
  LANE_INLINE __m512i operator()(__m512i s, __m512i, int c) const {
    // The lanes whose neighbour on each side lies inside the frame.
    const __mmask32 inside = Below(k.f->w - c);
    const __mmask32 left = c > 0 ? inside : inside & ~__mmask32{1}, right = Below(k.f->w - c - 1);
    // Lane 0's left neighbour at column 0 lies outside the frame: there the
    // row is read from its start, the lanes one on.
    __mmask32 near = (c > 0 ? Transparent(left, k.here + c - 1) : Transparent(left >> 1, k.here) << 1) |
                     Transparent(right, k.here + c + 1);
    if (k.up) near |= Transparent(inside, k.up + c);
    if (k.down) near |= Transparent(inside, k.down + c);
    __mmask32 outline = near & _mm512_test_epi16_mask(s, s);
    if (outline == 0) return s;
    alignas(64) std::uint16_t out[kWideLanes];
    _mm512_store_si512(out, s);
    for (; outline != 0; outline &= outline - 1) {
      const int lane = __builtin_ctz(outline);
      out[lane] = k.Pixel(c + lane, out[lane]);
    }
    return _mm512_load_si512(out);
  }
};
WideSmooth Wide(const SmoothRule& k) { return {k}; }

}  // namespace
LANES_END
#endif

namespace engDraw {

int PutSmooth(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SmoothRule{});
}

}  // namespace engDraw
