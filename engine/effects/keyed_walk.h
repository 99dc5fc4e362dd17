// Eight RGB565 pixels at a time for the software effects: the lane types, the
// channels of a lane, and the keyed walk that every blend is built on. GCC and
// Clang lower the vector types to the target's SIMD (SSE2 on any x86-64) and
// to plain code elsewhere. The surfaces are RGB565 (see SetPixelFormat).
#pragma once
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/effects/effect_frame.h"

namespace {

typedef std::uint16_t Lanes __attribute__((vector_size(16)));
typedef std::uint32_t Pairs __attribute__((vector_size(16)));  // two pixels per lane
typedef std::int32_t Ints __attribute__((vector_size(16)));
typedef float Floats __attribute__((vector_size(16)));

constexpr int kLanes = 8;

inline Lanes LoadLanes(const std::uint16_t* p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void StoreLanes(std::uint16_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

inline Lanes Splat(unsigned v) {
  std::uint16_t x = static_cast<std::uint16_t>(v);
  return Lanes{x, x, x, x, x, x, x, x};
}

// Unsigned sums and differences that stop at 65535 and 0.
inline Lanes AddSaturated(Lanes a, Lanes b) {
#if defined(__SSE2__)
  return (Lanes)_mm_adds_epu16((__m128i)a, (__m128i)b);
#else
  return a > (Lanes)~b ? Splat(0xFFFF) : a + b;
#endif
}

inline Lanes SubSaturated(Lanes a, Lanes b) {
#if defined(__SSE2__)
  return (Lanes)_mm_subs_epu16((__m128i)a, (__m128i)b);
#else
  return a > b ? a - b : Splat(0);
#endif
}

// Whether any lane is not 0.
inline bool AnyLane(Lanes m) {
#if defined(__SSE2__)
  return _mm_movemask_epi8(_mm_cmpeq_epi16((__m128i)m, _mm_setzero_si128())) != 0xFFFF;
#else
  for (int k = 0; k < kLanes; ++k) {
    if (m[k] != 0) return true;
  }
  return false;
#endif
}

// The 5-bit red, green (the 6-bit green's upper five bits) and blue, each at
// the top of its lane (bits 15 to 11), where saturating sums and differences
// clamp a channel to 0 and 31 by themselves.
struct Top5 {
  Lanes c[3];
};

inline Top5 SplitTop(Lanes p) {
  const Lanes top = Splat(0xF800);
  return {{p & top, (p << 5) & top, p << 11}};
}

// Bits below a channel's top five are ignored.
inline Lanes JoinTop(Lanes red, Lanes green, Lanes blue) {
  return (red & Splat(0xF800)) | ((green >> 5) & Splat(0x07C0)) | (blue >> 11);
}

// A rule whose kernel is the rule itself, the same on every row.
template <class Self>
struct SameEveryRow {
  Self Row(const EffectFrame&, int) const { return static_cast<const Self&>(*this); }
};

// Walks the frame's rows eight pixels at a time. rule.Row(f, r) prepares row r
// and gives its kernel, held by value so that its constants stay in
// registers; kernel(s, d, c) gives the new destination lanes for source lanes
// s over destination lanes d at column c. They are kept where the source is
// opaque (not 0). The last lanes of a row are walked through a padded copy
// whose extra sources are transparent.
template <class Rule>
void KeyedWalk(const EffectFrame& f, Rule& rule) {
  const Lanes transparent = Splat(0);
  const int w = f.w;
  for (int r = 0; r < f.h; ++r) {
    const auto kernel = rule.Row(f, r);
    const std::uint16_t* src = f.SrcRow(r);
    std::uint16_t* dst = f.DstRow(r);
    auto step = [&kernel, transparent](const std::uint16_t* s8, std::uint16_t* d8, int c) {
      Lanes s = LoadLanes(s8), d = LoadLanes(d8);
      Lanes keep = (Lanes)(s == transparent);
      StoreLanes(d8, (d & keep) | (kernel(s, d, c) & ~keep));
    };
    int c = 0;
    for (; c + kLanes <= w; c += kLanes) step(src + c, dst + c, c);
    if (c < w) {
      std::uint16_t s8[kLanes] = {}, d8[kLanes] = {};
      const std::size_t bytes = static_cast<std::size_t>(w - c) * sizeof(std::uint16_t);
      std::memcpy(s8, src + c, bytes);
      std::memcpy(d8, dst + c, bytes);
      step(s8, d8, c);
      std::memcpy(dst + c, d8, bytes);
    }
  }
}

}  // namespace
