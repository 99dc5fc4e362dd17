// The shared frame of the software effects that draw a picture rectangle onto
// the back surface: view clipping as the effects do it, the lock check, and a
// last cut to both surfaces so that no read or write ever leaves them.
#pragma once
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

struct EffectFrame {
  plat::Surface* src;
  plat::Surface* dst;
  int x, y;    // first visible destination pixel
  int sx, sy;  // the source pixel drawn there
  int w, h;    // visible columns and rows
  // Source width and height after the left and top cuts, before the right and
  // bottom ones (the warp scales by them).
  long long fullW, fullH;

  std::uint16_t* SrcRow(int r) const { return src->pixels + static_cast<long>(sy + r) * src->pitch + sx; }
  std::uint16_t* DstRow(int r) const { return dst->pixels + static_cast<long>(y + r) * dst->pitch + x; }
};

enum class FrameOpen {
  Ready,       // walk f.w x f.h pixels (either may be 0)
  Invisible,   // nothing inside the view: the effect returns 1 untouched
  LockFailed,  // a surface is missing or lost: the effect returns 0
};

// Right and bottom are cut with the unclipped position, then left and top.
// Without boundSourceX (Y) the visible part may run past the picture's right
// (bottom) edge: the caller then reads only columns (rows) it checks itself.
FrameOpen OpenEffectFrame(long long x, long long y, int object, long long sx1, long long sy1, long long sx2,
                          long long sy2, EffectFrame& f, bool boundSourceX = true, bool boundSourceY = true);

// The effect's result for a frame that is not Ready.
inline int FrameStatus(FrameOpen open) { return open == FrameOpen::LockFailed ? 0 : 1; }

// Whether the effects take their AVX2 paths: set at start-up from the
// machine; tests turn it off to check the baseline paths.
extern bool EffectsUseAvx2;
inline bool HasAvx2() { return EffectsUseAvx2; }

// A buffer kept from call to call, grown to the largest size asked.
template <class T>
T* Scratch(std::vector<T>& buffer, std::size_t size) {
  if (buffer.size() < size) buffer.resize(size);
  return buffer.data();
}

// Whether a surface can be "locked": present and not lost.
inline bool Lockable(const plat::Surface* s) { return s && !s->lost; }

inline int ClampInt(long long v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v); }

inline int ClampRange(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

inline bool InsideSurface(const plat::Surface* s, long long x, long long y) {
  return x >= 0 && y >= 0 && x < s->width && y < s->height;
}

inline std::uint16_t& PixelAt(plat::Surface* s, long long x, long long y) { return s->pixels[y * s->pitch + x]; }

// The 5-bit components put back at their places in a pixel.
std::uint16_t Pack5(unsigned red, unsigned green, unsigned blue);
