// The stage-4 boss's shot patterns on their templates: the arm strikes' cycle
// of three cells and an unseen end, the random first count after the reset,
// their single player test at Fire; the fans' keys, points and spread; the
// arc volleys' first armings, drifts and common sideways speeds, boxes and
// cells; the small spreads' fire points, drifts and still cell; the curving
// streams' three hooks from two points and that they never kill; the whips'
// arming point, mirror images and pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "enemies/bosses/boss4_state.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_arm_strikes.h"
#include "stages/stage4/boss4_curve_streams.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"
#include "stages/stage4/boss4_whips.h"
#include "tests/boss_test_support.h"

namespace {

// Every pool parked, the boss at the top left, as a test starts it.
void ParkShots() {
  ResetBosses();
  Boss4State.x = 0;
  Boss4State.y = 0;
}

class Boss4Patterns : public BossPatternTest {
 protected:
  void SetUp() override {
    BossPatternTest::SetUp();
    ParkShots();
  }
};

// A strike's box against the ship, tested when Fire starts it: x - PlayerX
// in [-60, 30], y - PlayerY in [-220, 30].
TEST_F(Boss4Patterns, AnArmStrikeTestsTheShipOnceAsItStarts) {
  struct Case {
    float dx, dy;
    bool kills;
  } cases[] = {
      {-60, 30, true},   {30, -220, true},    {0, 0, true},      {-60.5f, 0, false},
      {30.5f, 0, false}, {0, -220.5f, false}, {0, 30.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dx << ", " << c.dy);
    ParkShots();
    PlayerAlive = 1;
    PlayerX = 36 - c.dx;  // the left strip starts at the boss's (0, 0) + (36, 205)
    PlayerY = 205 - c.dy;
    FireBoss4ArmStrikeLeft();
    EXPECT_EQ(Boss4ArmStrikeLeftState.active, 1);
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
  }

  // A ship that comes into the box while the strike runs is not harmed: the
  // Draws test nothing and Fire does nothing until the strike has ended.
  ParkShots();
  Boss4ArmStrikeRightState.frame = 0;
  PlayerAlive = 1;
  PlayerX = 0;
  PlayerY = 0;
  FireBoss4ArmStrikeRight();
  EXPECT_EQ(PlayerAlive, 1);
  PlayerX = 254;
  PlayerY = 205;
  for (int frame = 2; frame <= 4; ++frame) {
    FireBoss4ArmStrikeRight();
    DrawBoss4ArmStrikeRight();
  }
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(Boss4ArmStrikeRightState.active, 1);
  DrawBoss4ArmStrikeRight();  // the fourth Draw ends it
  EXPECT_EQ(Boss4ArmStrikeRightState.active, 0);
  FireBoss4ArmStrikeRight();  // the next strike tests again
  EXPECT_EQ(PlayerAlive, 0);
}

// What the patterns draw, from the draw log.
class Boss4PatternDraws : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/VALARM51.BMP", {270, 400}},
                  {"IMAGE/VAL402.BMP", {200, 40}},
                  {"IMAGE/VAL20241.BMP", {480, 20}},
                  {"IMAGE/VAL13.BMP", {16, 16}},
                  {"IMAGE/ZEB3.BMP", {20, 20}},
                  {"IMAGE/VALL3017.BMP", {30, 30}},
                  {"IMAGE/VAL3017A.BMP", {30, 30}}});
    ParkShots();
    FrameSeconds = 0.1f;
    PlayerX = 200;
    PlayerY = 0;
    PlayerAlive = 1;
    plat::headless::SetDrawLog(true);
  }
};

