// The stage-3 boss's pattern rows: where the curving streams leave and which
// way they hook, the whips' first step and how many frames they turn, the
// bending streams' swing, the turned lines, the first fans, the falling sets'
// first step, and the small spreads' hit-point bands at each Difficulty.
#include <cmath>

#include "enemies/boss_info.h"
#include "enemies/bosses/boss3_state.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/state.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "stages/stage3/boss3_body.h"
#include "stages/stage3/boss3_curve_streams.h"
#include "stages/stage3/boss3_drops.h"
#include "stages/stage3/boss3_fans.h"
#include "stages/stage3/boss3_spreads.h"
#include "stages/stage3/boss3_streams.h"
#include "stages/stage3/boss3_whips.h"
#include "stages/stage3/stage3_scene.h"
#include "stages/stage_frame.h"
#include "tests/boss_test_support.h"
#include "tests/pixel_fixture.h"

namespace {

constexpr double kPi = 3.141592653589793;

class Boss3Patterns : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreProgramStartState();
    Boss3State.x = FieldLeft + 0;
    Boss3State.y = 0;
    FrameSeconds = 1.0f / 64;  // every step below a sum of exact binary fractions
    PlayerX = FieldLeft + 200;
    PlayerY = 450;
    PlayerAlive = 1;
    BombActive = 0;
  }
};

TEST_F(Boss3Patterns, CurveStreamsLeaveInPairs140ApartAndHookOutToTheirSide) {
  struct Row {
    const CurveStreamGroup& group;
    CurveShotRecord* pool;
    int x, y, firstDx, side;
  } rows[] = {
      {kBoss3CurveStream1, Boss3CurveStream1Pool, 135, 135, -6, 30},
      {kBoss3CurveStream2, Boss3CurveStream2Pool, 275, 135, 6, 30},
      {kBoss3CurveStream3, Boss3CurveStream3Pool, 130, 130, -6, 40},
      {kBoss3CurveStream4, Boss3CurveStream4Pool, 270, 130, 6, 40},
      {kBoss3CurveStream5, Boss3CurveStream5Pool, 125, 105, -6, 50},
      {kBoss3CurveStream6, Boss3CurveStream6Pool, 265, 105, 6, 50},
  };
  Boss3State.x = FieldLeft + 10.9f;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x);
    for (int i = 0; i < 3; ++i) ScheduleCurveStream(r.group);
    ASSERT_EQ(r.pool[1].active, 1);
    EXPECT_EQ(r.pool[1].x, FieldLeft + 10 + r.x);
    EXPECT_EQ(r.pool[1].y, r.y);
    MoveCurveStream(r.group);
    EXPECT_EQ(r.pool[1].x, FieldLeft + 10 + r.x + r.firstDx);
    EXPECT_EQ(r.pool[1].y, r.y);
    EXPECT_EQ(r.group.picture.width, r.side);
    EXPECT_EQ(r.group.ship, ShipContact::kPassesOver);
  }
}

TEST_F(Boss3Patterns, WhipsLeaveSlantedAndTurnOnEveryFrameUntilTheirCurlClockPasses17) {
  // First step at 1/64 s: segment 0 (163 px/s) moves 2.0605 across and 1.4970
  // down, segment 6 (193 px/s) 2.4397 and 1.7725, away from the middle.
  struct Row {
    const WhipGroup& whip;
    CurlShotRecord* pool;
    float x, y, hand, turn;
  } rows[] = {
      {kBoss3Whip1, Boss3Whip1Pool, 205, 30, -1, 2 * kPi / 280},
      {kBoss3Whip2, Boss3Whip2Pool, 205, 30, +1, 2 * kPi / 280},
      {kBoss3Whip3, Boss3Whip3Pool, 165, 20, -1, 2 * kPi / 320},
      {kBoss3Whip4, Boss3Whip4Pool, 245, 20, +1, 2 * kPi / 320},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x + r.hand);
    FrameSeconds = 1.0f / 64;
    FireWhips(r.whip);
    EXPECT_EQ(r.pool[3].x, FieldLeft + r.x);
    EXPECT_NEAR(r.pool[0].heading, r.hand * 2 * kPi / 10, 1e-6);
    MoveWhips(r.whip);
    EXPECT_NEAR(r.pool[0].x, FieldLeft + r.x + r.hand * 2.0605f, 1e-3);
    EXPECT_NEAR(r.pool[0].y, r.y + 1.4970f, 1e-3);
    EXPECT_NEAR(r.pool[6].x, FieldLeft + r.x + r.hand * 2.4397f, 1e-3);
    EXPECT_NEAR(r.pool[6].y, r.y + 1.7725f, 1e-3);
    EXPECT_NEAR(r.pool[0].heading - r.hand * 2 * kPi / 10, r.hand * r.turn, 1e-6);
    EXPECT_EQ(r.pool[0].driftX, 16);  // none in the first step, from the second on
    EXPECT_EQ(r.pool[3].driftX, -5);

    // At 1/40 s the curl clock grows by 0.5 a frame: it lands on 17 at the
    // 34th frame, which still turns; then it is held at 18.
    for (int s = 0; s < kWhipSegments; ++s) r.pool[s].active = 0;
    Boss3State.y = 100;  // far enough down that the whip stays on the field
    FireWhips(r.whip);
    FrameSeconds = 1.0f / 40;
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
      const float before = r.pool[0].heading;
      MoveWhips(r.whip);
      turns += r.pool[0].heading != before ? 1 : 0;
    }
    EXPECT_EQ(turns, 34);
    EXPECT_EQ(r.pool[0].curlClock, 18);
    EXPECT_EQ(r.pool[0].active, 1);
    Boss3State.y = 0;
    for (int s = 0; s < kWhipSegments; ++s) r.pool[s].active = 0;
  }
}

