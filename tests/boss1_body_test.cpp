// The stage-1 boss on the boss body: where its keyframes put it, what it
// draws at which hit points and in which order, and its defeat from the draw
// and sound log: explosion cells per call, one explosion sound per call, the
// music stopped only inside its window, and the end of the stage.
#include "stages/stage1/boss1_body.h"

#include <map>
#include <string>
#include <vector>

#include "enemies/bosses/boss1_state.h"
#include "engine/blits.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/midi.h"
#include "engine/random.h"
#include "engine/sound_objects.h"
#include "game/asset_handles.h"
#include "stages/boss_reset.h"
#include "game/stage_clock.h"
#include "platform/audio.h"
#include "stages/stage1/stage1_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogEntry;
using plat::headless::LogKind;

class Boss1Body : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    // Every picture the boss draws, at its full size.
    LoadPictures({{"IMAGE/BOSS11.BMP", {440, 360}},
                  {"IMAGE/BOS111.BMP", {480, 480}},
                  {"IMAGE/ZBAK3B.BMP", {800, 80}},
                  {"IMAGE/ROCK1.BMP", {60, 60}},
                  {"IMAGE/BBAK1B.BMP", {640, 160}},
                  {"IMAGE/ZBAK1B.BMP", {600, 60}}});
    SceneNumber = PreviousScene = 2;
    FrameSeconds = 0.1f;  // one unit of the boss's clocks per call
  }
  static void HoldAt(float x, float y) {
    Boss1State.x = x;
    Boss1State.y = y;
  }
  // The cell a blit of `width`-wide cells showed, even clipped at the left.
  static int CellOf(const LogEntry& e, int width) {
    if (e.x == ViewRect.left && e.rect.right - e.rect.left < width) return (e.rect.right - width) / width;
    return e.rect.left / width;
  }
};

TEST_F(Boss1Body, KeyframesBringTheFlybyUpThenTheBossDownToItsHold) {
  struct Step {
    int clock;
    float bossX, bossY, flybyX, flybyY;
  } trace[] = {
      {1, -500, 2550, FieldLeft - 20, 600},    // the flyby leaves its parked place for the bottom edge
      {20, -500, 2550, FieldLeft - 20, 600},
      {21, -500, 2550, FieldLeft - 20, 600},   // between the ranges: nothing moves
      {22, -500, 2550, FieldLeft - 20, 560},   // rising at 400 px/s
      {48, -500, 2550, FieldLeft - 20, -480},  // exactly at the bound: still flying
      {49, -500, 2550, -500, 2550},            // above it: parked
      {50, -500, 2550, FieldLeft - 20, 2550},  // still held at x -20, far below
      {60, -500, 2550, FieldLeft - 20, 2550},
      {61, FieldLeft + 0, -360, FieldLeft - 20, 2550},  // placed above the field
      {91, FieldLeft + 0, -352, FieldLeft - 20, 2550},  // coming down at 80 px/s
      {100, FieldLeft + 0, -280, FieldLeft - 20, 2550},
      {134, FieldLeft + 0, -8, FieldLeft - 20, 2550},
      {135, FieldLeft + 0, 0, FieldLeft - 20, 2550},  // the last step of the descent, then the snap
      {160, FieldLeft + 0, 0, FieldLeft - 20, 2550},
  };
  int clock = 0;
  for (const Step& s : trace) {
    SCOPED_TRACE(s.clock);
    for (; clock < s.clock; ++clock) MoveBoss1();
    EXPECT_EQ(Boss1State.x, s.bossX);
    EXPECT_EQ(Boss1State.y, s.bossY);
    EXPECT_EQ(Boss1Flyby.x, s.flybyX);
    EXPECT_EQ(Boss1Flyby.y, s.flybyY);
  }
  // From 160 the clock goes back to 138 and runs there again and again; the
  // hold puts the boss back at (0, 0) whatever moved it.
  EXPECT_EQ(Boss1State.moveClock, 138.0f);
  Boss1State.x = 55;
  for (int i = 0; i < 22; ++i) MoveBoss1();
  EXPECT_EQ(Boss1State.moveClock, 138.0f);
  EXPECT_EQ(Boss1State.x, FieldLeft + 0);
  EXPECT_EQ(Boss1State.y, 0);
}

