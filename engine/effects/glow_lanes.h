// The glow's row walks over lanes of bytes and 16-bit words, written once for
// every lane set L of lane_sets.h. glow.cpp includes this header once for each
// set (platform/each_lane_set.h); so no include guard. The surfaces are RGB565
// (see SetPixelFormat).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/effects/lane_sets.h"
#include "engine/pixel_tables.h"
#include "platform/cpu_lanes.h"

namespace {

// One ray step's light gathered by a row of targets: a row of faded light,
// read from this byte on.
typedef const std::uint8_t* GlowTerm;

template <class L>
struct GlowWalk {
  typedef typename L::Bytes Bytes;
  typedef typename L::Words Words;  // as many bytes, of 16-bit lanes
  typedef typename L::Half Half;    // a byte for each of the words
  static constexpr int kWidth = sizeof(Bytes);
  static constexpr int kHalf = kWidth / 2;  // pixels in Words

  template <class V>
  static LANE_INLINE V LoadAs(const void* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  template <class V>
  static LANE_INLINE void StoreAs(void* p, V v) {
    std::memcpy(p, &v, sizeof v);
  }

  // The first n word lanes loaded, the others 0; or the first n lanes (of T)
  // stored. Nothing past them is touched.
  static LANE_INLINE Words LoadFirst(const std::uint16_t* from, int n) {
    if constexpr (L::kMaskedTails) {
      return L::LoadFirst(from, n);
    } else {
      std::uint16_t lanes[kHalf] = {};
      std::memcpy(lanes, from, static_cast<std::size_t>(n) * sizeof(std::uint16_t));
      return LoadAs<Words>(lanes);
    }
  }

  template <class V, class T>
  static LANE_INLINE void StoreFirst(T* to, V v, int n) {
    if constexpr (L::kMaskedTails) {
      L::StoreFirst(to, v, n);
    } else {
      T lanes[sizeof(V) / sizeof(T)];
      StoreAs(lanes, v);
      std::memcpy(to, lanes, static_cast<std::size_t>(n) * sizeof(T));
    }
  }

  // The noise of the opaque lanes among the first `count`, one entry each in
  // order from `at`, which moves on past them; the others get any.
  static LANE_INLINE Words Noise(std::uint32_t opaque, int count, int& at) {
    const std::uint32_t all = count == 32 ? ~0u : (1u << count) - 1;
    if (opaque == all && at + kHalf <= kNoiseEntries) {
      const Half n = LoadAs<Half>(NoiseTable + at);
      at = at + count == kNoiseEntries ? 0 : at + count;
      return L::Widen(n);
    }
    std::uint8_t n[kHalf] = {};
    for (std::uint32_t bits = opaque; bits != 0; bits &= bits - 1) {
      n[__builtin_ctz(bits)] = NoiseTable[at];
      at = at >= kNoiseEntries - 1 ? 0 : at + 1;
    }
    return L::Widen(LoadAs<Half>(n));
  }

  static LANE_INLINE Words Light(Words channel, int shift, Words noise) {
    const Words l = channel >> shift;
    return l > noise ? l - noise : Words{};
  }

  template <class V, class T>
  static LANE_INLINE void Store(T* to, V v, int n) {
    if (n == kHalf) return StoreAs(to, v);
    StoreFirst(to, v, n);
  }

  // The light of w pixels into the three planes (and, with `keep`, 0 where a
  // pixel is opaque, 255 elsewhere into its three planes); gives the most.
  // Light is at most 31 and the keep words 0 or 0xFFFF: Narrow keeps them.
  // The walks' entry (every picture row's light comes first): its calls are
  // counted on the set's path.
  static int LightRow(const std::uint16_t* src, int w, const int shift[3], std::uint8_t* const light[3],
                      std::uint8_t* const keep[3], int& noiseAt) {
    CountLanePath(LanePlace::kGlow, L::kPath);
    int at = noiseAt;
    Words most{};
    for (int c = 0; c < w; c += kHalf) {
      const int n = std::min(kHalf, w - c);
      const Words p = n == kHalf ? LoadAs<Words>(src + c) : LoadFirst(src + c, n);
      const std::uint32_t opaque = L::OpaqueBits(p);
      // A pixel of 0 has no light whatever its noise.
      const Words noise = opaque != 0 ? Noise(opaque, n, at) : Words{};
      const Words red = Light(p >> 11, shift[0], noise), green = Light((p >> 6) & 31, shift[1], noise),
                  blue = Light(p & 31, shift[2], noise);
      const Words top = red > green ? red : green;
      most = most > top ? most : top;
      most = most > blue ? most : blue;
      Store(light[0] + c, L::Narrow(red), n);
      Store(light[1] + c, L::Narrow(green), n);
      Store(light[2] + c, L::Narrow(blue), n);
      if (keep[0] != nullptr) {
        const Half k = L::Narrow((Words)(p == 0));
        Store(keep[0] + c, k, n);
        Store(keep[1] + c, k, n);
        Store(keep[2] + c, k, n);
      }
    }
    noiseAt = at;
    int top = 0;
    for (int i = 0; i < kHalf; ++i) top = std::max(top, static_cast<int>(most[i]));
    return top;
  }

  // `count` (a multiple of kWidth) bytes of light less `by`, not below 0.
  static void FadeRow(std::uint8_t* out, const std::uint8_t* light, int by, int count) {
    const Bytes fade = Bytes{} + static_cast<std::uint8_t>(by);
    for (int at = 0; at < count; at += kWidth) StoreAs(out + at, L::SubSat(LoadAs<Bytes>(light + at), fade));
  }

  // kGroup blocks of sums from `at`: the pre terms, cut by `keep` (unless
  // null), then the post terms.
  template <int kGroup>
  static LANE_INLINE void SumBlocks(std::uint8_t* out, int at, const GlowTerm* pre, int preCount,
                                    const std::uint8_t* keep, const GlowTerm* post, int postCount) {
    Bytes sum[kGroup] = {};
    auto add = [&sum, at](const GlowTerm from) {
#pragma GCC unroll 16
      for (int g = 0; g < kGroup; ++g) sum[g] = L::AddSat(sum[g], LoadAs<Bytes>(from + at + g * kWidth));
    };
    for (int i = 0; i < preCount; ++i) add(pre[i]);
    if (keep != nullptr) {
#pragma GCC unroll 16
      for (int g = 0; g < kGroup; ++g) sum[g] &= LoadAs<Bytes>(keep + at + g * kWidth);
    }
    for (int i = 0; i < postCount; ++i) add(post[i]);
#pragma GCC unroll 16
    for (int g = 0; g < kGroup; ++g) StoreAs(out + at + g * kWidth, sum[g]);
  }

  // SumBlocks for `blocks` blocks, at most kGroup.
  template <int kGroup>
  static LANE_INLINE void SumFew(int blocks, std::uint8_t* out, int at, const GlowTerm* pre, int preCount,
                                 const std::uint8_t* keep, const GlowTerm* post, int postCount) {
    if (blocks == kGroup) return SumBlocks<kGroup>(out, at, pre, preCount, keep, post, postCount);
    if constexpr (kGroup > 1) SumFew<kGroup - 1>(blocks, out, at, pre, preCount, keep, post, postCount);
  }

  // `count` (a multiple of kWidth) sums of a row of targets, as many blocks a
  // turn as there are registers for.
  static void SumRow(std::uint8_t* out, int count, const GlowTerm* pre, int preCount, const std::uint8_t* keep,
                     const GlowTerm* post, int postCount) {
    constexpr int kMost = kWidth == 64 ? 16 : 8;
    for (int at = 0; at < count; at += kMost * kWidth) {
      SumFew<kMost>(std::min(kMost, (count - at) / kWidth), out, at, pre, preCount, keep, post, postCount);
    }
  }

  static LANE_INLINE Words Up31(Words c, Words add) {
    const Words s = c + add;
    return s > 31 ? Words{} + 31 : s;
  }

  // The sums added to the pixels d, over the opaque ones of `drawn` first
  // when kDraw: a pixel that gets any is packed again, the others keep their value.
  template <bool kDraw>
  static LANE_INLINE Words AddPixels(Words d, Words drawn, Half red, Half green, Half blue) {
    if (kDraw) {
      const Words opaque = (Words)(drawn != 0);
      d = (drawn & opaque) | (d & ~opaque);
    }
    const Words r = L::Widen(red), g = L::Widen(green), b = L::Widen(blue);
    const Words lit = (Words)((r | g | b) != 0);
    const Words packed = Up31(d >> 11, r) << 11 | Up31((d >> 6) & 31, g) << 6 | Up31(d & 31, b);
    return (packed & lit) | (d & ~lit);
  }

  // Adds a row of sums (the red plane at `red`, the others `plane` bytes on,
  // readable a block past n) to n pixels; with `drawn` (as many pixels, 0
  // outside the picture), its opaque pixels are drawn over them first.
  template <bool kDraw>
  static LANE_INLINE void AddRun(std::uint16_t* dst, const std::uint8_t* red, int plane, int n,
                                 const std::uint16_t* drawn) {
    for (int x = 0; x < n; x += kHalf) {
      const int count = std::min(kHalf, n - x);
      const Words d = count == kHalf ? LoadAs<Words>(dst + x) : LoadFirst(dst + x, count);
      const Words p = kDraw ? LoadAs<Words>(drawn + x) : Words{};
      const std::uint8_t* r = red + x;
      Store(dst + x, AddPixels<kDraw>(d, p, LoadAs<Half>(r), LoadAs<Half>(r + plane), LoadAs<Half>(r + 2 * plane)),
            count);
    }
  }

  static void AddRow(std::uint16_t* dst, const std::uint8_t* red, int plane, int n, const std::uint16_t* drawn) {
    if (drawn != nullptr) return AddRun<true>(dst, red, plane, n, drawn);
    AddRun<false>(dst, red, plane, n, drawn);
  }
};

}  // namespace
