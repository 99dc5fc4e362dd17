#include "engine/effects/polar_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/pixel_gather.h"
#include "engine/object_table.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/cpu_lanes.h"
#include "platform/surface.h"

GAME_STATE PolarMapEntry PolarMapTable[kPolarMapCells] = {};
GAME_STATE int PolarMapColumns = 0;
GAME_STATE int PolarMapRows = 0;
GAME_STATE int PolarMapTextureWidth = 0;
GAME_STATE int PolarMapTextureHeight = 0;

namespace {

const double kPi = 3.14159265358979323846;

float Distance(int metric, float dx, float dy, float cx) {
  float ax = std::fabs(dx), ay = std::fabs(dy);
  switch (metric) {
    case 0:
      return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    case 1:
      return std::max(ax, ay);
    case 2:
      return (ax + ay) / 2.0f;
    case 3:
      return std::min(ax, ay);
    case 4:
      return ax;
    case 5:
      return ay;
    default:
      return cx;
  }
}

float Amplitude(int mode, double base, float dx, float dy) {
  float ax = std::fabs(dx), ay = std::fabs(dy);
  double a;
  switch (mode) {
    case 1:
      a = base / ((ay + 1.0f) / 10.0f);
      break;
    case 2:
      a = base / ((ax + 1.0f) / 10.0f);
      break;
    case 3:
      a = base / std::max(ax, ay);
      break;
    case 4:
      a = base / ((ax + ay) / 2.0f);
      break;
    case 5:
      a = base / std::min(ax, ay);
      break;
    default:
      a = base / 32.0;
      break;
  }
  return std::fabs(static_cast<float>(a));
}

// Into [0, size): not-a-number and infinite coordinates (the centre cell, a
// zero divisor) give 0.
int Wrap(double value, int size) {
  if (!std::isfinite(value)) return 0;
  long long v = TruncToInt(value);
  v %= size;
  if (v < 0) v += size;
  return static_cast<int>(v);
}

// A blit of the table: the texture, its wrap and the offsets. The table's
// coordinates are in [0, tw) x [0, th) and so are the offsets, so one
// subtraction wraps their sum (below 2^16, as both sides are below 2^15).
struct PolarBlit {
  const std::uint16_t* texels;
  int pitch, width, height;  // the picture: cells past it are left alone
  long long count;           // pixels in the picture's rows
  int tw, th, ou, ov;
};

void PolarCells(const PolarBlit& b, const PolarMapEntry* cells, std::uint16_t* out, int from, int to) {
  for (int j = from; j < to; ++j) {
    int tu = cells[j].u + b.ou, tv = cells[j].v + b.ov;
    tu -= tu >= b.tw ? b.tw : 0;
    tv -= tv >= b.th ? b.th : 0;
    if (tu < b.width && tv < b.height) out[j] = b.texels[static_cast<long>(tv) * b.pitch + tu];
  }
}

#if defined(__x86_64__)
// Lanes hold a cell as u in the low and v in the high 16 bits, as the table
// does, and these values as the same pairs. The wrap takes the unsigned
// minimum of t and t - size: below size, t - size wraps above t.
struct PolarPairs {
  int offset, wrap, inside, index;  // offsets, texture sides, picture sides, (1, pitch)
  explicit PolarPairs(const PolarBlit& b)
      : offset(Pair(b.ou, b.ov)), wrap(Pair(b.tw, b.th)), inside(Pair(b.width, b.height)), index(Pair(1, b.pitch)) {}
  static int Pair(int low, int high) {
    return static_cast<int>(static_cast<unsigned>(high) << 16 | static_cast<unsigned>(low));
  }
};

// The picture's sides and pitch are signed 16-bit halves, and the multiply-add
// of a texel (u, v), both below 2^15, by (1, pitch) sums in 32 bits.
static_assert(plat::kMaxSurfaceSide <= INT16_MAX, "a picture's sides and pitch fit the pairs' 16-bit halves");
static_assert(static_cast<long long>(INT16_MAX) * plat::kMaxSurfaceSide + INT16_MAX <= INT32_MAX,
              "a texel's offset fits the multiply-add's 32-bit sum");
#endif

}  // namespace

