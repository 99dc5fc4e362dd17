// The box blur's row walks, written once for every lane set L of
// lane_sets.h: L::Words is a register of 16-bit lanes. blur.cpp includes
// this header once for each set (platform/each_lane_set.h); so no include
// guard.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/effects/blur_box.h"
#include "engine/effects/box_divisor.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/lane_sets.h"
#include "platform/cpu_lanes.h"

namespace {

template <class L>
struct BlurWalk {
  typedef typename L::Words Lanes;
  static constexpr int kWidth = sizeof(Lanes) / 2;
  static_assert(kWidth <= kBlurMostLanes, "the sums have room past the last column for a block");

  static LANE_INLINE Lanes Load(const std::uint16_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
  }

  static LANE_INLINE void Store(std::uint16_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }

  static LANE_INLINE Lanes Same(unsigned v) { return Lanes{} + static_cast<std::uint16_t>(v); }

  // The steps of BoxDivisor::operator() on every lane.
  static LANE_INLINE Lanes Divide(const BoxDivisor& d, Lanes x) {
    switch (d.kind) {
      case BoxDivisor::Kind::Shift:
        return x >> d.shift;
      case BoxDivisor::Kind::Multiply:
        return L::MulHigh(x, Same(d.m)) >> d.shift;
      case BoxDivisor::Kind::RoundUp:
        break;
    }
    const Lanes t = L::MulHigh(x, Same(d.m));
    return (t + ((x - t) >> 1)) >> d.shift;
  }

  // The column sums plus the channels of row `in`, less those of row `out`.
  template <bool kOut>
  static LANE_INLINE void MoveSums(const BlurBox& box, const std::uint16_t* in, const std::uint16_t* out) {
    // A copy the lanes' stores (memcpy, which may write anything) cannot
    // reach, so its fields stay in registers.
    const BlurBox b = box;
    const int w = b.f->w;
    int c = 0;
    for (; c + kWidth <= w; c += kWidth) {
      const Lanes p = Load(in + c);
      Lanes moved[3] = {p >> 11, (p >> 6) & 31, p & 31};
      if (kOut) {
        const Lanes q = Load(out + c);
        moved[0] -= q >> 11, moved[1] -= (q >> 6) & 31, moved[2] -= q & 31;
      }
      Store(b.sums[0] + c, Load(b.sums[0] + c) + moved[0]);
      Store(b.sums[1] + c, Load(b.sums[1] + c) + moved[1]);
      Store(b.sums[2] + c, Load(b.sums[2] + c) + moved[2]);
    }
    if (c == w) return;
    // The last part-block: columns past w only feed boxes that are never
    // used, so a whole block is read where the picture has the pixels, else
    // padded copies.
    std::uint16_t in8[kWidth] = {}, out8[kWidth] = {};
    const std::uint16_t* from = in + c;
    const std::uint16_t* less = kOut ? out + c : nullptr;
    if (b.sourceEnd - from < kWidth) {
      const std::size_t bytes = static_cast<std::size_t>(w - c) * sizeof(std::uint16_t);
      std::memcpy(in8, from, bytes);
      if (kOut) std::memcpy(out8, less, bytes);
      from = in8, less = out8;
    }
    const Lanes p = Load(from), q = kOut ? Load(less) : Lanes{};
    const Lanes moved[3] = {(p >> 11) - (q >> 11), ((p >> 6) & 31) - ((q >> 6) & 31), (p & 31) - (q & 31)};
    Store(b.sums[0] + c, Load(b.sums[0] + c) + moved[0]);
    Store(b.sums[1] + c, Load(b.sums[1] + c) + moved[1]);
    Store(b.sums[2] + c, Load(b.sums[2] + c) + moved[2]);
  }

  // One channel's box sums from column c on: kBoxW columns, or b.boxW when 0.
  template <int kBoxW>
  static LANE_INLINE Lanes BoxSum(const BlurBox& b, const std::uint16_t* column) {
    const int boxW = kBoxW > 0 ? kBoxW : b.boxW;
    Lanes sum = Load(column);
    if (kBoxW > 0) {
      for (int k = 1; k < boxW; ++k) sum += Load(column + k);
      return sum;
    }
    // Wider boxes eight columns a turn, each eight added as a tree, so that
    // the adds do not wait on each other.
    int k = 1;
    for (; k + 8 <= boxW; k += 8) {
      const std::uint16_t* p = column + k;
      sum += ((Load(p) + Load(p + 1)) + (Load(p + 2) + Load(p + 3))) +
             ((Load(p + 4) + Load(p + 5)) + (Load(p + 6) + Load(p + 7)));
    }
    for (; k < boxW; ++k) sum += Load(column + k);
    return sum;
  }

