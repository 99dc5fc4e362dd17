#include <algorithm>
#include <vector>

#include "engine/blend_effects.h"
#include "engine/effect_frame.h"
#include "engine/keyed_walk.h"

namespace {

// x / d for every x up to 31 d in 16-bit lanes, as (x * m >> 16) >> shift
// where such an m below 2^16 is exact for all of them, as a shift where d is
// a power of two, else one lane at a time.
class LaneDivisor {
 public:
  explicit LaneDivisor(unsigned d) : d_(d) {
    if ((d & (d - 1)) == 0) {
      while ((1u << shift_) < d) ++shift_;
      kind_ = Kind::Shift;
      return;
    }
    // The largest shift whose m fits; exact when 31 d x (m d - 2^(16 + shift)) < 2^(16 + shift).
    for (unsigned s = 16; s-- > 0;) {
      const unsigned long long scale = 1ULL << (16 + s), m = (scale + d - 1) / d;
      if (m >= 65536) continue;
      if (31ULL * d * (m * d - scale) < scale) kind_ = Kind::Multiply, m_ = static_cast<std::uint16_t>(m), shift_ = s;
      break;
    }
  }
  Lanes operator()(Lanes x) const {
    switch (kind_) {
      case Kind::Shift:
        return x >> shift_;
      case Kind::Multiply:
        return MultiplyHigh(x, Splat(m_)) >> shift_;
      case Kind::Lanewise:
        break;
    }
    for (int k = 0; k < kLanes; ++k) x[k] = static_cast<std::uint16_t>(x[k] / d_);
    return x;
  }

 private:
  static Lanes MultiplyHigh(Lanes a, Lanes b) {
#if defined(__SSE2__)
    return (Lanes)_mm_mulhi_epu16((__m128i)a, (__m128i)b);
#else
    for (int k = 0; k < kLanes; ++k) a[k] = static_cast<std::uint16_t>((static_cast<unsigned>(a[k]) * b[k]) >> 16);
    return a;
#endif
  }
  enum class Kind { Shift, Multiply, Lanewise };
  unsigned d_;
  Kind kind_ = Kind::Lanewise;
  unsigned shift_ = 0;
  std::uint16_t m_ = 0;
};

struct BlurKernel {
  const std::uint16_t* row;
  Lanes operator()(Lanes, Lanes, int c) const { return LoadLanes(row + c); }
};

// The n x n box from (c, r), moved back to end at the visible edge; a box
// larger than the visible part is cut to it and averaged over what it holds.
// Every box then holds the same count of pixels. Per channel, the sums of
// the box's rows down each column are kept from row to row (16-bit lanes
// hold 31 x 45 x 45); a whole row is blurred before it is walked.
class BlurRule {
 public:
  explicit BlurRule(int n) : n_(n) {}

  BlurKernel Row(const EffectFrame& f, int r) {
    const int w = f.w;
    if (r == 0) Start(f);
    int top = std::max(std::min(r, f.h - n_), 0);
    if (top != top_) {
      // The box moved down one row: the new bottom row in, the old top row out.
      AddRow(f.SrcRow(top + boxH_ - 1), w, false);
      AddRow(f.SrcRow(top_), w, true);
      top_ = top;
    }
    // Boxes from column c up to the last one that fits, then that last box again.
    const int moving = w >= n_ ? w - n_ + 1 : 0;
    for (int c = 0; c < moving; c += kLanes) StoreLanes(row_ + c, Mean(c));
    const int last = std::max(w - n_, 0);
    const std::uint16_t edge = Mean(last)[0];
    for (int c = moving; c < w + kLanes; ++c) row_[c] = edge;
    return BlurKernel{row_};
  }

 private:
  // The blurred pixels of the boxes from columns c to c + 7.
  Lanes Mean(int c) const {
    Lanes out[3];
    for (int ch = 0; ch < 3; ++ch) {
      const std::uint16_t* column = columnSum_ + ch * stride_ + c;
      Lanes sum = LoadLanes(column);
      for (int k = 1; k < boxW_; ++k) sum += LoadLanes(column + k);
      out[ch] = divide_(sum);
    }
    return out[0] << 11 | out[1] << 6 | out[2];
  }

  void Start(const EffectFrame& f) {
    boxW_ = std::min(n_, f.w);
    boxH_ = std::min(n_, f.h);
    divide_ = LaneDivisor(static_cast<unsigned>(boxW_ * boxH_));
    // Room for a whole box and whole lanes past the last column, kept at 0.
    stride_ = static_cast<std::size_t>(f.w) + static_cast<std::size_t>(n_) + 2 * kLanes;
    static std::vector<std::uint16_t> columns, row;
    columnSum_ = Scratch(columns, 3 * stride_);
    row_ = Scratch(row, stride_);
    std::fill(columnSum_, columnSum_ + 3 * stride_, std::uint16_t{0});
    for (int r = 0; r < boxH_; ++r) AddRow(f.SrcRow(r), f.w, false);
    top_ = 0;
  }

  void AddRow(const std::uint16_t* src, int w, bool out) {
    std::uint16_t* sums[3] = {columnSum_, columnSum_ + stride_, columnSum_ + 2 * stride_};
    int c = 0;
    for (; c + kLanes <= w; c += kLanes) {
      const Lanes p = LoadLanes(src + c);
      const Lanes parts[3] = {p >> 11, (p >> 6) & 31, p & 31};
      for (int ch = 0; ch < 3; ++ch) {
        Lanes sum = LoadLanes(sums[ch] + c);
        StoreLanes(sums[ch] + c, out ? sum - parts[ch] : sum + parts[ch]);
      }
    }
    for (; c < w; ++c) {
      const unsigned p = src[c], parts[3] = {p >> 11, (p >> 6) & 31, p & 31};
      for (int ch = 0; ch < 3; ++ch) {
        sums[ch][c] = static_cast<std::uint16_t>(out ? sums[ch][c] - parts[ch] : sums[ch][c] + parts[ch]);
      }
    }
  }

  int n_;
  int boxW_ = 0, boxH_ = 0, top_ = 0;
  LaneDivisor divide_{1};
  std::size_t stride_ = 0;
  std::uint16_t* columnSum_ = nullptr;
  std::uint16_t* row_ = nullptr;
};

constexpr int kBlurLimit = 45;

}  // namespace

namespace engDraw {

int PutBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  // Outside 1 to 45 the box is meaningless or too costly to sum: nothing drawn.
  if (n < 1 || n > kBlurLimit) return 1;
  EffectFrame f;
  const FrameOpen open = OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f);
  if (open != FrameOpen::Ready) return FrameStatus(open);
  BlurRule rule(n);
  KeyedWalk(f, rule);
  return 1;
}

}  // namespace engDraw
