// The spare bosses on the boss body: their movement loops, their burning
// spots and sights, the bodies drawn from the engine's work surface (and the
// refusals of those blits kept apart from the alarm count), and their defeats
// into scenes 5, 8 and 10.
#include <string>
#include <vector>

#include "enemies/boss_info.h"
#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/bosses/alt_boss5_state.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/screen.h"
#include "game/asset_handles.h"
#include "game/unloaded_pictures.h"
#include "stages/spare/alt_boss2_body.h"
#include "stages/spare/alt_boss4_body.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/spare/spare_a_scene.h"
#include "stages/spare/spare_b_scene.h"
#include "stages/spare/spare_c_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogEntry;
using plat::headless::LogKind;

struct SpareBoss {
  const char* name;
  const BossInfo* info;
  BossState* state;
  void (*move)();
  void (*draw)();
  void (*defeat)(int nextScene);
};
const SpareBoss kAltBoss2 = {"AltBoss2", &kAltBoss2Info, &AltBoss2State, MoveAltBoss2, DrawAltBoss2, RunAltBoss2Defeat};
const SpareBoss kAltBoss4 = {"AltBoss4", &kAltBoss4Info, &AltBoss4State, MoveAltBoss4, DrawAltBoss4, RunAltBoss4Defeat};
const SpareBoss kAltBoss5 = {"AltBoss5", &kAltBoss5Info, &AltBoss5State, MoveAltBoss5, DrawAltBoss5, RunAltBoss5Defeat};

class SpareBosses : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/BOSS61.BMP", {460, 400}},
                  {"IMAGE/ZBAK3B.BMP", {800, 80}},
                  {"IMAGE/ZBAK4B.BMP", {800, 80}},
                  {"IMAGE/ROCK1.BMP", {60, 60}},
                  {"IMAGE/BBAK1B.BMP", {640, 160}},
                  {"IMAGE/ZBAK1B.BMP", {600, 60}}});
    SceneNumber = PreviousScene = 7;
    FrameSeconds = 0.1f;  // one unit of the boss's clocks per call
  }
};

struct Place {
  int clock;  // the clock after that many calls of the move
  float x, y;
};

// With FrameSeconds 0.1 every call adds 1 to the clock; x values are from the
// field's left edge.
void ExpectTrace(const SpareBoss& boss, const std::vector<Place>& trace) {
  SCOPED_TRACE(boss.name);
  int calls = 0;
  for (const Place& p : trace) {
    SCOPED_TRACE(p.clock);
    for (; calls < p.clock; ++calls) boss.move();
    EXPECT_NEAR(boss.state->x, FieldLeft + p.x, 1e-3);
    EXPECT_NEAR(boss.state->y, p.y, 1e-3);
  }
}

TEST_F(SpareBosses, AltBoss2EntersDiamondsSweepsAndLoopsBackToItsEntry) {
  ExpectTrace(kAltBoss2, {
                             {1, 0, -380},
                             {30, 0, -380},
                             {31, 0, -372.2f},  // sliding down at 78 px/s
                             {74, 0, -36.8f},
                             {75, 0, 0},  // the slide's last step, then the rest puts it at y 0
                             {100, 0, 0},
                             {110, 100, 50},   // the diamond: down right,
                             {120, 0, 0},      // up left,
                             {130, -100, 50},  // down left,
                             {140, 0, 0},      // up right
                             {160, 0, 0},
                             {190, 120, 0},  // the sweep at 40 px/s
                             {250, -120, 0},
                             {280, 0, 0},
                         });
  AltBoss2State.moveClock = 280;
  MoveAltBoss2();  // 281: no row; the clock goes back to 0
  EXPECT_EQ(AltBoss2State.moveClock, 0.0f);
  EXPECT_EQ(AltBoss2State.x, FieldLeft + 0);
  EXPECT_EQ(AltBoss2State.y, 0);
  MoveAltBoss2();  // and the entry begins again above the field
  EXPECT_EQ(AltBoss2State.x, FieldLeft + 0);
  EXPECT_EQ(AltBoss2State.y, -380);
}