#if defined(__x86_64__)
LANES_AVX2
namespace {

// Eight cells at a time; gives the first column left for PolarCells.
int PolarLanes(const PolarBlit& b, const PolarPairs& pairs, const PolarMapEntry* cells, std::uint16_t* out, int from,
               int to) {
  CountLanePath(LanePlace::kPolarMap, LanePath::kAvx2);
  const __m256i offset = _mm256_set1_epi32(pairs.offset), wrap = _mm256_set1_epi32(pairs.wrap);
  const __m256i inside = _mm256_set1_epi32(pairs.inside), index = _mm256_set1_epi32(pairs.index);
  int j = from;
  for (; j + 8 <= to; j += 8) {
    __m256i t = _mm256_add_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + j)), offset);
    t = _mm256_min_epu16(t, _mm256_sub_epi16(t, wrap));
    // Both halves below the picture's sides: both differences negative.
    const __m256i d = _mm256_sub_epi16(t, inside);
    const __m256i keep = _mm256_srai_epi32(_mm256_and_si256(d, _mm256_slli_epi32(d, 16)), 31);
    const __m128i value = GatherPixels(b.texels, b.count, _mm256_madd_epi16(t, index), keep);
    const __m128i keep16 = _mm_packs_epi32(_mm256_castsi256_si128(keep), _mm256_extracti128_si256(keep, 1));
    __m128i* o = reinterpret_cast<__m128i*>(out + j);
    _mm_storeu_si128(o, _mm_blendv_epi8(_mm_loadu_si128(o), value, keep16));
  }
  return j;
}

}  // namespace
LANES_END

LANES_WIDE
namespace {

// Sixteen cells at a time, the last ones under a mask.
void PolarWide(const PolarBlit& b, const PolarPairs& pairs, const PolarMapEntry* cells, std::uint16_t* out, int from,
               int to) {
  CountLanePath(LanePlace::kPolarMap, LanePath::kWide);
  const __m512i offset = _mm512_set1_epi32(pairs.offset), wrap = _mm512_set1_epi32(pairs.wrap);
  const __m512i inside = _mm512_set1_epi32(pairs.inside), index = _mm512_set1_epi32(pairs.index);
#pragma GCC unroll 2
  for (int j = from; j < to; j += 16) {
    const __mmask16 lanes = to - j >= 16 ? __mmask16{0xFFFF} : static_cast<__mmask16>((1u << (to - j)) - 1);
    __m512i t = _mm512_add_epi16(_mm512_maskz_loadu_epi32(lanes, cells + j), offset);
    t = _mm512_min_epu16(t, _mm512_sub_epi16(t, wrap));
    const __m512i d = _mm512_sub_epi16(t, inside);
    const __mmask16 keep =
        _mm512_mask_cmplt_epi32_mask(lanes, _mm512_and_si512(d, _mm512_slli_epi32(d, 16)), _mm512_setzero_si512());
    const __m256i value = WideGatherPixels(b.texels, b.count, _mm512_madd_epi16(t, index), keep);
    _mm512_mask_storeu_epi16(out + j, keep, _mm512_zextsi256_si512(value));
  }
}

}  // namespace
LANES_END
#endif

