/*
 * Draws a rectangle of an object's picture onto the back surface stretched, mirrored, with skipped
 * or jittered lines, or wrapped round a turning drum. When StretchAvailable is set, stretching is
 * a nearest-pixel loop over both surfaces; otherwise GDI stretches into object 0's surface, which
 * is then put with the ordinary blits. The line effects call Put or PutOpaque once per source
 * line, and each line keeps its offset from sy1. PutSquash reads the shared SquashPhase for the
 * current frame and then advances it.
 */
#include "engine/effects/stretch_blits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/blits.h"
#include "engine/convert.h"
#include "engine/effects/effect_frame.h"
#include "engine/effects/line_span.h"
#include "engine/frame_pacer.h"
#include "engine/object_table.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/gdi.h"

// Drum phase in source lines, wrapped once per call by the rectangle's height. It persists between
// calls, so the drum keeps turning from frame to frame.
GAME_STATE float SquashPhase = 0.0f;

namespace {

// Right and bottom are exclusive, so a rectangle ending exactly at the surface's edge passes.
bool Inside(const plat::Surface* s, long long left, long long top, long long right, long long bottom) {
  return left >= 0 && top >= 0 && right <= s->width && bottom <= s->height;
}

// The display's stretching blit: nearest source pixel, not clipped to the
// view; a rectangle off either surface is refused whole.
void HardwareStretch(bool keyed, int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height) {
  plat::Surface* from = engDraw::ObjectSurface(object);
  if (!from || !BackSurface) return;
  // A lost surface is restored, and this draw is dropped rather than retried.
  if (from->lost || BackSurface->lost) {
    engDraw::RestoreSurfaces();
    return;
  }
  // The widths are long long, so sx2 - sx1 cannot overflow int.
  long long sw = static_cast<long long>(sx2) - sx1, sh = static_cast<long long>(sy2) - sy1;
  if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return;
  if (!Inside(from, sx1, sy1, sx2, sy2) ||
      !Inside(BackSurface, x, y, static_cast<long long>(x) + width, static_cast<long long>(y) + height)) {
    // Nothing of a partly outside rectangle is drawn; the refusal is only counted.
    ++RefusedBlitCount;
    return;
  }
  // A negative colorKey means the picture has no key, so even keyed calls copy every pixel.
  bool useKey = keyed && from->colorKey >= 0;
  std::uint16_t key = static_cast<std::uint16_t>(from->colorKey);
  for (int j = 0; j < height; ++j) {
    // Row j takes source row sy1 + j * sh / height. With sh 10 and height 20, j = 3 reads row sy1
    // + 1, so each source row fills two destination rows.
    const std::uint16_t* src = from->pixels + (sy1 + j * sh / height) * from->pitch + sx1;
    std::uint16_t* dst = &PixelAt(BackSurface, x, static_cast<long long>(y) + j);
    for (int i = 0; i < width; ++i) {
      std::uint16_t p = src[i * sw / width];
      if (!useKey || p != key) dst[i] = p;
    }
  }
}

// Without display stretching: GDI stretches into the work buffer, which is
// then put with the ordinary clipped blit (keyed by the buffer's black).
void GdiStretch(bool keyed, int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height) {
  plat::Surface* from = engDraw::ObjectSurface(object);
  plat::Surface* buffer = engDraw::ObjectSurface(0);
  if (!from || !buffer) return;
  plat::Dc to = plat::GetDC(buffer);
  plat::Dc source = plat::GetDC(from);
  // The stretch lands at the buffer's top-left corner, which the Put below reads as its source
  // rectangle (0, 0, width, height).
  plat::StretchBlt(to, 0, 0, width, height, source, sx1, sy1, sx2 - sx1, sy2 - sy1);
  if (keyed) {
    engDraw::Put(x, y, 0, 0, 0, width, height);
  } else {
    engDraw::PutOpaque(x, y, 0, 0, 0, width, height);
  }
}

void Stretch(bool keyed, int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height) {
  if (StretchAvailable) {
    HardwareStretch(keyed, x, y, object, sx1, sy1, sx2, sy2, width, height);
  } else {
    GdiStretch(keyed, x, y, object, sx1, sy1, sx2, sy2, width, height);
  }
}

// One source line L at its own place below (x, y).
void PutLine(int x, int y, int object, int sx1, int sy1, int sx2, int line) {
  engDraw::Put(x, ClampInt(static_cast<long long>(y) + line - sy1), object, sx1, line, sx2, line + 1);
}

}  // namespace

