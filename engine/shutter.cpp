#include "engine/shutter.h"

#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "engine/state.h"

GAME_STATE int ShutterState = 0;
GAME_STATE RectI SavedViewRect = {0, 0, 0, 0};
GAME_STATE int ShutterClosing = 0;
GAME_STATE int ShutterKind = 0;
GAME_STATE float ShutterSpeed = 0.0f;
GAME_STATE int ShutterGap = 0;
GAME_STATE int ShutterOpened = 0;
GAME_STATE int ShutterClosed = 0;

namespace {

int MidX() { return (SavedViewRect.right - SavedViewRect.left) / 2 + SavedViewRect.left; }
int MidY() { return (SavedViewRect.bottom - SavedViewRect.top) / 2 + SavedViewRect.top; }
int HalfGap() { return ShutterGap / 2; }

// One opening step of a pair of edges; both snap to their saved values as soon
// as either reaches it.
void OpenPair(int& lo, int& hi, int savedLo, int savedHi, int d) {
  lo -= d;
  hi += d;
  if (lo <= savedLo || hi >= savedHi) {
    lo = savedLo;
    hi = savedHi;
  }
}

bool PairOpen(int lo, int hi, int savedLo, int savedHi) { return lo == savedLo && hi == savedHi; }

bool OpenStep(int d) {
  RectI& v = ViewRect;
  const RectI& s = SavedViewRect;
  switch (ShutterKind) {
    case 1:
      v.top -= d;
      if (v.top <= s.top) return v.top = s.top, true;
      return false;
    case 2:
      v.bottom += d;
      if (v.bottom >= s.bottom) return v.bottom = s.bottom, true;
      return false;
    case 3:
      v.left -= d;
      if (v.left <= s.left) return v.left = s.left, true;
      return false;
    case 4:
      v.right += d;
      if (v.right >= s.right) return v.right = s.right, true;
      return false;
    case 5:
      OpenPair(v.top, v.bottom, s.top, s.bottom, d);
      return PairOpen(v.top, v.bottom, s.top, s.bottom);
    case 6:
      OpenPair(v.left, v.right, s.left, s.right, d);
      return PairOpen(v.left, v.right, s.left, s.right);
    case 7:
      if (!PairOpen(v.top, v.bottom, s.top, s.bottom)) OpenPair(v.top, v.bottom, s.top, s.bottom, d);
      if (!PairOpen(v.left, v.right, s.left, s.right)) OpenPair(v.left, v.right, s.left, s.right, d);
      break;
    case 8:
      if (!PairOpen(v.top, v.bottom, s.top, s.bottom)) OpenPair(v.top, v.bottom, s.top, s.bottom, d);
      else OpenPair(v.left, v.right, s.left, s.right, d);
      break;
    case 9:
      if (!PairOpen(v.left, v.right, s.left, s.right)) OpenPair(v.left, v.right, s.left, s.right, d);
      else OpenPair(v.top, v.bottom, s.top, s.bottom, d);
      break;
    default:
      return true;  // no geometry to animate: done at once
  }
  return PairOpen(v.top, v.bottom, s.top, s.bottom) && PairOpen(v.left, v.right, s.left, s.right);
}

// Closing a pair towards a slit: both snap to the slit edges as soon as either passes.
void ClosePairToSlit(int& lo, int& hi, int slitLo, int slitHi, int d) {
  lo += d;
  hi -= d;
  if (lo >= slitLo || hi <= slitHi) {
    lo = slitLo;
    hi = slitHi;
  }
}

// Kind 7: a pair that meets or crosses is set to its middle.
void ClosePairToMiddle(int& lo, int& hi, int mid, int d) {
  if (lo == hi) return;
  lo += d;
  hi -= d;
  if (lo >= hi) lo = hi = mid;
}

bool CloseStep(int d) {
  RectI& v = ViewRect;
  const RectI& s = SavedViewRect;
  switch (ShutterKind) {
    case 1:
      v.top += d;
      return v.top >= s.bottom;
    case 2:
      v.bottom -= d;
      return v.bottom <= s.top;
    case 3:
      v.left += d;
      return v.left >= s.right;
    case 4:
      v.right -= d;
      return v.right <= s.left;
    case 5:
      v.top += d;
      v.bottom -= d;
      return v.top >= v.bottom;
    case 6:
      v.left += d;
      v.right -= d;
      return v.left >= v.right;
    case 7:
      ClosePairToMiddle(v.left, v.right, MidX(), d);
      ClosePairToMiddle(v.top, v.bottom, MidY(), d);
      return v.left == v.right && v.top == v.bottom;
    case 8: {
      int slitLo = MidX() - HalfGap(), slitHi = MidX() + HalfGap();
      if (v.left != slitLo && v.right != slitHi) {
        ClosePairToSlit(v.left, v.right, slitLo, slitHi, d);
        return false;
      }
      v.top += d;
      v.bottom -= d;
      return v.top >= v.bottom;
    }
    case 9: {
      int slitLo = MidY() - HalfGap(), slitHi = MidY() + HalfGap();
      if (v.top != slitLo && v.bottom != slitHi) {
        ClosePairToSlit(v.top, v.bottom, slitLo, slitHi, d);
        return false;
      }
      v.left += d;
      v.right -= d;
      return v.left >= v.right;
    }
    default:
      // No geometry to animate: shut at once.
      v.right = v.left;
      v.bottom = v.top;
      return true;
  }
}

void SetOpeningShape() {
  RectI& v = ViewRect;
  const RectI& s = SavedViewRect;
  int mx = MidX(), my = MidY(), hg = HalfGap();
  switch (ShutterKind) {
    case 1: v.top = s.bottom; break;
    case 2: v.bottom = s.top; break;
    case 3: v.left = s.right; break;
    case 4: v.right = s.left; break;
    case 5: v.top = v.bottom = my; break;
    case 6: v.left = v.right = mx; break;
    case 7: v.left = v.right = mx; v.top = v.bottom = my; break;
    case 8: v.left = mx - hg; v.right = mx + hg; v.top = v.bottom = my; break;
    case 9: v.top = my - hg; v.bottom = my + hg; v.left = v.right = mx; break;
    default: break;
  }
}

}  // namespace

namespace engDraw {

int StartShutter(int closing, int kind, float speed, int gap) {
  if (ShutterState > 0) return 0;
  if (ShutterState == -1) ViewRect = SavedViewRect;
  SavedViewRect = ViewRect;
  if (kind == 0) kind = Rand() % 9 + 1;
  ShutterOpened = 0;
  ShutterClosed = 0;
  ShutterClosing = closing;
  ShutterKind = kind;
  ShutterSpeed = speed;
  ShutterGap = gap;
  if (closing != 0) {
    ShutterState = 2;
    return 1;
  }
  ShutterState = 1;
  SetOpeningShape();
  return 1;
}

void CloseShutter() {
  SavedViewRect = ViewRect;
  ViewRect.right = ViewRect.left;
  ViewRect.bottom = ViewRect.top;
  ShutterState = -1;
}

int StepShutter() {
  if (ShutterState <= 0) return 0;
  // At least one pixel a step, whatever the speed: the shutter always ends.
  int d = TruncToInt(FrameSeconds * ShutterSpeed) + 1;
  if (d < 1) d = 1;
  if (ShutterState == 1) {
    if (OpenStep(d)) {
      ShutterState = 0;
      ShutterOpened = 1;
    }
  } else if (CloseStep(d)) {
    ShutterState = -1;
    ShutterClosed = 1;
  }
  return 1;
}

}  // namespace engDraw