TEST_F(Boss1Body, TheFlybyIsDrawnWhereItWasBeforeItMoves) {
  plat::headless::SetDrawLog(true);
  for (int i = 0; i < 22; ++i) MoveBoss1();
  EXPECT_TRUE(BlitsOf(ImgBos111).empty());  // parked, then on the bottom edge
  MoveBoss1();
  const std::vector<LogEntry> blits = BlitsOf(ImgBos111);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0].x, FieldLeft + 0);  // clipped at the field's left edge
  EXPECT_EQ(blits[0].y, 560);
  EXPECT_EQ(blits[0].rect.left, 20);
  EXPECT_EQ(blits[0].rect.bottom, 40);
}

TEST_F(Boss1Body, BurningSpotsAtNinetyAndSeventyAndNoneAtZero) {
  struct Case {
    float hitPoints;
    int spots;
  } cases[] = {{91, 0}, {90, 2}, {71, 2}, {70, 4}, {0.5f, 4}, {0, 0}, {-3, 0}};
  const int x[] = {140, 220, 60, 300}, y[] = {50, 50, 100, 100};
  HoldAt(FieldLeft + 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hitPoints);
    Boss1State.hitPoints = c.hitPoints;
    Boss1State.fireFrame = 3;
    plat::headless::SetDrawLog(true);
    DrawBoss1();
    const std::vector<LogEntry> spots = BlitsOf(ImgZbak3b);
    ASSERT_EQ(static_cast<int>(spots.size()), c.spots);
    for (int i = 0; i < c.spots; ++i) {
      EXPECT_EQ(spots[i].x, FieldLeft + x[i]);
      EXPECT_EQ(spots[i].y, y[i] + 3 * 28);  // 28 px lower per cell
      EXPECT_EQ(spots[i].rect.left, 240);
      EXPECT_EQ(spots[i].rect.right, 320);
    }
    EXPECT_EQ(Boss1State.fireFrame, 4);
  }
  Boss1State.fireFrame = 9;
  DrawBoss1();
  EXPECT_EQ(Boss1State.fireFrame, 0);
}

TEST_F(Boss1Body, DrawsBodySpotsAndLockedSightsThenItsDefeat) {
  HoldAt(FieldLeft + 0, 0);
  Boss1State.hitPoints = 50;
  Boss1State.hitFlag = 1;
  Boss1LeftLockPoints[0] = {10, 400, 1, 0};
  Boss1RightLockPoints[0] = {100, 400, 1, 0};
  Boss1LeftLockPoints[1] = {20, 450, 1, 0};
  Boss1RightLockPoints[1] = {200, 450, 0, 0};  // on the field but not locked: no sight
  plat::headless::SetDrawLog(true);
  DrawBoss1();
  EXPECT_EQ(Boss1State.hitFlag, 0);
  EXPECT_EQ(Boss1State.hitSeen, 1);
  const std::vector<LogEntry> sights = BlitsOf(ImgRock1);
  ASSERT_EQ(sights.size(), 3u);
  EXPECT_EQ(sights[0].x, 10);
  EXPECT_EQ(sights[1].x, 100);
  EXPECT_EQ(sights[2].x, 20);

  auto name = [](int object) -> std::string {
    if (object == ImgBoss11) return "body";
    if (object == ImgZbak3b) return "spot";
    if (object == ImgRock1) return "sight";
    if (object == ImgBbak1b) return "big";
    if (object == ImgZbak1b) return "small";
    return "?";
  };
  auto sound = [](int slot) -> std::string { return slot == SndBom ? "bom" : "?"; };
  using Words = std::vector<std::string>;
  EXPECT_EQ(LogWords(name, sound), (Words{"body", "spot", "sight"}));

  Boss1State.hitPoints = 0;
  RunBoss1Defeat(kStage1.nextScene);  // places the explosions, still unseen
  plat::headless::SetDrawLog(false);
  plat::headless::SetDrawLog(true);
  DrawBoss1();  // as the stage frame runs them: the draw, then the defeat
  RunBoss1Defeat(kStage1.nextScene);
  EXPECT_EQ(LogWords(name, sound), (Words{"body", "sight", "big", "small", "sound:bom"}));
}