namespace engDraw {

void PutStretched(int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height) {
  Stretch(true, x, y, object, sx1, sy1, sx2, sy2, width, height);
}

void PutStretchedOpaque(int x, int y, int object, int sx1, int sy1, int sx2, int sy2, int width, int height) {
  Stretch(false, x, y, object, sx1, sy1, sx2, sy2, width, height);
}

int PutMirror(int x, int y, int kind, int object, int sx1, int sy1, int sx2, int sy2) {
  long long w = static_cast<long long>(sx2) - sx1, h = static_cast<long long>(sy2) - sy1;
  // Width and height are first cut at the view's right and bottom, and i0 and j0 skip columns and
  // rows left of or above the view. Nothing visible returns 1 before any lock is tried.
  if (x + w > ViewRect.right) w = static_cast<long long>(ViewRect.right) - x;
  if (y + h > ViewRect.bottom) h = static_cast<long long>(ViewRect.bottom) - y;
  long long i0 = x < ViewRect.left ? static_cast<long long>(ViewRect.left) - x : 0;
  long long j0 = y < ViewRect.top ? static_cast<long long>(ViewRect.top) - y : 0;
  if (w - i0 < 0 || h - j0 < 0) return 1;
  plat::Surface* from = ObjectSurface(object);
  if (!Lockable(from) || !Lockable(BackSurface)) return 0;
  // An unknown kind still returns 1, but only after both surfaces proved lockable.
  if (kind < 0 || kind > 3) return 1;
  // Only columns and rows on the back surface are walked.
  i0 = std::max(i0, -static_cast<long long>(x));
  j0 = std::max(j0, -static_cast<long long>(y));
  w = std::min(w, BackSurface->width - static_cast<long long>(x));
  h = std::min(h, BackSurface->height - static_cast<long long>(y));
  for (long long j = j0; j < h; ++j) {
    // Kind bit 2 flips rows, so j = 0 reads sy2 - 1; bit 1 does the same for columns below.
    long long v = kind & 2 ? sy2 - 1 - j : sy1 + j;
    // Source rows and columns outside the picture are skipped and leave the destination as it was.
    // Black (0) is never written.
    if (v < 0 || v >= from->height) continue;
    for (long long i = i0; i < w; ++i) {
      long long u = kind & 1 ? sx2 - 1 - i : sx1 + i;
      if (u < 0 || u >= from->width) continue;
      std::uint16_t p = PixelAt(from, u, v);
      if (p != 0) PixelAt(BackSurface, x + i, y + j) = p;
    }
  }
  return 1;
}

void PutSkipLines(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  if (n == 0) return;
  LineSpan span = PictureLines(object, sy1, sy2);
  long long line = sy1;
  if (n > 0) {
    // Straight to the first line inside the picture; the first line sy1 is never drawn.
    if (line + n < span.first) line += (span.first - line - 1) / n * n;
    for (line += n; line < span.end; line += n) PutLine(x, y, object, sx1, sy1, sx2, static_cast<int>(line));
    return;
  }
  // Random gaps start just above the picture when the rectangle begins far above it.
  long long gap = -static_cast<long long>(n);
  // Starting one line above the span lets a first random step of 1 land on the span's first line.
  line = std::max(line, static_cast<long long>(span.first) - 1);
  // Each step is Rand() % gap + 1, so gaps run from 1 to -n lines.
  for (line += Rand() % gap + 1; line < span.end; line += Rand() % gap + 1) {
    PutLine(x, y, object, sx1, sy1, sx2, static_cast<int>(line));
  }
}

void PutJitter(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  if (n <= 0) {
    Put(x, y, object, sx1, sy1, sx2, sy2);
    return;
  }
  LineSpan span = PictureLines(object, sy1, sy2);
  for (int line = span.first; line < span.end; ++line) {
    // Each line gets its own shift, drawn independently of its neighbours.
    long long shift = Rand() % (2LL * n) - n;
    PutLine(ClampInt(x + shift), y, object, sx1, sy1, sx2, line);
  }
}

void PutSquash(int x, int y, int direction, float speed, int object, int sx1, int sy1, int sx2, int sy2) {
  const double pi = 3.14159265358979323846;
  long long h = static_cast<long long>(sy2) - sy1;
  // One line has no angle to turn through; a rectangle off the picture draws nothing.
  if (h > 1 && LinesInside(object, sy1, sy2)) {
    int half = static_cast<int>(h / 2);
    long long next = 0;
    for (int i = 0; i < h; ++i) {
      // Source line i sits at angle 2π(i + phase) / (h - 1) round the drum and reaches down to row
      // half + half·cos(angle).
      double angle = 2.0 * pi * (i + static_cast<double>(SquashPhase)) / static_cast<double>(h - 1);
      long long end = TruncToInt(half + half * std::cos(angle));
      for (long long r = next; r <= end; ++r) {
        PutOpaque(x, ClampInt(y + r), object, sx1, sy1 + i, sx2, sy1 + i + 1);
      }
      next = std::max(next, end + 1);
    }
  }
  // The phase advances even when nothing was drawn. Direction 0 turns it backwards and any other
  // value forwards, each wrapped by one band of h lines.
  float turn = FrameSeconds * speed;
  float band = static_cast<float>(h);
  if (direction == 0) {
    SquashPhase -= turn;
    if (SquashPhase < 0.0f) SquashPhase += band;
  } else {
    SquashPhase += turn;
    if (SquashPhase >= band) SquashPhase -= band;
  }
}

}  // namespace engDraw