TEST_F(Boss3Patterns, AWhipIsFreedWhereItStandsAndAFreedSegmentStillHits) {
  FireBoss3Whip1();
  Boss3Whip1Pool[0].x = -30.5f;  // segment 0 beyond the left bound
  Boss3Whip1Pool[4].x = 300;
  Boss3Whip1Pool[4].y = 300;
  PlayerX = 1000;
  MoveBoss3Whip1();
  for (const CurlShotRecord& s : Boss3Whip1Pool) EXPECT_EQ(s.active, 0);
  EXPECT_NEAR(Boss3Whip1Pool[4].x, 300 - 2.0, 1.0);  // its last step, not parked
  EXPECT_NE(Boss3Whip1Pool[4].y, 2550);
  PlayerX = Boss3Whip1Pool[4].x;
  PlayerY = Boss3Whip1Pool[4].y - 10;
  MoveBoss3Whip1();
  EXPECT_EQ(PlayerAlive, 0);
  // A whip in flight blocks the next fire.
  FireBoss3Whip1();
  const float x = Boss3Whip1Pool[0].x;
  FireBoss3Whip1();
  EXPECT_EQ(Boss3Whip1Pool[0].x, x);
}

TEST_F(Boss3Patterns, BendingLinesSwingOutAtHalfTheirSpeedThenFlyStraight) {
  // The ship straight below the left gun (x + 105, y + 100): aimed straight
  // down. At 1/64 s the bend clock gains 4.0625 a frame and slot 0 (260 px/s)
  // steps 4.0625: 2.03125 out, 0.40625 and 4.0625 down.
  PlayerX = FieldLeft + 90;
  for (AimedShotRecord& s : Boss3BendStream1Pool) s.bendClock = 123;
  FireBoss3BendStream1();
  for (const AimedShotRecord& s : Boss3BendStream1Pool) EXPECT_EQ(s.bendClock, 0);
  EXPECT_EQ(Boss3BendStream1Pool[7].speed, 400);
  MoveBoss3BendStream1();
  EXPECT_NEAR(Boss3BendStream1Pool[0].x, FieldLeft + 105 - 2.03125f, 1e-4);
  EXPECT_EQ(Boss3BendStream1Pool[0].y, 100 + 0.40625f + 4.0625f);
  EXPECT_NEAR(Boss3BendStream1Pool[7].x, FieldLeft + 105 - 3.125f, 1e-4);  // 400 px/s: 3.125 out
  EXPECT_EQ(Boss3BendStream1Pool[0].bendClock, 4.0625f);

  // The other way for the right gun.
  PlayerX = FieldLeft + 290;
  FireBoss3BendStream2();
  MoveBoss3BendStream2();
  EXPECT_NEAR(Boss3BendStream2Pool[0].x, FieldLeft + 305 + 2.03125f, 1e-4);

  // A clock landing on 300 still swings; past it, held at 300, no swing.
  AimedShotRecord& s = Boss3BendStream1Pool[0];
  s.bendClock = 300 - 4.0625f;
  float x = s.x;
  MoveBoss3BendStream1();
  EXPECT_EQ(s.bendClock, 300);
  EXPECT_NEAR(s.x, x - 2.03125f, 1e-4);
  x = s.x;
  const float y = s.y;
  MoveBoss3BendStream1();
  EXPECT_EQ(s.bendClock, 300);
  EXPECT_NEAR(s.x, x, 1e-4);
  EXPECT_EQ(s.y, y + 4.0625f);
}