// Called on every frame of a window, Fire then Draw: three cells, a frame
// with nothing, and the next strike from where the boss is then. The strip
// reaches 5 px below the field and is cut there.
TEST_F(Boss4PatternDraws, ArmStrikesFlashThreeFramesOutOfFour) {
  using Blits3 = std::vector<Blit>;
  Boss4ArmStrikeLeftState.frame = 0;
  const Blits3 expected[] = {
      {{36, 205, 0, 90, 395}}, {{36, 205, 90, 180, 395}}, {{36, 205, 180, 270, 395}}, {},
      {{46, 205, 0, 90, 395}}, {{46, 205, 90, 180, 395}},
  };
  for (int frame = 0; frame < 6; ++frame) {
    SCOPED_TRACE(frame);
    FireBoss4ArmStrikeLeft();
    DrawBoss4ArmStrikeLeft();
    EXPECT_EQ(Blits(), expected[frame]);
    Boss4State.x += 2.5f;  // the strip keeps the place it started at
  }

  // The first strike after the reset starts from the reset's random count.
  struct Case {
    int startFrame;
    std::vector<int> lefts;
  } cases[] = {{1, {90, 180}}, {2, {180}}, {3, {}}, {9, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startFrame);
    ParkShots();
    Boss4ArmStrikeRightState.frame = c.startFrame;
    FireBoss4ArmStrikeRight();
    std::vector<int> lefts;
    for (int frame = 0; frame < 4 && Boss4ArmStrikeRightState.active != 0; ++frame) {
      DrawBoss4ArmStrikeRight();
      for (const Blit& b : Blits()) lefts.push_back(b.left);
    }
    EXPECT_EQ(lefts, c.lefts);
    EXPECT_EQ(Boss4ArmStrikeRightState.active, 0);
    EXPECT_EQ(Boss4ArmStrikeRightState.frame, 0);  // the next strike shows all three
  }
  // Idle, a Draw shows nothing.
  DrawBoss4ArmStrikeLeft();
  EXPECT_TRUE(Blits().empty());
}

TEST_F(Boss4Patterns, SevenShotFansComeFourPerCycleAndFiveShotFansFive) {
  PlayerX = 30;  // straight below fan 1's gun at (50, 80), aiming 20 px in
  Call(ScheduleBoss4AimedFan1, 29);
  EXPECT_EQ(CountActive(Boss4AimedFan1Pool), 0);
  ScheduleBoss4AimedFan1();
  for (int k = 0; k < 7; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Boss4AimedFan1Pool[k].x, 50);
    EXPECT_EQ(Boss4AimedFan1Pool[k].y, 80);
    EXPECT_EQ(Boss4AimedFan1Pool[k].speed, 200);
    const double degrees = 90 + (k - 3) * 12;
    EXPECT_NEAR(Boss4AimedFan1Pool[k].heading, degrees * 3.141592653589793 / 180, 1e-6);
  }
  Call(ScheduleBoss4AimedFan1, 89);
  EXPECT_EQ(CountActive(Boss4AimedFan1Pool), 21);
  ScheduleBoss4AimedFan1();  // call 120
  EXPECT_EQ(CountActive(Boss4AimedFan1Pool), 28);
  EXPECT_EQ(Boss4AimedFan1Pool[27].active, 1);
  Call(ScheduleBoss4AimedFan1, 30);  // call 150: the timer wraps, arming nothing
  EXPECT_EQ(Boss4AimedFan1Pool[0].timer, 0);
  Call(ScheduleBoss4AimedFan1, 300);
  for (int s = 28; s < 35; ++s) EXPECT_EQ(Boss4AimedFan1Pool[s].active, 0) << s;

  // The five-shot fans' keys are not evenly spaced; each fan of five turns
  // its shots 24 degrees either side of the aim.
  PlayerX = 310;  // straight below fan 4's gun at (330, 130)
  struct Beat {
    int call, armed;
  } beats[] = {{19, 0}, {20, 5}, {89, 10}, {90, 15}, {110, 20}, {159, 20}, {160, 25}};
  int call = 0;
  for (const Beat& b : beats) {
    for (; call < b.call; ++call) ScheduleBoss4AimedFan4();
    EXPECT_EQ(CountActive(Boss4AimedFan4Pool), b.armed) << b.call;
  }
  const float headings[] = {1.15191734f, 1.36135685f, 1.57079637f, 1.78023589f, 1.98967540f};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Boss4AimedFan4Pool[20 + k].x, 330);
    EXPECT_EQ(Boss4AimedFan4Pool[20 + k].y, 130);
    EXPECT_EQ(Boss4AimedFan4Pool[20 + k].heading, headings[k]);
  }
  MoveBoss4AimedFan4();
  EXPECT_EQ(Boss4AimedFan4Pool[22].y, 145);  // 150 px/s
}

