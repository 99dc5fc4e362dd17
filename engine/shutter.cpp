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

// A pair of opposite edges of a rectangle.
struct EdgePair {
  int RectI::*lo;
  int RectI::*hi;
};
constexpr EdgePair kVertical = {&RectI::top, &RectI::bottom};
constexpr EdgePair kHorizontal = {&RectI::left, &RectI::right};

enum class Motion {
  OneEdge,    // one edge sweeps across the whole view
  Pair,       // two opposite edges from the middle outwards
  BothPairs,  // both pairs to and from the centre point: `other` first when opening, `pair` when closing
  Slit,       // a slit `ShutterGap` long: one pair to and from it, the other pair from the middle
};

// How each kind moves. OneEdge: `edge` opens by moving towards `sign` and
// closes towards the opposite edge `far`. Slit: `pair` holds the slit, `other`
// closes to the middle.
struct ShutterKindRow {
  Motion motion;
  int RectI::*edge;
  int sign;
  int RectI::*far;
  EdgePair pair;
  EdgePair other;
};

constexpr ShutterKindRow kShutterKinds[] = {
    {Motion::OneEdge, &RectI::top, -1, &RectI::bottom, {}, {}},        // 1 from the bottom up
    {Motion::OneEdge, &RectI::bottom, 1, &RectI::top, {}, {}},         // 2 from the top down
    {Motion::OneEdge, &RectI::left, -1, &RectI::right, {}, {}},        // 3 from the right leftwards
    {Motion::OneEdge, &RectI::right, 1, &RectI::left, {}, {}},         // 4 from the left rightwards
    {Motion::Pair, nullptr, 0, nullptr, kVertical, {}},                // 5 top and bottom
    {Motion::Pair, nullptr, 0, nullptr, kHorizontal, {}},              // 6 left and right
    {Motion::BothPairs, nullptr, 0, nullptr, kHorizontal, kVertical},  // 7 all four
    {Motion::Slit, nullptr, 0, nullptr, kHorizontal, kVertical},       // 8 tall, then wide
    {Motion::Slit, nullptr, 0, nullptr, kVertical, kHorizontal},       // 9 wide, then tall
};
constexpr int kShutterKindCount = static_cast<int>(sizeof(kShutterKinds) / sizeof(kShutterKinds[0]));
static_assert(kShutterKindCount == 9, "kinds 1 to 9, one row each");

const ShutterKindRow* KindRow() {
  return ShutterKind >= 1 && ShutterKind <= kShutterKindCount ? &kShutterKinds[ShutterKind - 1] : nullptr;
}

int Middle(const EdgePair& p) {
  const RectI& s = SavedViewRect;
  return (s.*p.hi - s.*p.lo) / 2 + s.*p.lo;
}
int HalfGap() { return ShutterGap / 2; }

// One opening step of a pair of edges; both snap to their saved values as soon
// as either reaches it.
void OpenPair(const EdgePair& p, int d) {
  RectI& v = ViewRect;
  const RectI& s = SavedViewRect;
  v.*p.lo -= d;
  v.*p.hi += d;
  if (v.*p.lo <= s.*p.lo || v.*p.hi >= s.*p.hi) {
    v.*p.lo = s.*p.lo;
    v.*p.hi = s.*p.hi;
  }
}

bool PairOpen(const EdgePair& p) {
  return ViewRect.*p.lo == SavedViewRect.*p.lo && ViewRect.*p.hi == SavedViewRect.*p.hi;
}

bool OpenStep(int d) {
  const ShutterKindRow* row = KindRow();
  if (!row) return true;  // no geometry to animate: done at once
  RectI& v = ViewRect;
  const RectI& s = SavedViewRect;
  switch (row->motion) {
    case Motion::OneEdge:
      v.*row->edge += row->sign * d;
      if (row->sign * (v.*row->edge - s.*row->edge) >= 0) return v.*row->edge = s.*row->edge, true;
      return false;
    case Motion::Pair:
      OpenPair(row->pair, d);
      return PairOpen(row->pair);
    case Motion::BothPairs:
      if (!PairOpen(row->other)) OpenPair(row->other, d);
      if (!PairOpen(row->pair)) OpenPair(row->pair, d);
      break;
    case Motion::Slit:
      if (!PairOpen(row->other)) OpenPair(row->other, d);
      else OpenPair(row->pair, d);
      break;
  }
  return PairOpen(kVertical) && PairOpen(kHorizontal);
}

// Closing a pair towards a slit: both snap to the slit edges as soon as either passes.
void ClosePairToSlit(const EdgePair& p, int slitLo, int slitHi, int d) {
  RectI& v = ViewRect;
  v.*p.lo += d;
  v.*p.hi -= d;
  if (v.*p.lo >= slitLo || v.*p.hi <= slitHi) {
    v.*p.lo = slitLo;
    v.*p.hi = slitHi;
  }
}

// A pair that meets or crosses is set to its middle.
void ClosePairToMiddle(const EdgePair& p, int d) {
  RectI& v = ViewRect;
  if (v.*p.lo == v.*p.hi) return;
  v.*p.lo += d;
  v.*p.hi -= d;
  if (v.*p.lo >= v.*p.hi) v.*p.lo = v.*p.hi = Middle(p);
}

// A pair that closes without snapping: done once it meets or crosses.
bool ClosePair(const EdgePair& p, int d) {
  RectI& v = ViewRect;
  v.*p.lo += d;
  v.*p.hi -= d;
  return v.*p.lo >= v.*p.hi;
}

bool CloseStep(int d) {
  RectI& v = ViewRect;
  const ShutterKindRow* row = KindRow();
  if (!row) {
    // No geometry to animate: shut at once.
    v.right = v.left;
    v.bottom = v.top;
    return true;
  }
  const RectI& s = SavedViewRect;
  switch (row->motion) {
    case Motion::OneEdge:
      v.*row->edge -= row->sign * d;
      return -row->sign * (v.*row->edge - s.*row->far) >= 0;
    case Motion::Pair:
      return ClosePair(row->pair, d);
    case Motion::BothPairs:
      ClosePairToMiddle(row->pair, d);
      ClosePairToMiddle(row->other, d);
      return v.left == v.right && v.top == v.bottom;
    case Motion::Slit: {
      int slitLo = Middle(row->pair) - HalfGap(), slitHi = Middle(row->pair) + HalfGap();
      if (v.*row->pair.lo != slitLo && v.*row->pair.hi != slitHi) {
        ClosePairToSlit(row->pair, slitLo, slitHi, d);
        return false;
      }
      return ClosePair(row->other, d);
    }
  }
  return true;
}

void SetOpeningShape() {
  const ShutterKindRow* row = KindRow();
  if (!row) return;
  RectI& v = ViewRect;
  const RectI& s = SavedViewRect;
  switch (row->motion) {
    case Motion::OneEdge:
      v.*row->edge = s.*row->far;
      break;
    case Motion::Pair:
      v.*row->pair.lo = v.*row->pair.hi = Middle(row->pair);
      break;
    case Motion::BothPairs:
      v.*row->pair.lo = v.*row->pair.hi = Middle(row->pair);
      v.*row->other.lo = v.*row->other.hi = Middle(row->other);
      break;
    case Motion::Slit:
      v.*row->pair.lo = Middle(row->pair) - HalfGap();
      v.*row->pair.hi = Middle(row->pair) + HalfGap();
      v.*row->other.lo = v.*row->other.hi = Middle(row->other);
      break;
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
