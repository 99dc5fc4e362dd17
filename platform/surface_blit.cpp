#include "platform/surface_blit.h"

#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/cpu_lanes.h"
#include "platform/draw_log.h"

namespace plat {

namespace {

// Eight pixels at a time; GCC and Clang lower this to the target's SIMD.
typedef std::uint16_t Pixels8 __attribute__((vector_size(16)));

bool Inside(const Surface& s, int left, int top, int right, int bottom) {
  return left >= 0 && top >= 0 && left <= right && top <= bottom && right <= s.width && bottom <= s.height;
}

// The plain path: the row's pixels from x on that are not the key, eight a step.
void CopyRowKeyedFrom(int x, std::uint16_t* dst, const std::uint16_t* src, int n, std::uint16_t key) {
  Pixels8 keys = {key, key, key, key, key, key, key, key};
  for (; x + 8 <= n; x += 8) {
    Pixels8 s, d;
    std::memcpy(&s, src + x, sizeof s);
    Pixels8 keep = (Pixels8)(s == keys);  // all ones where the source is the key
    std::memcpy(&d, dst + x, sizeof d);
    d = (d & keep) | (s & ~keep);
    std::memcpy(dst + x, &d, sizeof d);
  }
  for (; x < n; ++x) {
    if (src[x] != key) dst[x] = src[x];
  }
}

}  // namespace
}  // namespace plat

#if defined(__x86_64__)
LANES_WIDE
namespace plat {
namespace {

// 32 pixels a step: only the pixels that are not the key are stored, so the
// destination is never read; the row's tail is one masked step.
void CopyRowKeyedWide(std::uint16_t* dst, const std::uint16_t* src, int n, std::uint16_t key) {
  CountLanePath(LanePlace::kKeyedRows, LanePath::kWide);
  const __m512i keys = _mm512_set1_epi16(static_cast<short>(key));
  int x = 0;
  for (; x + 32 <= n; x += 32) {
    __m512i s = _mm512_loadu_si512(src + x);
    _mm512_mask_storeu_epi16(dst + x, _mm512_cmpneq_epi16_mask(s, keys), s);
  }
  if (x < n) {
    const __mmask32 tail = static_cast<__mmask32>((1ull << (n - x)) - 1);
    __m512i s = _mm512_maskz_loadu_epi16(tail, src + x);
    _mm512_mask_storeu_epi16(dst + x, _mm512_mask_cmpneq_epi16_mask(tail, s, keys), s);
  }
}

}  // namespace
}  // namespace plat
LANES_END

LANES_AVX2
namespace plat {
namespace {

// 16 pixels a step, kept destination pixels blended back; returns how many
// pixels it did.
int CopyRowKeyedAvx2(std::uint16_t* dst, const std::uint16_t* src, int n, std::uint16_t key) {
  CountLanePath(LanePlace::kKeyedRows, LanePath::kAvx2);
  const __m256i keys = _mm256_set1_epi16(static_cast<short>(key));
  int x = 0;
  for (; x + 16 <= n; x += 16) {
    __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
    __m256i keep = _mm256_cmpeq_epi16(s, keys);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_blendv_epi8(s, d, keep));
  }
  return x;
}

}  // namespace
}  // namespace plat
LANES_END
#endif