// The six curving streams in number order.
void (*const kCurveMoves[])() = {MoveBoss4CurveStream1, MoveBoss4CurveStream2, MoveBoss4CurveStream3,
                                 MoveBoss4CurveStream4, MoveBoss4CurveStream5, MoveBoss4CurveStream6};
CurveShotRecord* const kCurvePools[] = {Boss4CurveStream1Pool, Boss4CurveStream2Pool, Boss4CurveStream3Pool,
                                        Boss4CurveStream4Pool, Boss4CurveStream5Pool, Boss4CurveStream6Pool};

struct Piece {
  float x, y;
};

TEST_F(Boss4Patterns, ArcVolleysArmTheirFirstVolleyUnderTheBody) {
  struct Case {
    const char* name;
    void (*schedule)();
    DropShotRecord* pool;
    int firstKey, wrap;
    float x;
    float y[5];
  } cases[] = {
      {"1", ScheduleBoss4ArcVolley1, Boss4ArcVolley1Pool, 10, 140, 170, {90, 113, 120, 113, 90}},
      {"2", ScheduleBoss4ArcVolley2, Boss4ArcVolley2Pool, 10, 150, 110, {60, 83, 90, 83, 60}},
      {"3", ScheduleBoss4ArcVolley3, Boss4ArcVolley3Pool, 10, 150, 230, {60, 83, 90, 83, 60}},
      {"4", ScheduleBoss4ArcVolley4, Boss4ArcVolley4Pool, 10, 150, 160, {60, 83, 90, 83, 60}},
      {"5", ScheduleBoss4ArcVolley5, Boss4ArcVolley5Pool, 10, 150, 200, {60, 83, 90, 83, 60}},
      {"6", ScheduleBoss4ArcVolley6, Boss4ArcVolley6Pool, 30, 330, 130, {60, 83, 90, 83, 60}},
      {"7", ScheduleBoss4ArcVolley7, Boss4ArcVolley7Pool, 30, 330, 230, {60, 83, 90, 83, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Call(c.schedule, c.firstKey - 1);
    EXPECT_EQ(c.pool[0].active, 0);
    c.schedule();
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(c.pool[k].active, 1);
      EXPECT_EQ(c.pool[k].x, c.x);
      EXPECT_EQ(c.pool[k].y, c.y[k]);
    }
    EXPECT_EQ(c.pool[5].active, 0);
    // Every group comes once before the wrap, which sets the count back.
    Call(c.schedule, c.wrap - 1 - c.firstKey);
    for (int s = 0; s < 50; ++s) EXPECT_EQ(c.pool[s].active, 1) << s;
    c.schedule();
    EXPECT_EQ(c.pool[0].timer, 0);
  }
}

TEST_F(Boss4Patterns, ArcVolleysOpenAsTheyFallAndTwoAlsoMoveSideways) {
  Call(ScheduleBoss4ArcVolley1, 10);
  Call(ScheduleBoss4ArcVolley4, 10);
  Call(ScheduleBoss4ArcVolley5, 10);
  MoveBoss4ArcVolley1();
  MoveBoss4ArcVolley4();
  MoveBoss4ArcVolley5();
  struct Case {
    const char* name;
    const DropShotRecord* pool;
    Piece at[5];
  } cases[] = {
      // -100, -50, 0, +50, +100 px/s, falling at 155.
      {"1", Boss4ArcVolley1Pool, {{160, 105.5f}, {165, 128.5f}, {170, 135.5f}, {175, 128.5f}, {180, 105.5f}}},
      // The same drifts plus +100 px/s: piece 0 falls straight down at 120.
      {"4", Boss4ArcVolley4Pool, {{160, 72}, {165, 95}, {170, 102}, {175, 95}, {180, 72}}},
      // Its mirror: piece 4 falls straight, piece 0 goes left at 200.
      {"5", Boss4ArcVolley5Pool, {{180, 72}, {185, 95}, {190, 102}, {195, 95}, {200, 72}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(c.pool[k].x, c.at[k].x) << k;
      EXPECT_EQ(c.pool[k].y, c.at[k].y) << k;
    }
  }
  EXPECT_EQ(Boss4ArcVolley4Pool[0].vx, 100);
  EXPECT_EQ(Boss4ArcVolley5Pool[0].vx, -100);
  EXPECT_EQ(Boss4ArcVolley1Pool[0].vx, 0);  // the others leave vx alone

  BombActive = 1;
  MoveBoss4ArcVolley1();
  EXPECT_EQ(CountActive(Boss4ArcVolley1Pool), 0);
  EXPECT_EQ(Boss4ArcVolley1Pool[2].y, 2550);
}

TEST_F(Boss4Patterns, LargePiecesKillFromTheShipsCornerSmallShotsLower) {
  const DropBoxCase cases[] = {
      {"large, far corner", &Boss4ArcVolley2Pool[0], MoveBoss4ArcVolley2, 20, 0, true},
      {"large, left of it", &Boss4ArcVolley2Pool[0], MoveBoss4ArcVolley2, -0.5f, 0, false},
      {"large, below it", &Boss4ArcVolley1Pool[0], MoveBoss4ArcVolley1, 0, 20.5f, false},
      {"small, too high", &Boss4ArcVolley6Pool[0], MoveBoss4ArcVolley6, 20, 0, false},
      {"small, near corner", &Boss4ArcVolley7Pool[0], MoveBoss4ArcVolley7, 10, 20, true},
      {"small, far corner", &Boss4ArcVolley4Pool[0], MoveBoss4ArcVolley4, 30, 30, true},
      {"spread, near corner", &Boss4SmallSpread4Pool[0], MoveBoss4SmallSpread4, 14, 24, true},
      {"spread, beside it", &Boss4SmallSpread9Pool[3], MoveBoss4SmallSpread9, 13.9f, 24, false},
  };
  ExpectDropBoxes(cases);
}

TEST_F(Boss4Patterns, SmallSpreadsLeaveSevenPointsAndFanOut) {
  struct Case {
    const char* name;
    void (*fire)();
    void (*move)();
    DropShotRecord* pool;
    int count;
    Piece from;
    float fall;
    float drift[4];  // px in one frame of 0.1 s
  } cases[] = {
      {"1", FireBoss4SmallSpread1, MoveBoss4SmallSpread1, Boss4SmallSpread1Pool, 2, {182, 200}, 14, {-3, 3}},
      {"2", FireBoss4SmallSpread2, MoveBoss4SmallSpread2, Boss4SmallSpread2Pool, 2, {152, 110}, 14, {-3, 3}},
      {"3", FireBoss4SmallSpread3, MoveBoss4SmallSpread3, Boss4SmallSpread3Pool, 2, {212, 110}, 14, {-3, 3}},
      {"4", FireBoss4SmallSpread4, MoveBoss4SmallSpread4, Boss4SmallSpread4Pool, 3, {182, 200}, 12, {-3.9f, 0, 3.9f}},
      {"5", FireBoss4SmallSpread5, MoveBoss4SmallSpread5, Boss4SmallSpread5Pool, 3, {132, 150}, 12, {-3.9f, 0, 3.9f}},
      {"6", FireBoss4SmallSpread6, MoveBoss4SmallSpread6, Boss4SmallSpread6Pool, 3, {232, 150}, 12, {-3.9f, 0, 3.9f}},
      {"7", FireBoss4SmallSpread7, MoveBoss4SmallSpread7, Boss4SmallSpread7Pool, 3, {102, 110}, 12, {-3.9f, 0, 3.9f}},
      {"8", FireBoss4SmallSpread8, MoveBoss4SmallSpread8, Boss4SmallSpread8Pool, 3, {262, 110}, 12, {-3.9f, 0, 3.9f}},
      {"9",
       FireBoss4SmallSpread9,
       MoveBoss4SmallSpread9,
       Boss4SmallSpread9Pool,
       4,
       {182, 200},
       11,
       {-2.8f, 2.8f, -8, 8}},
  };
  PlayerY = 0;  // out of every box
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.fire();
    for (int i = 0; i < c.count; ++i) {
      EXPECT_EQ(c.pool[i].x, c.from.x);
      EXPECT_EQ(c.pool[i].y, c.from.y);
    }
    c.move();
    for (int i = 0; i < c.count; ++i) {
      EXPECT_NEAR(c.pool[i].x, c.from.x + c.drift[i], 1e-3) << i;
      EXPECT_NEAR(c.pool[i].y, c.from.y + c.fall, 1e-3) << i;
    }
  }
}

// Streams 1, 3 and 5 leave one point together, and 2, 4 and 6 another 140
// px to the right, mirrored. With the clock one phase unit a frame, the three
// hooks go as one up to phase 24; from 25 the middle and long ones swing back
// faster than the short one (+4 against +3 a frame), from 28 to 30 those two
// go alike (+5), and from 31 the long one is faster (+6).
TEST_F(Boss4Patterns, CurveStreamsPartAlongTheirThreeHooks) {
  void (*const schedules[])() = {ScheduleBoss4CurveStream1, ScheduleBoss4CurveStream2, ScheduleBoss4CurveStream3,
                                 ScheduleBoss4CurveStream4, ScheduleBoss4CurveStream5, ScheduleBoss4CurveStream6};
  Boss4State.x = 10.9f;  // truncated before the offset
  Boss4State.y = 0.9f;
  for (int call = 0; call < 3; ++call)
    for (auto schedule : schedules) schedule();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(kCurvePools[i][0].active, 0);
    EXPECT_EQ(kCurvePools[i][1].active, 1);
    EXPECT_EQ(kCurvePools[i][1].x, i % 2 == 0 ? 120 : 260);
    EXPECT_EQ(kCurvePools[i][1].y, 140);
  }
  FrameSeconds = 0.05f;  // 20 phase units a second: one a frame
  // x of each left stream's shot from its spawn point after the frame of
  // phase p; the right ones move the other way. Every stream has fallen 9 px
  // by phase 6 and 6 a frame from then on.
  struct Phase {
    int phase;
    int shortX, middleX, longX;
  } phases[] = {
      {3, -18, -18, -18},  {12, -63, -63, -63}, {24, -45, -45, -45}, {25, -42, -41, -41},
      {27, -36, -33, -33}, {28, -33, -28, -28}, {30, -27, -18, -18}, {31, -24, -13, -12},
  };
  int phase = 0;
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.phase);
    for (; phase < p.phase; ++phase)
      for (auto move : kCurveMoves) move();
    const int x[] = {p.shortX, p.shortX, p.middleX, p.middleX, p.longX, p.longX};
    for (int i = 0; i < 6; ++i) {
      const int side = i % 2 == 0 ? 1 : -1;
      EXPECT_EQ(kCurvePools[i][1].x, (i % 2 == 0 ? 120 : 260) + side * x[i]) << i;
      EXPECT_EQ(kCurvePools[i][1].y, 140 + (p.phase <= 3 ? 0 : 9 + 6 * (p.phase - 6)));
    }
  }
}

