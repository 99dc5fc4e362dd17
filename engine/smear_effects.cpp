#include "engine/smear_effects.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/cpu_lanes.h"
#include "engine/effect_frame.h"
#include "engine/pixel_gather.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/surface_blit.h"

GAME_STATE int GlowNoiseIndex = 0;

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

struct Ray {
  int bit, rowSign, columnSign;  // rows move k + 1, columns k
};
const Ray kRays[8] = {{0x40, -1, 0}, {0x20, -1, -1}, {0x80, -1, 1}, {0x02, 1, 0},
                      {0x01, 1, -1}, {0x04, 1, 1},   {0x08, 0, -1}, {0x10, 0, 1}};

// Light at most 31 lasts at most 30 steps: the rays end within 30 rows and 29
// columns of their pixel.
constexpr int kGlowReach = 31;

// Runs of 16-bit light, three a pixel (red, green, blue). The sums a pixel
// gathers stay below 8 rays x 30 steps x 30, well inside 16 bits.
// One ray step gathered: the light `offset` values on, less `by`, not below 0.
struct Fade {
  int offset, by;
};

// to[i] gets the light of every fade.
void AddLightRun(std::uint16_t* to, const std::uint16_t* light, const Fade* fades, int count, int n) {
  for (int i = 0; i < n; ++i) {
    for (int o = 0; o < count; ++o) {
      const int v = light[i + fades[o].offset];
      to[i] = static_cast<std::uint16_t>(to[i] + (v > fades[o].by ? v - fades[o].by : 0));
    }
  }
}

#if defined(__x86_64__)
// kCount 0: as many as count says.
template <int kCount>
__attribute__((target("avx2"))) int AddLightBlocks(std::uint16_t* to, const std::uint16_t* light, const Fade* fades,
                                                   int count, int n) {
  if (kCount != 0) count = kCount;
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    __m256i* at = reinterpret_cast<__m256i*>(to + i);
    __m256i sum = _mm256_loadu_si256(at);
    for (int o = 0; o < count; ++o) {
      const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(light + i + fades[o].offset));
      sum = _mm256_add_epi16(sum, _mm256_subs_epu16(v, _mm256_set1_epi16(static_cast<short>(fades[o].by))));
    }
    _mm256_storeu_si256(at, sum);
  }
  return i;
}
__attribute__((target("avx2"))) void AddLightLanes(std::uint16_t* to, const std::uint16_t* light, const Fade* fades,
                                                   int count, int n) {
  const int i = count == 1   ? AddLightBlocks<1>(to, light, fades, count, n)
                : count == 2 ? AddLightBlocks<2>(to, light, fades, count, n)
                : count == 3 ? AddLightBlocks<3>(to, light, fades, count, n)
                             : AddLightBlocks<0>(to, light, fades, count, n);
  AddLightRun(to + i, light + i, fades, count, n - i);
}
#endif

int Blocks16(int n) { return (n + 15) & ~15; }