TEST_F(SpareBosses, AltBoss4WaitsSlidesSwaysAndLoopsBackToItsRest) {
  ExpectTrace(kAltBoss4, {
                             {1, -10, -400},
                             {90, -10, -400},
                             {91, -10, -392},
                             {134, -10, -48},
                             {135, -10, 0},
                             {161, -10, 0},
                             {162, -2, 0},  // rest and first sway step in one call
                             {171, 70, 0},
                             {190, -82, 0},
                             {200, -2, 0},
                             {210, 98, 50},
                             {220, -2, 0},
                             {230, -102, 50},
                             {240, -2, 0},
                         });
  MoveAltBoss4();  // 241: back to 151
  EXPECT_EQ(AltBoss4State.moveClock, 151.0f);
  EXPECT_EQ(AltBoss4State.x, FieldLeft - 2);
  MoveAltBoss4();
  EXPECT_EQ(AltBoss4State.x, FieldLeft - 10);
  EXPECT_EQ(AltBoss4State.y, 0);
}

TEST_F(SpareBosses, AltBoss5WaitsSlidesSwaysAndLoopsBackToItsRest) {
  ExpectTrace(kAltBoss5, {
                             {1, -20, -400},
                             {30, -20, -400},
                             {31, -20, -391.4f},  // 86 px/s
                             {74, -20, -21.6f},
                             {75, -20, 0},
                             {100, -20, 0},
                             {130, 100, 0},
                             {190, -140, 0},
                             {220, -20, 0},
                         });
  AltBoss5State.x = FieldLeft + 33;
  MoveAltBoss5();  // 221: back to 80
  EXPECT_EQ(AltBoss5State.moveClock, 80.0f);
  EXPECT_EQ(AltBoss5State.x, FieldLeft + 33);
  MoveAltBoss5();
  EXPECT_EQ(AltBoss5State.x, FieldLeft - 20);
  EXPECT_EQ(AltBoss5State.y, 0);
}

TEST_F(SpareBosses, BurningSpotsAndSightsOfEachBoss) {
  struct Case {
    const SpareBoss* boss;
    float hitPoints;
    int spotPicture;
    std::vector<std::pair<int, int>> spots;  // from the boss's corner, at cell 0
  } cases[] = {
      {&kAltBoss2, 91, ImgZbak4b, {}},
      {&kAltBoss2, 90, ImgZbak4b, {{140, 70}, {220, 70}}},
      {&kAltBoss2, 70, ImgZbak4b, {{140, 70}, {220, 70}, {60, 20}, {300, 20}}},
      {&kAltBoss4, 71, ImgZbak3b, {}},
      {&kAltBoss4, 70, ImgZbak3b, {{70, 20}, {310, 20}, {190, 100}}},
      {&kAltBoss4, 0, ImgZbak3b, {}},
      {&kAltBoss5, 90, ImgZbak3b, {{180, 130}, {220, 130}}},
      {&kAltBoss5, 70, ImgZbak3b, {{180, 130}, {220, 130}, {120, 70}, {280, 70}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.boss->name) + " " + std::to_string(c.hitPoints));
    c.boss->state->x = FieldLeft + 10;
    c.boss->state->y = 0;
    c.boss->state->hitPoints = c.hitPoints;
    c.boss->state->fireFrame = 0;
    plat::headless::SetDrawLog(true);
    c.boss->draw();
    const std::vector<LogEntry> spots = BlitsOf(c.spotPicture);
    ASSERT_EQ(spots.size(), c.spots.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
      EXPECT_EQ(spots[i].x, FieldLeft + 10 + c.spots[i].first);
      EXPECT_EQ(spots[i].y, c.spots[i].second);
    }
    plat::headless::SetDrawLog(false);
  }

  // Every point of both arrays locked: AltBoss2 shows both, the others the
  // right array only.
  struct Sights {
    const SpareBoss* boss;
    LockMarkerRecord* left;
    LockMarkerRecord* right;
    int count, shown;
  } sights[] = {
      {&kAltBoss2, AltBoss2LeftLockPoints, AltBoss2RightLockPoints, 3, 6},
      {&kAltBoss4, AltBoss4LeftLockPoints, AltBoss4RightLockPoints, 9, 9},
      {&kAltBoss5, AltBoss5LeftLockPoints, AltBoss5RightLockPoints, 5, 5},
  };
  for (const Sights& s : sights) {
    SCOPED_TRACE(s.boss->name);
    s.boss->state->hitPoints = 500;
    for (int i = 0; i < s.count; ++i) {
      s.left[i] = {100, 300, 1, 0};
      s.right[i] = {200, 300, 1, 0};
    }
    plat::headless::SetDrawLog(true);
    s.boss->draw();
    const std::vector<LogEntry> shown = BlitsOf(ImgRock1);
    ASSERT_EQ(static_cast<int>(shown.size()), s.shown);
    EXPECT_EQ(shown.back().x, 200);
    plat::headless::SetDrawLog(false);
  }
}

