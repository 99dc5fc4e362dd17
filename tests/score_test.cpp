/*
 * Tests AddScore's gating and its 999999999 cap on Score and HiScore, the digit cells
 * DrawScorePanel draws from Score, HiScore, Lives and BombStock, and the continue prompt that
 * ShowContinuePrompt raises and ContinueOnYKey answers. Each test sets those globals, calls the
 * game function and reads back-surface pixels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "engine/blits.h"
#include "engine/globals.h"
#include "game/flow_state.h"
#include "game/new_game_reset.h"
#include "game/play_mode.h"
#include "game/score.h"
#include "player/ship_state.h"
#include "tests/panel_pictures.h"
#include "tools/playtest/bmp_out.h"

namespace {

// Difficulty 1 with ExtraAttacks 0 is a pair under which AddScore counts points, so tests that set
// neither see points added.
class ScoreTest : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    WriteAssets({}, panel::Pictures());
    LoadGameAssets();
    Difficulty = 1;
    ExtraAttacks = 0;
  }

  // Each pixel of the cell at (x, y) is the glyph's colour or transparent.
  static void ExpectDigit(int x, int y, int digit, bool large) {
    // Large cells are 20 x 25 and small ones 7 x 10; every unlit pixel must read 0, so anything
    // drawn earlier under a cell fails the check.
    int w = large ? 20 : 7, h = large ? 25 : 10;
    for (int cy = 0; cy < h; ++cy) {
      for (int cx = 0; cx < w; ++cx) {
        bool lit = large ? panel::LargeLit(digit, cx, cy) : panel::SmallLit(digit, cx, cy);
        std::uint16_t want = lit ? Rgb565Of(large ? panel::kLarge : panel::kSmall) : 0;
        ASSERT_EQ(Back(x + cx, y + cy), want) << "digit " << digit << " at " << x << "," << y;
      }
    }
  }
  static bool Blank(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (Back(x, y) != 0) return false;
    return true;
  }
  void Shot(const char* name) {
    // For a look at the panel: SHOOTER_PANEL_SHOT=/tmp/dir
    const char* dir = std::getenv("SHOOTER_PANEL_SHOT");
    // Unset, nothing is written; set, the 440 x 600 back surface is copied and saved as a 24-bit
    // BMP under that directory.
    if (!dir) return;
    std::vector<std::uint16_t> pixels(BackSurface->pixels, BackSurface->pixels + 440 * 600);
    WriteBmp24(std::string(dir) + "/" + name, pixels, 440, 600);
  }
};

}  // namespace

TEST_F(ScoreTest, AddScoreCountsOnlyInTheNormalModes) {
  struct Case {
    int difficulty, extra;
    // Among these pairs only Difficulty 1 or 2 with ExtraAttacks 0 or 1 counts; HiScore stays 500
    // since 120 never passes it.
    bool counts;
  } cases[] = {{0, 0, false}, {1, 0, true}, {2, 1, true}, {3, 0, false}, {1, 2, false}, {2, -1, false}};
  for (const Case& c : cases) {
    Difficulty = c.difficulty;
    ExtraAttacks = c.extra;
    Score = 100;
    HiScore = 500;
    AddScore(20);
    EXPECT_EQ(Score, c.counts ? 120 : 100) << c.difficulty << "," << c.extra;
    EXPECT_EQ(HiScore, 500);
  }
}

TEST_F(ScoreTest, ScoreIsCappedAndTheHiScoreFollows) {
  // 999999990 + 20 = 1000000010 is cut to 999999999, and the lower HiScore is raised to match it.
  Score = 999999990;
  AddScore(20);
  EXPECT_EQ(Score, 999999999);
  EXPECT_EQ(HiScore, 999999999);
  // A closed gate still applies the cap to points added directly.
  Difficulty = 0;
  Score = 999999999 + 20;
  HiScore = 500;
  AddScore(20);
  EXPECT_EQ(Score, 999999999);
  EXPECT_EQ(HiScore, 999999999);
  // Points near the int range cap rather than wrap.
  Difficulty = 1;
  Score = 999999999;
  // The plain sum would pass INT_MAX; the result must still be the cap.
  AddScore(INT_MAX);
  EXPECT_EQ(Score, 999999999);
}

TEST_F(ScoreTest, PanelDrawsEveryDigitAtItsCell) {
  Score = 123456789;
  HiScore = 987654320;
  Lives = 999;
  BombStock = 5;
  DrawScorePanel();
  Shot("panel.bmp");
  // Score digits sit at y 0 every 20 px; HiScore's small digits at y 6 every 10 px from x 200;
  // three lives digits from x 340; bombs in two cells at 420 and 430, so a stock of 5 reads 0 then
  // 5.
  const int score[] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, hi[] = {9, 8, 7, 6, 5, 4, 3, 2, 0};
  for (int i = 0; i < 9; ++i) ExpectDigit(20 * i, 0, score[i], true);
  for (int i = 0; i < 9; ++i) ExpectDigit(200 + 10 * i, 6, hi[i], false);
  for (int i = 0; i < 3; ++i) ExpectDigit(340 + 10 * i, 6, 9, false);
  ExpectDigit(420, 6, 0, false);
  ExpectDigit(430, 6, 5, false);
  EXPECT_EQ(Back(390 + 10, 6 + 4), Rgb565Of(panel::kBombIcon));
  EXPECT_EQ(Back(310 + 12, 6 + 1), Rgb565Of(panel::kLivesIcon));
}

TEST_F(ScoreTest, NegativeLivesHideTheirDigitsAndBigStocksShowTwo) {
  Lives = -9;
  // A stock of 123 shows its first two digits, 1 and 2, in the two bomb cells.
  BombStock = 123;
  DrawScorePanel();
  EXPECT_TRUE(Blank(340, 6, 370, 16));
  ExpectDigit(420, 6, 1, false);
  ExpectDigit(430, 6, 2, false);
  engDraw::ClearScreen();
  BombStock = -1;
  DrawScorePanel();
  EXPECT_TRUE(Blank(420, 6, 440, 16));
}

TEST_F(ScoreTest, PromptComesUpAtZeroLivesAndBelow) {
  // Lives 1 leaves play going; 0 and -9 both raise the prompt, which pauses, marks the player
  // dead, zeroes velocity and draws at (120, 250).
  for (int lives : {1, 0, -9}) {
    engDraw::ClearScreen();
    Lives = lives;
    Paused = ContinuePromptUp = 0;
    PlayerAlive = 1;
    PlayerVX = PlayerVY = 160;
    ShowContinuePrompt();
    bool up = lives <= 0;
    EXPECT_EQ(ContinuePromptUp, up ? 1 : 0) << lives;
    EXPECT_EQ(Paused, up ? 1 : 0);
    EXPECT_EQ(PlayerAlive, up ? 0 : 1);
    EXPECT_EQ(PlayerVX, up ? 0.0f : 160.0f);
    EXPECT_EQ(Back(120, 250), up ? Rgb565Of(0xF8F8F8) : 0);
  }
  // Already up: not drawn again.
  engDraw::ClearScreen();
  // ContinuePromptUp is still 1 from the lives -9 round.
  ShowContinuePrompt();
  EXPECT_EQ(Back(120, 250), 0);
}

TEST_F(ScoreTest, YContinuesOnlyFromThePrompt) {
  ResetNewGame();
  HiScore = 4000;
  Score = 3000;
  Lives = -7;
  BombStock = 0;
  // A pause made with S: Y does nothing.
  Paused = 1;
  LastKey = kContinueKey;
  EXPECT_EQ(ContinueOnYKey(kContinueBombStock), 0);
  EXPECT_EQ(Paused, 1);

  ShowContinuePrompt();
  LastKey = 'N';
  EXPECT_EQ(ContinueOnYKey(kContinueBombStock), 0);
  EXPECT_EQ(ContinuePromptUp, 1);

  // ContinuePromptUp is cleared each round so the prompt comes up again; either stock continues
  // with 111 lives and Score 0 while HiScore keeps 4000.
  for (int bombs : {kContinueBombStock, kContinueBombStockStage5}) {
    Lives = 0;
    ContinuePromptUp = 0;
    ShowContinuePrompt();
    LastKey = kContinueKey;
    EXPECT_EQ(ContinueOnYKey(bombs), 1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(ContinuePromptUp, 0);
    EXPECT_EQ(Lives, 111);
    EXPECT_EQ(BombStock, bombs);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(HiScore, 4000);
    EXPECT_EQ(PlayerAlive, 1);
    EXPECT_EQ(PlayerInvulnerable, 1);
  }
  engDraw::ClearScreen();
  DrawScorePanel();
  // Nine zero score digits, lives 111 in the cells at 340 and 360, and a units bomb digit of 3.
  for (int i = 0; i < 9; ++i) ExpectDigit(20 * i, 0, 0, true);
  ExpectDigit(340, 6, 1, false);
  ExpectDigit(360, 6, 1, false);
  ExpectDigit(430, 6, 3, false);
}