// Capped additions commute, so the light is summed first, a row of pictures
// at a time, and added to each pixel once at the end. A pixel drawing itself
// overwrites the light that came before it: its sum starts again there. That
// is everything from the rows above and from the right rays of its own row
// past their first step, which are therefore summed before the row draws. A
// pixel that got any light is packed again (green loses its low bit), one
// that got none keeps its value.
void Glow(const EffectFrame& f, const int shift[3], int rays, bool drawSelf) {
  auto add = AddLightRun;
#if defined(__x86_64__)
  if (HasAvx2()) add = AddLightLanes;
#endif
  const int n = 3 * f.w, pad = 6 * kGlowReach + 16;
  const long long stride = 3LL * (f.w + 2 * kGlowReach), size = stride * (f.h + 2LL * kGlowReach);
  static std::vector<std::uint16_t> buffer;
  std::uint16_t* sums = Scratch(buffer, static_cast<std::size_t>(size + n + 2LL * pad));
  // A row's light has dark margins: a row of targets k columns wider on each
  // side gathers from it shifted by up to k more, and runs are rounded up to
  // whole blocks of 16 (their last values add nothing).
  std::uint16_t* light = sums + size + pad;
  std::fill(sums, sums + size + n + 2LL * pad, std::uint16_t{0});
  // Which rays of a row of targets k steps on gather from which columns: one
  // above, one below, one on the row itself (the right ray's later steps apart).
  auto group = [rays](int up, int straight, int down, int k, Fade* fades) {
    int count = 0;
    if ((rays & straight) != 0) fades[count++] = {0, k + 1};
    if ((rays & up) != 0) fades[count++] = {3 * k, k + 1};
    if ((rays & down) != 0) fades[count++] = {-3 * k, k + 1};
    return count;
  };
  for (int r = 0; r < f.h; ++r) {
    const std::uint16_t* src = f.SrcRow(r);
    int most = 0;
    for (int c = 0; c < f.w; ++c) {
      const std::uint16_t p = src[c];
      if (p == 0) {
        light[3 * c] = light[3 * c + 1] = light[3 * c + 2] = 0;
        continue;
      }
      const int noise = NoiseTable[GlowNoiseIndex];
      GlowNoiseIndex = GlowNoiseIndex >= kNoiseEntries - 1 ? 0 : GlowNoiseIndex + 1;
      for (int ch = 0; ch < 3; ++ch) {
        const int l = std::max((ComponentTable[p][ch] >> shift[ch]) - noise, 0);
        light[3 * c + ch] = static_cast<std::uint16_t>(l);
        most = std::max(most, l);
      }
    }
    // Step k lights k + 1 rows and k columns away with the light less k + 1.
    const int steps = std::max(most - 1, 0);
    std::uint16_t* row = sums + (r + kGlowReach) * stride + 3 * kGlowReach;
    if ((rays & 0x10) != 0 && steps > 1) {
      Fade later[kGlowReach];
      for (int k = 1; k < steps; ++k) later[k - 1] = {-3 * k, k + 1};
      add(row, light, later, steps - 1, Blocks16(n + 3 * (steps - 1)));
    }
    if (drawSelf) {
      std::uint16_t* dst = f.DstRow(r);
      for (int c = 0; c < f.w; ++c) {
        if (src[c] == 0) continue;
        dst[c] = src[c];
        row[3 * c] = row[3 * c + 1] = row[3 * c + 2] = 0;
      }
    }
    for (int k = 0; k < steps; ++k) {
      // Targets k columns either side of the picture row.
      std::uint16_t* wide = row - 3 * k;
      const std::uint16_t* from = light - 3 * k;
      const int length = Blocks16(n + 6 * k);
      Fade fades[3];
      int count = group(0x20, 0x40, 0x80, k, fades);
      if (count > 0) add(wide - (k + 1) * stride, from, fades, count, length);
      count = group(0x01, 0x02, 0x04, k, fades);
      if (count > 0) add(wide + (k + 1) * stride, from, fades, count, length);
      count = group(0x08, k == 0 ? 0x10 : 0, 0, k, fades);
      if (count > 0) add(wide, from, fades, count, length);
    }
  }
  // Only what lies inside the view and the surface takes light.
  const long long left = std::max({0LL, static_cast<long long>(ViewRect.left), f.x - 1LL * kGlowReach});
  const long long rightEdge = std::min({static_cast<long long>(f.dst->width), static_cast<long long>(ViewRect.right),
                                        f.x + f.w + 1LL * kGlowReach});
  const long long top = std::max({0LL, static_cast<long long>(ViewRect.top), f.y - 1LL * kGlowReach});
  const long long bottom = std::min({static_cast<long long>(f.dst->height), static_cast<long long>(ViewRect.bottom),
                                     f.y + f.h + 1LL * kGlowReach});
  for (long long y = top; y < bottom; ++y) {
    const std::uint16_t* sum = sums + (y - f.y + kGlowReach) * stride + 3 * (kGlowReach - f.x);
    std::uint16_t* dst = &PixelAt(f.dst, 0, y);
    for (long long x = left; x < rightEdge; ++x) {
      const std::uint16_t* v = sum + 3 * x;
      if ((v[0] | v[1] | v[2]) == 0) continue;
      const std::uint8_t* c = ComponentTable[dst[x]];
      dst[x] = Pack5(static_cast<unsigned>(std::min(c[0] + v[0], 31)), static_cast<unsigned>(std::min(c[1] + v[1], 31)),
                     static_cast<unsigned>(std::min(c[2] + v[2], 31)));
    }
  }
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

int PutGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int rays, int drawSelf, int object, int sx1,
            int sy1, int sx2, int sy2) {
  // A shift of 5 or more already leaves nothing; below 0 it shifts nothing.
  const int shift[3] = {ClampRange(shiftRed, 0, 5), ClampRange(shiftGreen, 0, 5), ClampRange(shiftBlue, 0, 5)};
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2},
                 [&shift, rays, drawSelf](const EffectFrame& f) { Glow(f, shift, rays, drawSelf != 0); });
}

}  // namespace engDraw