// The bodies of AltBoss2 and AltBoss5 come from the work surface, as large as
// the screen: AltBoss5's 480-wide body is refused wherever the clip leaves
// more of it than the windowed screen is wide, and that refusal is counted
// under its picture's name.
TEST_F(SpareBosses, BodiesFromTheWorkSurfaceAreRefusedApartFromTheAlarmCount) {
  struct Case {
    const SpareBoss* boss;
    float x;
    int bodyPicture;
    bool refused;
  } cases[] = {
      {&kAltBoss2, 0, 0, false},
      {&kAltBoss2, -100, 0, false},
      {&kAltBoss4, -10, ImgBoss61, false},
      {&kAltBoss5, -20, 0, !kFullScreenBuild},  // 20 clipped off the left: 460 still wider than 440
      {&kAltBoss5, 100, 0, false},              // 140 clipped off the right: fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.boss->name) + " at " + std::to_string(c.x));
    c.boss->state->x = FieldLeft + c.x;
    c.boss->state->y = 0;
    RefusedBlitCount = 0;
    UnloadedPictureRefusals[0] = UnloadedPictureRefusals[1] = 0;
    plat::headless::SetDrawLog(true);
    c.boss->draw();
    const std::vector<LogEntry> body = BlitsOf(c.bodyPicture);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].drawn, !c.refused);
    EXPECT_EQ(RefusedBlitCount, 0);
    EXPECT_EQ(UnloadedPictureRefusals[1], c.refused ? 1 : 0);
    EXPECT_EQ(UnloadedPictureRefusals[0], 0);
    plat::headless::SetDrawLog(false);
  }
  EXPECT_STREQ(kUnloadedPictures[1].name, "ImgAltBoss5Body");
}

TEST_F(SpareBosses, DefeatsExplodeOverTheirBodiesAndOpenTheirNextScenes) {
  struct Case {
    const SpareBoss* boss;
    float startHitPoints;
    int rangeX, rangeY;     // where the explosions land, from the boss's corner
    const StageRow* stage;  // the row that fights it
    int nextScene, steps;
  } cases[] = {
      {&kAltBoss2, 600, 440, 280, &kSpareStageA, 5, 30},
      {&kAltBoss4, 1400, 460, 330, &kSpareStageB, 8, 30},
      {&kAltBoss5, 1220, 480, 320, &kSpareStageC, 10, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boss->name);
    SceneNumber = 7;
    BossState& state = *c.boss->state;
    state.x = FieldLeft + 10;
    state.y = 20;
    state.hitPoints = 0;
    const BossInfo& info = *c.boss->info;
    for (int call = 1; call <= 70; ++call) {
      c.boss->defeat(c.stage->nextScene);
      for (int i = 0; i < kBossBigExplosions; ++i) {
        EXPECT_GE(info.bigExplosions[i].x, state.x - 100);
        EXPECT_LE(info.bigExplosions[i].x, state.x - 100 + c.rangeX - 1);
        EXPECT_GE(info.bigExplosions[i].y, state.y);
        EXPECT_LE(info.bigExplosions[i].y, state.y + c.rangeY - 1);
      }
      for (int i = 0; i < kBossSmallExplosions; ++i) {
        EXPECT_GE(info.smallExplosions[i].x, state.x - 40);
        EXPECT_LE(info.smallExplosions[i].x, state.x - 40 + c.rangeX - 1);
      }
    }
    EXPECT_EQ(SceneNumber, 7);  // exactly 70 does not end the stage
    c.boss->defeat(c.stage->nextScene);
    EXPECT_EQ(SceneNumber, c.nextScene);
    EXPECT_EQ(PreviousScene, 0);
    EXPECT_EQ(TransitionState.type, 3);
    EXPECT_EQ(TransitionState.steps, c.steps);
    EXPECT_EQ(TransitionState.counter, c.steps);
    EXPECT_EQ(TransitionState.direction, -1);
    EXPECT_EQ(state.hitPoints, c.startHitPoints);
    EXPECT_EQ(state.x, -500);
  }
}

}  // namespace
