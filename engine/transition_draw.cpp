/*
 * Draws one frame of a screen transition chosen by type, mostly from the snapshot in
 * kSnapshotObject. Type 0 instead tiles one cell of TransitionPatternObject. The counter n and the
 * step count s are clamped to at least 1, and p = s - n + 1 (also at least 1) shrinks as the
 * counter advances. Offsets scaled by p therefore shrink towards one step, so the sliding types 5
 * to 10 close in on the resting picture. Types 11 and 12 reveal a growing part of the snapshot
 * instead.
 */
#include "engine/transition_draw.h"

#include "engine/blits.h"
#include "engine/end_frame.h"
#include "engine/random.h"
#include "engine/screen.h"

namespace {

constexpr int kSnap = kSnapshotObject;

// A sideways jitter of -p to p - 1, one random draw.
int Jitter(int p) { return Rand() % (2 * p) - p; }

void DrawTileFade(int n) {
  // Counter 1 uses the pattern cell at x 0 to 64; counter 2 uses the cell at 64 to 128.
  int cell = n - 1;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      engDraw::Put(i * 64, j * 48, TransitionPatternObject, 64 * cell, 0, 64 * cell + 64, 48);
    }
  }
}

// Types 1 and 3: every row whose index is not a multiple of n.
void DrawRows(int n, int p, bool jitter) {
  for (int y = 0; y < ScreenHeight; ++y) {
    // With n = 1 every row is skipped and nothing is drawn; with n = 2 only odd rows are drawn.
    if (y % n == 0) continue;
    int x = jitter ? Jitter(p) : 0;
    engDraw::PutOpaque(x, y, kSnap, 0, y, ScreenWidth, y + 1);
  }
}

// Types 2 and 4: a band of n + 1 rows every s rows.
void DrawBands(int n, int p, int s, bool jitter) {
  for (int y = 0; y < ScreenHeight; y += s) {
    int x = jitter ? Jitter(p) : 0;
    // A band is drawn at every multiple of s. Bands overlap when n + 1 exceeds s.
    engDraw::PutOpaque(x, y, kSnap, 0, y, ScreenWidth, y + n + 1);
  }
}

void DrawWhole(int x, int y) { engDraw::PutOpaque(x, y, kSnap, 0, 0, ScreenWidth, ScreenHeight); }

}  // namespace

void DrawTransition(int type, int counter, int steps) {
  // Steps and shifts below 1 count as 1: nothing divides by zero.
  int s = steps < 1 ? 1 : steps;
  int n = counter < 1 ? 1 : counter;
  // For example, s = 30 and counter 10 give p = 21; counter 30 gives 1, and counter 40 would give
  // -9, which is raised to 1.
  int p = s - n + 1;
  if (p < 1) p = 1;
  const int W = ScreenWidth, H = ScreenHeight;
  switch (type) {
    case 0:
      DrawTileFade(n);
      break;
    case 1:
      DrawRows(n, p, false);
      break;
    case 2:
      DrawBands(n, p, s, false);
      break;
    case 3:
      DrawRows(n, p, true);
      break;
    case 4:
      DrawBands(n, p, s, true);
      break;
    case 5:
      // With H 480 and s 30, the offset runs from -16·21 = -336 at counter 10 to -16 at p = 1; it
      // never reaches 0.
      DrawWhole(0, ((-H) / s) * p);
      break;
    case 6:
      DrawWhole(0, (H / s) * p);
      break;
    case 7:
      DrawWhole(((-W) / s) * p, 0);
      break;
    case 8:
      DrawWhole((W / s) * p, 0);
      break;
    case 9:
      // The top half moves up and the bottom half moves down, each by a share of its half height
      // that shrinks with p.
      engDraw::PutOpaque(0, ((-H) / 2 / s) * p, kSnap, 0, 0, W, H / 2);
      engDraw::PutOpaque(0, H / 2 + ((H / 2) / s) * p, kSnap, 0, H / 2, W, H);
      break;
    case 10:
      engDraw::PutOpaque(((-W) / 2 / s) * p, 0, kSnap, 0, 0, W / 2, H);
      engDraw::PutOpaque(W / 2 + ((W / 2) / s) * p, 0, kSnap, W / 2, 0, W, H);
      break;
    case 11:
      // The left strip widens by W / s per counter step.
      engDraw::PutOpaque(0, 0, kSnap, 0, 0, (W / s) * n, H);
      break;
    case 12:
      // Both the drawn part and its source start at the same x, so the right part is revealed in
      // place as p falls.
      engDraw::PutOpaque((W / s) * p, 0, kSnap, (W / s) * p, 0, W, H);
      break;
    // Any other type, 13 included, draws nothing.
    default:
      break;
  }
}