namespace engDraw {

void MakePolarMap(int textureWidth, int textureHeight, int columns, int rows, int centreX, int centreY, int divisions,
                  int motion, int metric, int amplitudeMode) {
  bool fits = columns >= 0 && rows >= 0 && static_cast<long long>(columns) * rows <= kPolarMapCells &&
              textureWidth >= 1 && textureWidth <= 32767 && textureHeight >= 1 && textureHeight <= 32767;
  if (!fits) columns = rows = textureWidth = textureHeight = 0;
  PolarMapTextureWidth = textureWidth;
  PolarMapTextureHeight = textureHeight;
  PolarMapColumns = columns;
  PolarMapRows = rows;
  if (!fits) return;
  long long cx = centreX == -1 ? columns / 2 : centreX;
  long long cy = centreY == -1 ? rows / 2 : centreY;
  if (divisions == -1) divisions = 8;
  if (divisions < 2) divisions = 2;
  if (motion == 1) cy = rows;
  if (motion == 3) cx = columns;
  if (motion == 4) cx = 0;
  const double base = textureHeight / (2.0 * std::tan(kPi / divisions / 2.0));
  for (int i = 0; i < rows; ++i) {
    if (motion == 1) cy -= 1;
    if (motion == 2) cx = columns;
    if (motion == 3) cx = std::max(cx - 1, 0LL);
    if (motion == 4) cx = std::min(cx + 1, static_cast<long long>(columns));
    for (int j = 0; j < columns; ++j) {
      if (motion == 2) cx -= 1;
      float dx = static_cast<float>(j - cx), dy = static_cast<float>(i - cy);
      float d = Distance(metric, dx, dy, static_cast<float>(cx));
      float a = Amplitude(amplitudeMode, base, dx, dy);
      double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
      double r = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
      PolarMapEntry& e = PolarMapTable[static_cast<long>(i) * columns + j];
      e.u = static_cast<std::int16_t>(Wrap(angle * textureWidth / (2.0 * kPi), textureWidth));
      e.v = static_cast<std::int16_t>(Wrap(static_cast<double>((static_cast<float>(r) - d) * a / d), textureHeight));
    }
  }
}

int PutPolarMap(int x, int y, int du, int dv, int object) {
  plat::Surface* from = ObjectSurface(object);
  if (!Lockable(from) || !Lockable(BackSurface)) return 0;
  const int tw = PolarMapTextureWidth, th = PolarMapTextureHeight;
  if (tw < 1 || th < 1) return 1;
  // Offsets of any sign wrap like the table's own coordinates.
  const long long ou = (du % tw + static_cast<long long>(tw)) % tw, ov = (dv % th + static_cast<long long>(th)) % th;
  // The columns on the back surface, the same for every row.
  const int jBeg = static_cast<int>(std::clamp<long long>(-static_cast<long long>(x), 0, PolarMapColumns));
  const int jEnd =
      static_cast<int>(std::clamp<long long>(BackSurface->width - static_cast<long long>(x), jBeg, PolarMapColumns));
  // The lanes' 16-bit pairs hold the picture's sides and pitch (see PolarPairs).
  const PolarBlit b{from->pixels,
                    from->pitch,
                    from->width,
                    from->height,
                    static_cast<long long>(from->pitch) * from->height,
                    tw,
                    th,
                    static_cast<int>(ou),
                    static_cast<int>(ov)};
  if (jBeg == jEnd) return 1;
#if defined(__x86_64__)
  // The lanes gather from a picture of two pixels or more.
  const LanePath lanes = b.count >= 2 ? LanePathInUse() : LanePath::kPlain;
  const PolarPairs pairs(b);
#endif
  // Each row's cells from column jBeg on, drawn from the back surface's column x + jBeg on.
  const int n = jEnd - jBeg;
  for (int i = 0; i < PolarMapRows; ++i) {
    long long py = static_cast<long long>(y) + i;
    if (py < 0 || py >= BackSurface->height) continue;
    const PolarMapEntry* row = PolarMapTable + static_cast<long>(i) * PolarMapColumns + jBeg;
    std::uint16_t* out = &PixelAt(BackSurface, static_cast<long long>(x) + jBeg, py);
    int j = 0;
#if defined(__x86_64__)
    if (lanes == LanePath::kWide) {
      PolarWide(b, pairs, row, out, 0, n);
      continue;
    }
    if (lanes == LanePath::kAvx2) j = PolarLanes(b, pairs, row, out, 0, n);
#endif
    PolarCells(b, row, out, j, n);
  }
  return 1;
}

}  // namespace engDraw
