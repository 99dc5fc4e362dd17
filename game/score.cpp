/*
 * Keeps the score, draws the status line and runs the continue prompt. Both score adders go
 * through a 64-bit sum capped at kScoreCap and then raise HiScore, so the two counters stay in
 * step. DrawNumber formats a value and cuts one digit cell per character from a digit picture.
 * ShowContinuePrompt pauses play once the lives are gone, and ContinueOnYKey, called on paused
 * frames, is what lifts that pause.
 */
#include "game/score.h"

#include <climits>
#include <cstdio>

#include "engine/blits.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "player/ship_state.h"

namespace {

// A row of digit cells of one picture: cell d at x cellLeft + d * cellStep.
struct DigitFont {
  const int* picture;
  int cellLeft, cellStep, cellWidth, top, bottom;
};

// The large font has 20-pixel cells from x 0 over rows 0 to 25; the small font has 7-pixel cells
// from x 8 over rows 70 to 80 of ImgMymy.
constexpr DigitFont kLargeDigits = {&ImgSuji09, 0, 20, 20, 0, 25};
constexpr DigitFont kSmallDigits = {&ImgMymy, 8, 7, 7, 70, 80};

// Formats the value and draws its first `count` characters, one cell each,
// `pitch` pixels apart.
void DrawNumber(const DigitFont& font, const char* format, int value, int count, int x, int y, int pitch) {
  char text[16];
  std::snprintf(text, sizeof(text), format, value);
  // The loop stops at the string's end, so "%03d" of 5 gives "005" and draws three cells. A '-' is
  // skipped but still uses up its position, which leaves a gap.
  for (int i = 0; i < count && text[i] != 0; ++i) {
    int d = text[i] - '0';
    if (d < 0 || d > 9) continue;  // a sign has no cell
    // For example, digit 7 in the small font gives sx = 8 + 7 * 7 = 57, so the cell runs from 57
    // to 64.
    int sx = font.cellLeft + d * font.cellStep;
    engDraw::Put(x + pitch * i, y, *font.picture, sx, font.top, sx + font.cellWidth, font.bottom);
  }
}

}  // namespace

namespace {

// Wider arithmetic: points near the int range must cap, not wrap.
void AddCapped(int points) {
  // For example, a Score of 999,999,990 plus 50 gives 1,000,000,040, which is cut to 999,999,999
  // instead of wrapping.
  long long sum = static_cast<long long>(Score) + points;
  if (sum > kScoreCap) sum = kScoreCap;
  if (sum < INT_MIN) sum = INT_MIN;
  Score = static_cast<int>(sum);
}

void CapAndRaiseHiScore() {
  // This also catches a Score that was set past the cap directly. AddScore calls it even when the
  // mode refused the points.
  if (Score > kScoreCap) Score = kScoreCap;
  if (Score > HiScore) HiScore = Score;
}

}  // namespace

void AddScore(int points) {
  // Points count only with Difficulty 1 or 2 and ExtraAttacks 0 or 1; any other mode leaves Score
  // unchanged.
  if ((Difficulty == 1 || Difficulty == 2) && (ExtraAttacks == 0 || ExtraAttacks == 1)) AddCapped(points);
  CapAndRaiseHiScore();
}

void AddScoreUngated(int points) {
  AddCapped(points);
  CapAndRaiseHiScore();
}

void DrawScorePanel() {
  DrawNumber(kLargeDigits, "%09d", Score, 9, FieldLeft + 0, 0, 20);
  DrawNumber(kSmallDigits, "%09d", HiScore, 9, FieldLeft + 200, 6, 10);
  // Lives or bombs below zero leave their field empty instead of drawing digits.
  if (Lives >= 0) DrawNumber(kSmallDigits, "%03d", Lives, 3, FieldLeft + 340, 6, 10);
  if (BombStock >= 0) DrawNumber(kSmallDigits, "%02d", BombStock, 2, FieldLeft + 420, 6, 10);
  // Two fixed 24 x 10 cells of the small-digit picture, one beside the bombs number and one beside
  // the lives number.
  engDraw::Put(FieldLeft + 390, 6, ImgMymy, 170, 70, 194, 80);
  engDraw::Put(FieldLeft + 310, 6, ImgMymy, 200, 70, 224, 80);
}

void ShowContinuePrompt() {
  // The ContinuePromptUp test makes this act once per run-out, so later frames neither redraw the
  // prompt nor pause again.
  if (Lives > 0 || ContinuePromptUp != 0) return;
  engDraw::Put(FieldLeft + 120, 250, ImgContinu1, 0, 0, 200, 100);
  ContinuePromptUp = 1;
  Paused = 1;
  PlayerAlive = 0;
  PlayerVX = 0;
  PlayerVY = 0;
}

int ContinueOnYKey(int bombStock) {
  // All three tests must hold; any other key leaves the game paused and returns 0.
  if (ContinuePromptUp != 1 || Paused != 1 || LastKey != kContinueKey) return 0;
  Paused = 0;
  ContinuePromptUp = 0;
  BombStock = bombStock;
  Lives = kContinueLives;
  // Score restarts at 0 while HiScore keeps its value.
  Score = 0;
  PlayerInvulnerable = 1;
  PlayerAlive = 1;
  return 1;
}