TEST_F(Boss3Patterns, ABendingLineIsFreedWholeWhenItsSwingTakesSlotZeroOut) {
  // Straight down from x + 105 while swinging out 2.03125 a frame: slot 0
  // passes x + 30 < 0 (of the field's left edge in the windowed build) on
  // the 67th frame, still bending; it is freed where it stands.
  PlayerX = FieldLeft + 90;
  FireBoss3BendStream1();
  int frames = 0;
  while (Boss3BendStream1Pool[0].active != 0 && frames < 200) {
    MoveBoss3BendStream1();
    ++frames;
  }
  if (FieldLeft == 0) {
    EXPECT_EQ(frames, 67);
    EXPECT_LT(Boss3BendStream1Pool[0].bendClock, 300);
    EXPECT_LT(Boss3BendStream1Pool[7].x, -30);
    EXPECT_NE(Boss3BendStream1Pool[7].y, 2550);
  }
  for (const AimedShotRecord& r : Boss3BendStream1Pool) EXPECT_EQ(r.active, 0);
}

TEST_F(Boss3Patterns, SlowLinesTurnByWholeThirtyDegreeStepsFromTheAim) {
  // The ship straight below each gun: the aim is pi/2 before the turn.
  struct Row {
    void (*fire)();
    AimedShotRecord* pool;
    float playerX;
    double heading;
  } rows[] = {
      {FireBoss3AimedStream3, Boss3AimedStream3Pool, 70, kPi},  // +90
      {FireBoss3AimedStream6, Boss3AimedStream6Pool, 70, kPi / 2},
      {FireBoss3AimedStream9, Boss3AimedStream9Pool, 70, 0},           // -90
      {FireBoss3AimedStream12, Boss3AimedStream12Pool, 70, -kPi / 2},  // straight away
      {FireBoss3AimedStream15, Boss3AimedStream15Pool, 310, 0},
      {FireBoss3AimedStream24, Boss3AimedStream24Pool, 310, 3 * kPi / 2},
      {FireBoss3AimedStream27, Boss3AimedStream27Pool, 60, kPi / 2},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.heading);
    PlayerX = FieldLeft + r.playerX;
    r.fire();
    EXPECT_NEAR(r.pool[0].heading, r.heading, 1e-6);
    EXPECT_EQ(r.pool[4].heading, r.pool[0].heading);
  }
  EXPECT_EQ(Boss3AimedStream3Pool[0].speed, 170);
  EXPECT_EQ(Boss3AimedStream27Pool[4].speed, 340);
  EXPECT_EQ(Boss3AimedStream27Pool[0].y, 140);
}

TEST_F(Boss3Patterns, FansSendTheirFirstWaveOnTheirFirstKey) {
  // The aim point straight below the gun: the middle shot flies straight
  // down, its neighbours 12 degrees to either side.
  struct Row {
    void (*schedule)();
    AimedShotRecord* pool;
    int calls, shots;
    float gunX, gunY, aimOffset;
  } rows[] = {
      {ScheduleBoss3AimedFan1, Boss3AimedFan1Pool, 40, 3, 200, 130, 10},
      {ScheduleBoss3AimedFan20, Boss3AimedFan20Pool, 40, 15, 50, 130, 10},
      {ScheduleBoss3AimedFan23, Boss3AimedFan23Pool, 20, 3, 360, 100, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.gunX);
    PlayerX = FieldLeft + r.gunX - r.aimOffset;
    Call(r.schedule, r.calls - 1);
    EXPECT_EQ(r.pool[0].active, 0);
    r.schedule();
    const int middle = r.shots / 2;
    for (int k = 0; k < r.shots; ++k) EXPECT_EQ(r.pool[k].active, 1);
    EXPECT_EQ(r.pool[r.shots].active, 0);
    EXPECT_EQ(r.pool[0].x, FieldLeft + r.gunX);
    EXPECT_EQ(r.pool[0].y, r.gunY);
    EXPECT_NEAR(r.pool[middle].heading, kPi / 2, 1e-6);
    EXPECT_NEAR(r.pool[middle + 1].heading, kPi / 2 + 2 * kPi / 30, 1e-6);
  }
  EXPECT_EQ(Boss3AimedFan23Pool[0].speed, 150);
}