// None of the six has a player box, and the bomb leaves them alone.
TEST_F(Boss4Patterns, CurveStreamsNeverKillTheShip) {
  FrameSeconds = 0;
  BombActive = 1;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    kCurvePools[i][7] = {200 + 20, 500 + 25, 300, 1};  // past every window: it stands in the middle of the box
    kCurveMoves[i]();
    EXPECT_EQ(PlayerAlive, 1);
    EXPECT_EQ(kCurvePools[i][7].active, 1);
  }
}

// Both leave (175, 30) under the boss, all seven segments at once, and fly as
// mirror images about x 175; a whip is freed where it stands.
TEST_F(Boss4Patterns, WhipsSwingOutToEitherSideFromOnePoint) {
  FireBoss4Whip1();
  FireBoss4Whip2();
  const float speeds[] = {163, 171, 178, 184, 188, 191, 193};
  for (int j = 0; j < 7; ++j) {
    EXPECT_EQ(Boss4Whip1Pool[j].x, 175);
    EXPECT_EQ(Boss4Whip2Pool[j].y, 30);
    EXPECT_EQ(Boss4Whip1Pool[j].speed, speeds[j]);
    EXPECT_EQ(Boss4Whip1Pool[j].heading, -0.628318548f);  // 36 degrees
    EXPECT_EQ(Boss4Whip2Pool[j].heading, 0.628318548f);
  }
  PlayerY = 0;
  MoveBoss4Whip1();
  MoveBoss4Whip2();
  // Segment 0 leaves 36 degrees below the horizontal: 16.3 px this frame.
  EXPECT_NEAR(Boss4Whip1Pool[0].x, 175 - 13.187f, 1e-3);
  EXPECT_NEAR(Boss4Whip1Pool[0].y, 30 + 9.581f, 1e-3);
  for (int frame = 0; frame < 12; ++frame) {
    MoveBoss4Whip1();
    MoveBoss4Whip2();
  }
  for (int j = 0; j < 7; ++j) {
    EXPECT_NEAR(Boss4Whip1Pool[j].x + Boss4Whip2Pool[j].x, 350, 1e-3) << j;
    EXPECT_NEAR(Boss4Whip1Pool[j].y, Boss4Whip2Pool[j].y, 1e-3) << j;
  }
  const float x3 = Boss4Whip2Pool[3].x;
  Boss4Whip2Pool[0].y = 600.5f;
  MoveBoss4Whip2();
  EXPECT_EQ(CountActive(Boss4Whip2Pool), 0);
  EXPECT_GT(Boss4Whip2Pool[3].x, x3);  // its last step, then left where it was
  EXPECT_LT(Boss4Whip2Pool[3].x, 440);
}

