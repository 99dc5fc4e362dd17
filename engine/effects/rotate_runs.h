// What the rotated blits' three walks share: rotate.cpp (clipping, the tables
// and the plain walk, one pixel at a time), rotate_avx2.cpp (eight lanes) and
// rotate_wide.cpp (sixteen lanes, and the tables sixteen entries at a time).
// A run is the drawn part of a row; each of its pixels adds an axis table's
// entry for U and one for V, found by walking q = floor(U / 360) and its
// remainder r along the run.
#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/convert.h"
#include "engine/pixel_tables.h"
#include "platform/surface.h"

// What sets the five rotated blits apart.
struct RotateMode {
  bool repeat;        // the source tiles the rectangle instead of ending
  bool zoomed;        // source coordinates are divided by the zoom factors
  bool centreZoomed;  // the centring offset uses the zoomed source width
  float zoomX, zoomXStep, zoomY, zoomYStep;
  bool recolour;
  float scale[3];
};

// An offset that marks a coordinate outside the picture: with any real
// offset (below kMaxSurfaceSide^2, 2^28) added, the sum stays negative, and
// two of them make INT32_MIN.
constexpr std::int32_t kOutside = -(1 << 30);
static_assert(static_cast<long long>(plat::kMaxSurfaceSide) * plat::kMaxSurfaceSide <= -kOutside,
              "kOutside plus a pixel's offset stays negative");

// An axis's source coordinate for each integer coordinate n = trunc(U / 360)
// less the centring offset, over the n a call (or a row, when the zoom
// changes from row to row) can reach: a pixel offset into the picture, ready
// to add (below 2^28: see kOutside), or kOutside.
// Without repeat the n that land inside the picture form one interval, as
// the map is monotone in n.
// The walks move q = floor(U / 360) and the remainder r, and trunc(U / 360)
// is q, or q + 1 where U < 0 and r != 0. So the entries are kept by q twice:
// `whole`[k] for r = 0, `part`[k] for r != 0 (k = q - qLo). A walk then goes
// on the same way on both sides of U = 0.
struct AxisTable {
  static constexpr int kRoom = 32;
  long long lo = 0, hi = -1;            // the n covered
  long long validLo = 0, validHi = -1;  // the n inside the picture
  long long base = 0;                   // the picture's first row or column
  long long centre = 0;
  long long qLo = 0;  // lo + centre - 1, the q of k = 0; k runs to hi - lo + 1
  std::int32_t *whole = nullptr, *part = nullptr;

  // Room on either side of both, marked outside, for the lanes' windows: a
  // block's first lane lies within the q covered, and its window reaches 15
  // entries on from there, or back.
  void Build(std::vector<std::int32_t>& storage, long long nLo, long long nHi, long long centreOffset, int size,
             const RotateMode& mode, float zoom, long long first, long long rowStride);
  // n's entry, widening the valid n to take it in.
  std::int32_t Entry(long long n, int size, const RotateMode& mode, float zoom, long long rowStride);
};

// floor(U / 360) as q and U - 360 q as r for U = u, u + step, u + 2 step...,
// moved one step at a time without a division. The first quotients come from
// a multiply by 1 / 360, off by less than one for any |U| below 2^52 (those
// here stay below 2^43), and a correction.
struct QuotientWalk {
  long long q, qStep;
  int r, rStep;
  QuotientWalk(long long u, long long step) {
    Split(u, q, r);
    Split(step, qStep, rStep);
  }
  static void Split(long long u, long long& q, int& r) {
    q = static_cast<long long>(static_cast<double>(u) * (1.0 / 360.0)) - (u < 0);
    long long rest = u - 360 * q;
    const bool over = rest >= 360;
    q += over, rest -= over ? 360 : 0;
    const bool under = rest < 0;
    q -= under, rest += under ? 360 : 0;
    r = static_cast<int>(rest);
  }
  void Next() {
    r += rStep;
    const int carry = r >= 360;
    r -= 360 * carry;
    q += qStep + carry;
  }
};

// Where the lanes of a block start against its first: lane k of `lanes`
// (a step apart) lies q[k] on with remainder r[k], k x step = 360 q[k] + r[k].
inline void LaneStarts(long long step, int lanes, std::int32_t* q, std::int32_t* r) {
  for (int k = 0; k < lanes; ++k) {
    const QuotientWalk w(k * step, 0);
    q[k] = static_cast<std::int32_t>(w.q), r[k] = w.r;
  }
}

// Per-channel colour scales as 16-bit patterns: not clamped, so a channel
// lifted past 31 carries into its neighbour as the scaled sum always did.
struct RecolourTable {
  std::uint16_t part[3][32];
  std::int32_t wide[3][32];  // the same, for the lanes' gathers
  explicit RecolourTable(const float scale[3]) {
    const unsigned shift[3] = {RedShift5, GreenShift5, BlueShift5};
    for (int ch = 0; ch < 3; ++ch) {
      for (int c = 0; c < 32; ++c) {
        part[ch][c] = static_cast<std::uint16_t>(static_cast<std::uint32_t>(TruncToInt(c * scale[ch])) << shift[ch]);
        wide[ch][c] = part[ch][c];
      }
    }
  }
  std::uint16_t operator()(std::uint16_t p) const {
    const std::uint8_t* c = ComponentTable[p];
    return part[0][c[0]] | part[1][c[1]] | part[2][c[2]];
  }
};

// One axis over a run of a row.
struct RunAxis {
  const AxisTable* table;
  QuotientWalk walk;  // of U from the run's first pixel, q less the table's qLo
  long long step;
  bool negative;  // U < 0 somewhere in the run: elsewhere `part` is `whole`
};

// The drawn part of a row, drawn with others in a batch.
struct Run {
  std::uint16_t* out;  // its first pixel
  long long length;
  RunAxis u, v;
  // Which of the four walks of a lane path draws it: by the axes with U < 0,
  // as {neither, V, U, both}.
  int Walk() const { return 2 * u.negative + v.negative; }
};

// The pixels a batch of runs reads and how their axes step along a row.
struct RunSource {
  const std::uint16_t* pixels;
  long long count;  // the picture's pixels: two or more for the lane walks
  long long stepU, stepV;
  const RecolourTable* recolour;  // null: the pixels as they are
};

#if defined(__x86_64__)
// A batch of runs eight pixels at a time (rotate_avx2.cpp), where HasAvx2()
// says yes.
void DrawRunsAvx2(const RunSource& source, const std::vector<Run>& runs);
// Sixteen at a time (rotate_wide.cpp), where HasWideLanes() says yes too.
void DrawRunsWide(const RunSource& source, const std::vector<Run>& runs);
// Both tables of an axis sixteen entries at a time, as Entry makes them, for
// n within 32 bits (rotate_wide.cpp).
void FillTableWide(AxisTable& t, int size, const RotateMode& mode, float zoom, long long rowStride);
#endif