  // The blurred pixels of the boxes from column c on.
  template <int kBoxW>
  static LANE_INLINE Lanes Mean(const BlurBox& b, int c) {
    const Lanes red = Divide(b.divide, BoxSum<kBoxW>(b, b.sums[0] + c));
    const Lanes green = Divide(b.divide, BoxSum<kBoxW>(b, b.sums[1] + c));
    const Lanes blue = Divide(b.divide, BoxSum<kBoxW>(b, b.sums[2] + c));
    return red << 11 | green << 6 | blue;
  }

  // The means put where the source lanes are opaque.
  static LANE_INLINE void Put(const std::uint16_t* s8, std::uint16_t* d8, Lanes mean) {
    const Lanes s = Load(s8), d = Load(d8);
    const Lanes keep = (Lanes)(s == 0);
    Store(d8, (d & keep) | (mean & ~keep));
  }

  // Row r's means put where its source is opaque; past `moving` every column
  // takes the edge box's mean. A last part-block goes through a padded copy.
  template <int kBoxW>
  static void BlurRow(const BlurBox& box, int r) {
    const BlurBox b = box;  // as in MoveSums
    const EffectFrame& f = *b.f;
    const std::uint16_t* src = f.SrcRow(r);
    std::uint16_t* dst = f.DstRow(r);
    const int w = f.w;
    int c = 0;
    for (; c + kWidth <= b.moving; c += kWidth) Put(src + c, dst + c, Mean<kBoxW>(b, c));
    if (c == w) return;
    const Lanes edge = Same(Mean<kBoxW>(b, b.last)[0]);
    Lanes lane;
    for (int k = 0; k < kWidth; ++k) lane[k] = static_cast<std::uint16_t>(k);
    while (c < w) {
      // A last block ends at w, over columns already put if need be: they get
      // the same means again. Only a row narrower than a block is padded.
      if (c + kWidth > w && w >= kWidth) c = w - kWidth;
      const Lanes inside = (Lanes)(lane < Same(static_cast<unsigned>(std::max(b.moving - c, 0))));
      const Lanes mean = (Mean<kBoxW>(b, c) & inside) | (edge & ~inside);
      if (c + kWidth <= w) {
        Put(src + c, dst + c, mean);
        c += kWidth;
        continue;
      }
      std::uint16_t s8[kWidth] = {}, d8[kWidth] = {};
      const std::size_t bytes = static_cast<std::size_t>(w - c) * sizeof(std::uint16_t);
      std::memcpy(s8, src + c, bytes);
      std::memcpy(d8, dst + c, bytes);
      Put(s8, d8, mean);
      std::memcpy(dst + c, d8, bytes);
      return;
    }
  }

  template <int kBoxW>
  static void BlurRowsOf(const BlurBox& b) {
    const EffectFrame& f = *b.f;
    for (int r = 0; r < b.boxH; ++r) MoveSums<false>(b, f.SrcRow(r), nullptr);
    int top = 0;
    for (int r = 0; r < f.h; ++r) {
      const int boxTop = std::max(std::min(r, f.h - b.n), 0);
      if (boxTop != top) {
        // The box moved down one row: the new bottom row in, the old top row out.
        MoveSums<true>(b, f.SrcRow(boxTop + b.boxH - 1), f.SrcRow(top));
        top = boxTop;
      }
      BlurRow<kBoxW>(b, r);
    }
  }

  // Small boxes get their width unrolled. The walk's entry: its call is
  // counted on its set's path.
  static void Rows(const BlurBox& b) {
    CountLanePath(LanePlace::kBlur, L::kPath);
    switch (b.boxW) {
      case 2:
        return BlurRowsOf<2>(b);
      case 3:
        return BlurRowsOf<3>(b);
      case 4:
        return BlurRowsOf<4>(b);
      case 5:
        return BlurRowsOf<5>(b);
      default:
        return BlurRowsOf<0>(b);
    }
  }
};

}  // namespace