TEST_F(Boss1Body, DefeatExplodesEveryCallAndStopsTheMusicOnlyInsideItsWindow) {
  HoldAt(FieldLeft + 0, 0);
  Boss1State.hitPoints = 0;
  for (int call = 1; call <= 70; ++call) {
    SCOPED_TRACE(call);
    plat::headless::ClearMciCommandLog();
    MidiOpen = 1;  // a piece playing, so that a stop shows
    plat::headless::SetDrawLog(true);
    RunBoss1Defeat(kStage1.nextScene);
    EXPECT_EQ(Boss1State.defeatClock, static_cast<float>(call));
    EXPECT_EQ(SoundsOf(SndBom), 1);
    EXPECT_EQ(MusicStopped(), call > 50 && call < 60);
    // Drawn where the last call put them: nothing on the first call.
    const std::vector<LogEntry> big = BlitsOf(ImgBbak1b), small = BlitsOf(ImgZbak1b);
    ASSERT_EQ(big.size(), call == 1 ? 0u : 8u);
    ASSERT_EQ(small.size(), call == 1 ? 0u : 6u);
    for (const LogEntry& e : big) EXPECT_EQ(CellOf(e, 160), (call - 1) % 4);
    for (const LogEntry& e : small) EXPECT_EQ(CellOf(e, 60), (call - 1) % 10);
    for (const BossExplosionRecord& e : Boss1BigExplosions) {
      EXPECT_GE(e.x, FieldLeft - 100);
      EXPECT_LE(e.x, FieldLeft + 339);
      EXPECT_GE(e.y, 0);
      EXPECT_LE(e.y, 359);
    }
    for (const BossExplosionRecord& e : Boss1SmallExplosions) {
      EXPECT_GE(e.x, FieldLeft - 40);
      EXPECT_LE(e.x, FieldLeft + 399);
    }
    plat::headless::SetDrawLog(false);
  }
  EXPECT_EQ(SceneNumber, 2);  // exactly 70 does not end the stage
}

// Two draws per explosion, x first: 28 draws a call.
TEST_F(Boss1Body, ExplosionsDrawTheirPlacesXFirstOverTheBody) {
  HoldAt(FieldLeft + 0, 0);
  Boss1State.hitPoints = 0;
  SeedRand(7);
  const int x0 = Rand() % 440 - 100, y0 = Rand() % 360;
  for (int i = 2; i < 28; ++i) Rand();
  const int next = Rand();
  SeedRand(7);
  RunBoss1Defeat(kStage1.nextScene);
  EXPECT_EQ(Boss1BigExplosions[0].x, static_cast<float>(FieldLeft + x0));
  EXPECT_EQ(Boss1BigExplosions[0].y, static_cast<float>(y0));
  EXPECT_EQ(Rand(), next);
}

TEST_F(Boss1Body, PastSeventyBothResetsRunAndStageTwoOpensOnTheCapturedFrame) {
  HoldAt(FieldLeft + 0, 0);
  Boss1State.hitPoints = -5;
  Boss1State.defeatClock = 70;
  Boss1TwinDropNarrowPool[3].active = 1;
  Boss1TwinDropNarrowPool[3].y = 300;
  StageTimeline = 10050;
  engDraw::FillRect(FieldLeft + 5, 590, FieldLeft + 6, 591, 0x07E0);
  RunBoss1Defeat(kStage1.nextScene);
  EXPECT_EQ(SceneNumber, 3);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(TransitionState.type, 3);
  EXPECT_EQ(TransitionState.steps, 30);
  EXPECT_EQ(TransitionState.counter, 30);
  EXPECT_EQ(TransitionState.direction, -1);
  // The capture is of the frame as drawn so far.
  const plat::Surface& shot = *ObjectTable[kSnapshotObject].surface;
  EXPECT_EQ(shot.pixels[590 * shot.pitch + FieldLeft + 5], 0x07E0);
  // Both resets: the stage clock, the boss and its pools.
  EXPECT_EQ(StageTimeline, 0);
  EXPECT_EQ(Boss1State.hitPoints, kBoss1StartHitPoints);
  EXPECT_EQ(Boss1State.defeatClock, 0);
  EXPECT_EQ(Boss1State.x, -500);
  EXPECT_EQ(Boss1TwinDropNarrowPool[3].active, 0);
  EXPECT_EQ(Boss1TwinDropNarrowPool[3].y, 2550);
  // The reset boss's next call does nothing.
  plat::headless::SetDrawLog(true);
  RunBoss1Defeat(kStage1.nextScene);
  EXPECT_TRUE(DrawLog().empty());
}

}  // namespace