TEST_F(Boss3Patterns, FallingSetsArmOnTheirFirstKeyAndOpenAsTheyFall) {
  // One frame of 1/64 s: arcs open at 100 px/s at the outer pieces (1.5625),
  // some moving sideways as a whole; the outer twin pair parts at 20 px/s.
  struct Row {
    void (*schedule)();
    void (*move)();
    DropShotRecord* pool;
    int calls, last;
    float x0, x1, y0;                 // piece 0's and the last piece's x, piece 0's y, when armed
    float x0After, x1After, y0After;  // after one frame
  } rows[] = {
      {ScheduleBoss3TwinDrop1, MoveBoss3TwinDrop1, Boss3TwinDrop1Pool, 10, 1, 120, 280, 200, 120, 280, 203.125f},
      {ScheduleBoss3TwinDrop3, MoveBoss3TwinDrop3, Boss3TwinDrop3Pool, 10, 1, 80, 320, 180, 79.6875f, 320.3125f,
       183.125f},
      {ScheduleBoss3ArcVolley1, MoveBoss3ArcVolley1, Boss3ArcVolley1Pool, 10, 4, 210, 210, 60, 208.4375f, 211.5625f,
       63.28125f},
      {ScheduleBoss3ArcVolley4, MoveBoss3ArcVolley4, Boss3ArcVolley4Pool, 10, 4, 150, 150, 60, 149.84375f, 152.96875f,
       61.71875f},
      {ScheduleBoss3ArcVolley5, MoveBoss3ArcVolley5, Boss3ArcVolley5Pool, 10, 4, 270, 270, 60, 267.03125f, 270.15625f,
       61.71875f},
      {ScheduleBoss3ArcVolley7, MoveBoss3ArcVolley7, Boss3ArcVolley7Pool, 60, 4, 330, 330, 30, 328.4375f, 331.5625f,
       34.375f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x0);
    Call(r.schedule, r.calls);
    EXPECT_EQ(r.pool[0].x, FieldLeft + r.x0);
    EXPECT_EQ(r.pool[r.last].x, FieldLeft + r.x1);
    EXPECT_EQ(r.pool[0].y, r.y0);
    EXPECT_EQ(r.pool[r.last + 1].active, 0);
    r.move();
    EXPECT_EQ(r.pool[0].x, FieldLeft + r.x0After);
    EXPECT_EQ(r.pool[r.last].x, FieldLeft + r.x1After);
    EXPECT_EQ(r.pool[0].y, r.y0After);
  }
}

// The small spreads through the stage-3 frame, with the boss held still at
// the top: no time passes and no attack window holds the counter's first value.
class Boss3SpreadBands : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    SceneNumber = PreviousScene = 5;
    SceneChanged = 0;
    FrameSeconds = 0.0f;
    Lives = 999;
    StageTimeline = 2000;
    Boss3State.x = FieldLeft + 0;
    Boss3State.y = 0;
  }
  static int ArmedSpreadShots() {
    int n = 0;
    ForEachSpreadShot([&n](DropShotRecord& r) { n += r.active; });
    return n;
  }
  template <class Visit>
  static void ForEachSpreadShot(Visit visit) {
    DropShotRecord* pools[] = {Boss3SmallSpread1Pool, Boss3SmallSpread2Pool, Boss3SmallSpread3Pool,
                               Boss3SmallSpread4Pool, Boss3SmallSpread5Pool, Boss3SmallSpread6Pool,
                               Boss3SmallSpread7Pool, Boss3SmallSpread8Pool, Boss3SmallSpread9Pool};
    const int sizes[] = {2, 2, 2, 3, 3, 3, 3, 3, 4};
    for (int f = 0; f < 9; ++f)
      for (int s = 0; s < sizes[f]; ++s) visit(pools[f][s]);
  }
};

TEST_F(Boss3SpreadBands, FireEveryFamilyInsideTheBandsOnlyWhenDifficultyIsNot1) {
  struct Case {
    float hitPoints;
    bool inBand;
  } cases[] = {
      {779, false}, {770.5f, false}, {770, true},     {755, true},    {740, true}, {739.5f, false}, {491, false},
      {490, true},  {460, true},     {459.9f, false}, {90.5f, false}, {90, true},  {60, true},      {59.5f, false},
  };
  for (int difficulty : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "Difficulty " << difficulty << ", hit points " << c.hitPoints);
      ForEachSpreadShot([](DropShotRecord& r) { r.active = 0; });
      Difficulty = difficulty;
      Boss3State.attackCounter = 0;
      Boss3State.hitPoints = c.hitPoints;
      RunStageFrame(kStage3);
      EXPECT_EQ(ArmedSpreadShots(), difficulty != 1 && c.inBand ? 25 : 0);
      EXPECT_EQ(Boss3State.attackCounter, 1);
    }
  }
  // Fired from the boss's points: family 1 from x + 212, y + 200.
  Boss3State.hitPoints = 60;
  RunStageFrame(kStage3);
  EXPECT_EQ(Boss3SmallSpread1Pool[1].x, FieldLeft + 212);
  EXPECT_EQ(Boss3SmallSpread1Pool[1].y, 200);
}

}  // namespace