TEST_F(Boss4PatternDraws, VolleysShowTheirPiecesAndSpreadsTheirStillCell) {
  Call(ScheduleBoss4ArcVolley3, 10);
  DrawBoss4ArcVolley3();
  const std::vector<Blit> large = Blits();
  ASSERT_EQ(large.size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(large[k].left, 40 * k);
  EXPECT_EQ(large[0], (Blit{230, 60, 0, 40, 40}));

  for (DropShotRecord& r : Boss4ArcVolley7Pool) r.frame = 23;
  Call(ScheduleBoss4ArcVolley7, 30);
  DrawBoss4ArcVolley7();
  const std::vector<Blit> small = Blits();
  ASSERT_EQ(small.size(), 5u);
  EXPECT_EQ(small[2], (Blit{230, 90, 460, 480, 20}));
  for (const DropShotRecord& r : Boss4ArcVolley7Pool) EXPECT_EQ(r.frame, 0);  // parked ones too

  Boss4SmallSpread9Pool[1].frame = 5;
  FireBoss4SmallSpread9();
  DrawBoss4SmallSpread9();
  EXPECT_EQ(Blits(), std::vector<Blit>(4, Blit{182, 200, 0, 16, 16}));
  EXPECT_EQ(Boss4SmallSpread9Pool[1].frame, 5);  // a still cell does not step
}

// A stream draws its flying shots only, a 20 px cell; a whip its segments
// with the tip's own picture last.
TEST_F(Boss4PatternDraws, StreamsAndWhipsDrawTheirFlyingShots) {
  Boss4CurveStream5Pool[4] = {100, 200, 3, 1};
  Boss4CurveStream5Pool[5] = {150, 200, 0, 0};  // free, on the field
  DrawBoss4CurveStream5();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{100, 200, 0, 20, 20}}));

  FireBoss4Whip1();
  DrawBoss4Whip1();
  int body = 0, tip = 0, last = -1;
  for (const plat::headless::LogEntry& e : plat::headless::DrawLog()) {
    if (e.kind != plat::headless::LogKind::kBlit) continue;
    last = ObjectOf(e.from);
    body += last == ImgVal3017a ? 1 : 0;
    tip += last == ImgVall3017 ? 1 : 0;
  }
  EXPECT_EQ(body, 6);
  EXPECT_EQ(tip, 1);
  EXPECT_EQ(last, ImgVall3017);
}

}  // namespace