namespace plat {
namespace {

// The lanes are asked once per blit, not per row: small pictures are mostly short rows.
void CopyRowKeyedWith(LanePath lanes, std::uint16_t* dst, const std::uint16_t* src, int n, std::uint16_t key) {
  int x = 0;
#if defined(__x86_64__)
  // Rows that overlap keep the eight-pixel order below: a wider step would
  // read pixels it had already written.
  const auto d0 = reinterpret_cast<std::uintptr_t>(dst), s0 = reinterpret_cast<std::uintptr_t>(src);
  const auto bytes = static_cast<std::uintptr_t>(n > 0 ? n : 0) * sizeof(std::uint16_t);
  if (lanes != LanePath::kPlain && n > 0 && (d0 + bytes <= s0 || s0 + bytes <= d0)) {
    if (lanes == LanePath::kWide) {
      CopyRowKeyedWide(dst, src, n, key);
      return;
    }
    x = CopyRowKeyedAvx2(dst, src, n, key);
  }
#else
  (void)lanes;
#endif
  CopyRowKeyedFrom(x, dst, src, n, key);
}

}  // namespace

void CopyRowKeyed(std::uint16_t* dst, const std::uint16_t* src, int n, std::uint16_t key) {
  CopyRowKeyedWith(LanePathInUse(), dst, src, n, key);
}

void FillRow(std::uint16_t* dst, int n, std::uint16_t value) {
  if (n <= 0) return;
  // Black, white and every colour whose two bytes match: a byte fill.
  if ((value & 0xFF) == (value >> 8)) {
    std::memset(dst, value & 0xFF, static_cast<size_t>(n) * sizeof(std::uint16_t));
    return;
  }
  int x = 0;
  Pixels8 fill = {value, value, value, value, value, value, value, value};
  for (; x + 8 <= n; x += 8) std::memcpy(dst + x, &fill, sizeof fill);
  for (; x < n; ++x) dst[x] = value;
}

namespace {

BlitResult CopyRect(Surface& to, int x, int y, const Surface& from, const SurfaceRect& src, bool keyed) {
  if (to.lost || from.lost) return BlitResult::Lost;
  int w = src.right - src.left;
  int h = src.bottom - src.top;
  if (!Inside(from, src.left, src.top, src.right, src.bottom)) return BlitResult::Refused;
  // Compared without forming x + w, which could overflow for wild positions.
  if (x < 0 || y < 0 || x > to.width - w || y > to.height - h) return BlitResult::Refused;
  if (w == 0 || h == 0) return BlitResult::Done;
  bool useKey = keyed && from.colorKey >= 0;
  std::uint16_t key = static_cast<std::uint16_t>(from.colorKey);
  const LanePath lanes = useKey ? LanePathInUse() : LanePath::kPlain;
  // A copy within one surface may overlap: go through a row buffer, in the
  // row order that never reads a row already written.
  bool same = &to == &from;
  std::vector<std::uint16_t> row(same ? w : 0);
  bool upward = same && y > src.top;
  for (int i = 0; i < h; ++i) {
    int j = upward ? h - 1 - i : i;
    const std::uint16_t* s = from.pixels + static_cast<long>(src.top + j) * from.pitch + src.left;
    std::uint16_t* d = to.pixels + static_cast<long>(y + j) * to.pitch + x;
    if (same) {
      std::memcpy(row.data(), s, w * sizeof(std::uint16_t));
      s = row.data();
    }
    if (useKey) {
      CopyRowKeyedWith(lanes, d, s, w, key);
    } else {
      std::memcpy(d, s, w * sizeof(std::uint16_t));
    }
  }
  return BlitResult::Done;
}

BlitResult FillRect(Surface& to, const SurfaceRect& rect, std::uint16_t value) {
  if (to.lost) return BlitResult::Lost;
  if (!Inside(to, rect.left, rect.top, rect.right, rect.bottom)) return BlitResult::Refused;
  for (int y = rect.top; y < rect.bottom; ++y) {
    FillRow(to.pixels + static_cast<long>(y) * to.pitch + rect.left, rect.right - rect.left, value);
  }
  return BlitResult::Done;
}

}  // namespace

BlitResult BltFast(Surface& to, int x, int y, const Surface& from, const SurfaceRect& src, bool keyed) {
  BlitResult result = CopyRect(to, x, y, from, src, keyed);
  if (detail::DrawLogOn()) detail::LogBlit(to, x, y, from, src, result);
  return result;
}

BlitResult ColorFill(Surface& to, const SurfaceRect& rect, std::uint16_t value) {
  BlitResult result = FillRect(to, rect, value);
  if (detail::DrawLogOn()) detail::LogFill(to, rect, result);
  return result;
}

void RestoreSurface(Surface& s) { s.lost = false; }

}  // namespace plat
