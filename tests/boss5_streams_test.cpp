// The stage-5 boss's rotating streams, curving streams and blocks on their
// templates: when each schedule form arms which slot on which heading, the
// mirrored turn senses, exits and player boxes of the small and large shots,
// the bomb, the curving streams' steps and their player test, the blocks'
// arming points, fall and drift, and what each family draws.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/bosses/boss5_state.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "stages/stage5/boss5_blocks.h"
#include "stages/stage5/boss5_curve_streams.h"
#include "stages/stage5/boss5_spin_streams.h"
#include "tests/boss_test_support.h"

namespace {

// Ten degrees in radians, the turn step of the spin streams: step k leaves on k times this
// heading, so slot 34 expects 34 * kTenDegrees.
constexpr float kTenDegrees = 3.14159265f / 18;

class Boss5Streams : public BossPatternTest {
 protected:
  // Each test starts from parked pools, the boss at the origin and no bomb, so arm points read as
  // plain offsets and no Move call parks shots because of a bomb.
  void SetUp() override {
    BossPatternTest::SetUp();
    ResetBosses();
    Boss5State.x = Boss5State.y = 0;
    BombActive = 0;
  }
};

// Returns the indices of the slots whose active flag is nonzero, in ascending order; the
// array-size template lets one helper read pools of any length.
template <std::size_t N>
std::vector<int> ActiveSlots(const AimedShotRecord (&pool)[N]) {
  std::vector<int> slots;
  for (std::size_t s = 0; s < N; ++s)
    if (pool[s].active != 0) slots.push_back(static_cast<int>(s));
  return slots;
}

// One shot every 10 calls: turn step k from slot k on the count 10(k + 1),
// from slot 1 to slot 34; the count wraps from 359 to 10, which arms nothing.
TEST_F(Boss5Streams, A36SlotStreamArmsEveryTenthCallFromSlotOneAndWrapsAtThreeHundredAndSixty) {
  // The boss position is added to the arm point, so slot 1 appears at (5 + 120, 7 + 130).
  Boss5State.x = 5;
  Boss5State.y = 7;
  // These 19 calls take the count through 10, which arms nothing, so slot 0 stays idle and the
  // pool is still empty.
  Call(ScheduleBoss5SpinStream3, 19);
  EXPECT_TRUE(ActiveSlots(Boss5SpinStream3Pool).empty());
  ScheduleBoss5SpinStream3();  // the 20th call
  ASSERT_EQ(ActiveSlots(Boss5SpinStream3Pool), std::vector<int>{1});
  const AimedShotRecord& first = Boss5SpinStream3Pool[1];
  EXPECT_FLOAT_EQ(first.x, 5 + 120);
  EXPECT_FLOAT_EQ(first.y, 7 + 130);
  // The speed of 110 is what carries one of these shots 11 px in a 0.1-second frame in the
  // mirrored-senses test.
  EXPECT_FLOAT_EQ(first.speed, 110);
  EXPECT_NEAR(first.heading, -kTenDegrees, 1e-6);  // counter-clockwise: turned by -1

  // 20 + 330 = 350 = 10 * (34 + 1), so this call arms slot 34.
  Call(ScheduleBoss5SpinStream3, 330);  // the 350th call: the last of the sweep
  std::vector<int> all = ActiveSlots(Boss5SpinStream3Pool);
  // The counts 20, 30, ..., 350 are 34 counts, one slot each, slots 1 through 34.
  ASSERT_EQ(all.size(), 34u);
  EXPECT_EQ(all.front(), 1);
  EXPECT_EQ(all.back(), 34);
  // The heading grows by one step per slot, so slot 34 is 340 degrees counter-clockwise.
  EXPECT_NEAR(Boss5SpinStream3Pool[34].heading, -34 * kTenDegrees, 1e-5);

  // Parking the 34 shots lets the wrap check start from an empty pool.
  ResetBosses();
  // Presetting the counter to 350 means the next ten calls run 351 through 359 and then wrap.
  Boss5SpinStream3Counter = 350;
  Call(ScheduleBoss5SpinStream3, 10);  // the 360th call wraps to 10
  EXPECT_EQ(Boss5SpinStream3Counter, 10);
  // The wrap lands on 10, which, as in the first sweep, arms nothing.
  EXPECT_TRUE(ActiveSlots(Boss5SpinStream3Pool).empty());
  Call(ScheduleBoss5SpinStream3, 10);  // the 370th: 10 degrees again
  // The counts 11 to 20 end on 20, which again arms slot 1 at the first step.
  EXPECT_EQ(ActiveSlots(Boss5SpinStream3Pool), std::vector<int>{1});
}

// One shot a call, three sweeps in 108 calls, each from 10 degrees; the
// counts 1, 37, 73 and the wrap arm nothing, slots 0, 36, 72, 107 never.
TEST_F(Boss5Streams, A108SlotStreamSweepsThreeTurnsOneShotACall) {
  // Each row gives a call number and the one slot that call must arm, or -1 where the pool must
  // not grow.
  struct Step {
    int call;
    int armedSlot;  // -1: none
  } steps[] = {{1, -1}, {2, 1}, {36, 35}, {37, -1}, {38, 37}, {72, 71}, {73, -1}, {74, 73}, {107, 106}, {108, -1}};
  int calls = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.call);
    // calls holds how many calls were already made, so this runs up to the one before the row's
    // call.
    Call(ScheduleBoss5SpinStream10, s.call - calls - 1);
    // Taking the active slots before and after the single call checks that it adds exactly one
    // slot, or none.
    const std::vector<int> before = ActiveSlots(Boss5SpinStream10Pool);
    ScheduleBoss5SpinStream10();
    calls = s.call;
    std::vector<int> after = ActiveSlots(Boss5SpinStream10Pool);
    ASSERT_EQ(after.size(), before.size() + (s.armedSlot >= 0 ? 1 : 0));
    if (s.armedSlot >= 0) {
      EXPECT_EQ(Boss5SpinStream10Pool[s.armedSlot].active, 1);
    }
  }
  // After the 108th call the counter reads 0, so the next sweep restarts from count 1.
  EXPECT_EQ(Boss5SpinStream10Counter, 0);
  // The three sweeps fill slots 1 to 35, 37 to 71 and 73 to 106: 104 shots.
  EXPECT_EQ(ActiveSlots(Boss5SpinStream10Pool).size(), 35u + 35u + 34u);
  // Each turn starts over from step 1: slots 1, 37 and 73 leave on one heading.
  EXPECT_NEAR(Boss5SpinStream10Pool[1].heading, kTenDegrees, 1e-6);
  // Exact equality holds because each sweep computes the same step-1 heading.
  EXPECT_EQ(Boss5SpinStream10Pool[37].heading, Boss5SpinStream10Pool[1].heading);
  EXPECT_EQ(Boss5SpinStream10Pool[73].heading, Boss5SpinStream10Pool[1].heading);
  // Slot 106 is step 106 - 72 = 34 of the third sweep.
  EXPECT_NEAR(Boss5SpinStream10Pool[106].heading, 34 * kTenDegrees, 1e-5);
  // With the boss at the origin, this stream arms at x 295, the same offset the draw test blits at
  // FieldLeft + 295.
  EXPECT_FLOAT_EQ(Boss5SpinStream10Pool[106].x, 295);
  // The next call (count 1) arms nothing, the one after is slot 1 again, still in flight.
  Call(ScheduleBoss5SpinStream10, 2);
  // ActiveSlots counts slots, not launches, so re-arming the still-flying slot 1 leaves the total
  // at 104.
  EXPECT_EQ(ActiveSlots(Boss5SpinStream10Pool).size(), 104u);
}

// Step 1 is 10 degrees below the horizontal: to the left for -1, to the
// right for +1; step 9 straight down.
TEST_F(Boss5Streams, TheTwoSensesFlyMirroredAboutTheGun) {
  // A 0.1-second frame at speed 110 moves each shot 11 px.
  FrameSeconds = 0.1f;
  // Slot 1 takes step 1 and slot 9 takes step 9; the expectations start both from the gun at (215,
  // 130), with the boss at the origin.
  SpawnBoss5SpinStream5(1, 1);
  SpawnBoss5SpinStream6(1, 1);
  SpawnBoss5SpinStream5(9, 9);
  MoveBoss5SpinStream5();
  MoveBoss5SpinStream6();
  // 11 px along (cos 10, sin 10) = (0.98481, 0.17365).
  EXPECT_NEAR(Boss5SpinStream5Pool[1].x, 215 - 10.8329f, 1e-3);
  EXPECT_NEAR(Boss5SpinStream5Pool[1].y, 130 + 1.9101f, 1e-3);
  // The second family mirrors x about the gun and keeps the same y, so the two senses fly apart
  // symmetrically.
  EXPECT_NEAR(Boss5SpinStream6Pool[1].x, 215 + 10.8329f, 1e-3);
  EXPECT_NEAR(Boss5SpinStream6Pool[1].y, 130 + 1.9101f, 1e-3);
  // Step 9 is 90 degrees: x is unchanged and y gains the full 11 px.
  EXPECT_NEAR(Boss5SpinStream5Pool[9].x, 215, 1e-3);
  EXPECT_NEAR(Boss5SpinStream5Pool[9].y, 141, 1e-3);
}

TEST_F(Boss5Streams, SmallShotsLeaveTwentyBeyondTheFieldLargeOnesThirty) {
  // The right bound depends on the build: 800 in the full-screen build, otherwise 440.
  const float right = kFullScreenBuild ? 800.0f : 440.0f;
  // Each case puts slot 1 of one family at a point and says whether it survives one move; the
  // half-pixel pairs show that each bound is inclusive.
  struct Case {
    const char* name;
    AimedShotRecord* shot;
    void (*move)();
    float x, y;
    bool stays;
  } cases[] = {
      {"small at -20 left", &Boss5SpinStream1Pool[1], MoveBoss5SpinStream1, -20, 300, true},
      {"small at -20.5 left", &Boss5SpinStream1Pool[1], MoveBoss5SpinStream1, -20.5f, 300, false},
      {"small at -20 top", &Boss5SpinStream2Pool[1], MoveBoss5SpinStream2, 100, -20, true},
      {"small at -20.5 top", &Boss5SpinStream2Pool[1], MoveBoss5SpinStream2, 100, -20.5f, false},
      {"large at -30 left", &Boss5SpinStream7Pool[1], MoveBoss5SpinStream7, -30, 300, true},
      {"large at -30.5 left", &Boss5SpinStream7Pool[1], MoveBoss5SpinStream7, -30.5f, 300, false},
      {"large at -30.5 top", &Boss5SpinStream9Pool[1], MoveBoss5SpinStream9, 100, -30.5f, false},
      {"on the right bound", &Boss5SpinStream10Pool[1], MoveBoss5SpinStream10, right, 300, true},
      {"past the right bound", &Boss5SpinStream10Pool[1], MoveBoss5SpinStream10, right + 0.5f, 300, false},
      {"on the bottom", &Boss5SpinStream4Pool[1], MoveBoss5SpinStream4, 100, 600, true},
      {"below the bottom", &Boss5SpinStream4Pool[1], MoveBoss5SpinStream4, 100, 600.5f, false},
  };
  // With zero frame time the shot does not move, so the bound is tested exactly where the shot was
  // put; a dead player keeps the hit test out of the way.
  FrameSeconds = 0;
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetBosses();
    c.shot->active = 1;
    c.shot->x = c.x;
    c.shot->y = c.y;
    c.move();
    EXPECT_EQ(c.shot->active, c.stays ? 1 : 0);
    // A shot that leaves is parked at x -500.
    EXPECT_EQ(c.shot->x, c.stays ? c.x : -500);
  }
}

TEST_F(Boss5Streams, PlayerBoxesOfTheSmallAndLargeShotsIncludeTheirEdges) {
  // Each case puts a shot at (dx, dy) from the ship's corner; the pairs pin the small box at dx 10
  // to 30, dy 20 to 30 and the large box at dx 0 to 30, dy 10 to 30, both inclusive.
  struct Case {
    const char* name;
    AimedShotRecord* shot;
    void (*move)();
    float dx, dy;
    bool kills;
  } cases[] = {
      {"small at its corner", &Boss5SpinStream1Pool[1], MoveBoss5SpinStream1, 10, 20, true},
      {"small far corner", &Boss5SpinStream2Pool[1], MoveBoss5SpinStream2, 30, 30, true},
      {"small half a pixel left", &Boss5SpinStream1Pool[1], MoveBoss5SpinStream1, 9.5f, 20, false},
      {"small above", &Boss5SpinStream3Pool[1], MoveBoss5SpinStream3, 10, 19.5f, false},
      {"large at its corner", &Boss5SpinStream5Pool[1], MoveBoss5SpinStream5, 0, 10, true},
      {"large far corner", &Boss5SpinStream10Pool[1], MoveBoss5SpinStream10, 30, 30, true},
      {"large left of it", &Boss5SpinStream9Pool[1], MoveBoss5SpinStream9, -0.5f, 10, false},
      {"large past it", &Boss5SpinStream8Pool[1], MoveBoss5SpinStream8, 30, 30.5f, false},
  };
  // Zero frame time tests each shot exactly where it was put.
  FrameSeconds = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetBosses();
    PlayerAlive = 1;
    c.shot->active = 1;
    c.shot->x = PlayerX + c.dx;
    c.shot->y = PlayerY + c.dy;
    c.move();
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(c.shot->active, 1);  // it flies on
  }
}

TEST_F(Boss5Streams, TheBombParksSpinShotsAndBlocksButNotCurveShots) {
  // One shot a call from count 2 gives four shots in five calls.
  Call(ScheduleBoss5SpinStream9, 5);
  // Curve stream 7 arms every second call, so four calls give two shots.
  Call(ScheduleBoss5CurveStream7, 4);
  // Blocks arm every tenth call, so ten calls give one.
  Call(ScheduleBoss5HeavyDropRight, 10);
  ASSERT_EQ(CountActive(Boss5SpinStream9Pool), 4);
  ASSERT_EQ(CountActive(Boss5CurveStream7Pool), 2);
  ASSERT_EQ(CountActive(Boss5HeavyDropRightPool), 1);
  BombActive = 1;
  MoveBoss5SpinStream9();
  MoveBoss5CurveStream7();
  MoveBoss5HeavyDropRight();
  EXPECT_EQ(CountActive(Boss5SpinStream9Pool), 0);
  // The bomb parks spin shots at y 2550.
  EXPECT_EQ(Boss5SpinStream9Pool[1].y, 2550);
  EXPECT_EQ(CountActive(Boss5CurveStream7Pool), 2);
  EXPECT_EQ(CountActive(Boss5HeavyDropRightPool), 0);
  ScheduleBoss5SpinStream9();  // the stream runs on
  // The bomb leaves the counter at 5, so the next call counts 6 and arms a new shot.
  EXPECT_EQ(Boss5SpinStream9Counter, 6);
  EXPECT_EQ(CountActive(Boss5SpinStream9Pool), 1);
}

// All eight leave x + 220, y + 60 of the truncated boss position: six every
// third call, the two drop streams every second.
TEST_F(Boss5Streams, CurveStreamsLeaveOnePointUnderTheBody) {
  // Truncation toward zero makes -10.7 into -10 and 3.9 into 3, so every stream arms at (220 - 10,
  // 60 + 3) = (210, 63); flooring would give 209 instead.
  Boss5State.x = -10.7f;
  Boss5State.y = 3.9f;
  void (*const schedules[])() = {ScheduleBoss5CurveStream1, ScheduleBoss5CurveStream2, ScheduleBoss5CurveStream3,
                                 ScheduleBoss5CurveStream4, ScheduleBoss5CurveStream5, ScheduleBoss5CurveStream6,
                                 ScheduleBoss5CurveStream7, ScheduleBoss5CurveStream8};
  // After two calls only the every-second drop streams have fired; the six every-third streams
  // have not.
  for (void (*schedule)() : schedules) Call(schedule, 2);
  EXPECT_EQ(Boss5CurveStream6Pool[1].active, 0);
  EXPECT_EQ(Boss5CurveStream7Pool[1].active, 1);
  EXPECT_EQ(Boss5CurveStream8Pool[1].active, 1);
  for (void (*schedule)() : schedules) schedule();
  const CurveShotRecord* firsts[] = {&Boss5CurveStream1Pool[1], &Boss5CurveStream2Pool[1], &Boss5CurveStream3Pool[1],
                                     &Boss5CurveStream4Pool[1], &Boss5CurveStream5Pool[1], &Boss5CurveStream6Pool[1],
                                     &Boss5CurveStream7Pool[1], &Boss5CurveStream8Pool[1]};
  for (const CurveShotRecord* r : firsts) {
    EXPECT_EQ(r->active, 1);
    EXPECT_EQ(r->x, 210);
    EXPECT_EQ(r->y, 63);
  }
  // Three calls of an every-third stream arm exactly one shot.
  EXPECT_EQ(CountActive(Boss5CurveStream1Pool), 1);
  // After three calls the counter of stream 8 still reads 3.
  EXPECT_EQ(Boss5CurveStream8Counter, 3);
}

// A shot put at a phase clock and moved with no time passing takes that
// window's step, the rightward stream of a pair mirrored.
TEST_F(Boss5Streams, CurveStreamsStepAlongTheirOwnTables) {
  // Each case gives the step (dx, dy) that one move adds to a shot whose phase clock is clock.
  struct Case {
    const char* name;
    CurveShotRecord* shot;
    void (*move)();
    float clock;
    int dx, dy;
  } cases[] = {
      {"fan, first steps", &Boss5CurveStream1Pool[1], MoveBoss5CurveStream1, 3, -4, 6},
      {"fan, swinging back", &Boss5CurveStream1Pool[1], MoveBoss5CurveStream1, 32, 7, 6},
      {"fan mirrored, last window", &Boss5CurveStream2Pool[1], MoveBoss5CurveStream2, 34, -9, 6},
      {"bend, drifting back", &Boss5CurveStream3Pool[1], MoveBoss5CurveStream3, 32, 1, 6},
      {"bend mirrored, straight down", &Boss5CurveStream4Pool[1], MoveBoss5CurveStream4, 14, 0, 6},
      {"slant, still going out", &Boss5CurveStream5Pool[1], MoveBoss5CurveStream5, 32, -2, 6},
      {"slant mirrored", &Boss5CurveStream6Pool[1], MoveBoss5CurveStream6, 5, 3, 6},
      {"drop, slow at first", &Boss5CurveStream7Pool[1], MoveBoss5CurveStream7, 10, -4, 2},
      {"drop, between windows", &Boss5CurveStream7Pool[1], MoveBoss5CurveStream7, 10.5f, 0, 0},
      {"drop mirrored, faster", &Boss5CurveStream8Pool[1], MoveBoss5CurveStream8, 12, 4, 4},
      {"drop, past its last window", &Boss5CurveStream8Pool[1], MoveBoss5CurveStream8, 280.5f, 0, 0},
  };
  // Zero frame time keeps the clock where it was put, so the step of that window is applied
  // exactly once; a dead player keeps the hit test out of the way.
  FrameSeconds = 0;
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *c.shot = {100, 300, c.clock, 1};
    c.move();
    EXPECT_EQ(c.shot->x, 100 + c.dx);
    EXPECT_EQ(c.shot->y, 300 + c.dy);
  }
}

TEST_F(Boss5Streams, EveryCurveStreamKillsTheShipInsideItsBox) {
  // Each row puts slot 3 of one stream at an integer offset from the ship at (200, 400); hits on
  // the corners and misses one pixel past them pin the box at dx 10 to 30, dy 20 to 30, inclusive,
  // for all eight streams.
  struct Case {
    void (*move)();
    CurveShotRecord* shot;
    int dx, dy;
    bool kills;
  } cases[] = {
      {MoveBoss5CurveStream1, &Boss5CurveStream1Pool[3], 10, 20, true},
      {MoveBoss5CurveStream2, &Boss5CurveStream2Pool[3], 30, 30, true},
      {MoveBoss5CurveStream3, &Boss5CurveStream3Pool[3], 9, 20, false},
      {MoveBoss5CurveStream4, &Boss5CurveStream4Pool[3], 31, 25, false},
      {MoveBoss5CurveStream5, &Boss5CurveStream5Pool[3], 20, 19, false},
      {MoveBoss5CurveStream6, &Boss5CurveStream6Pool[3], 20, 31, false},
      {MoveBoss5CurveStream7, &Boss5CurveStream7Pool[3], 10, 30, true},
      {MoveBoss5CurveStream8, &Boss5CurveStream8Pool[3], 30, 20, true},
  };
  FrameSeconds = 0;
  PlayerX = 200;
  PlayerY = 400;
  for (const Case& c : cases) {
    // The trace label encodes the offset, for example 1020 for (10, 20).
    SCOPED_TRACE(c.dx * 100 + c.dy);
    ResetBosses();
    PlayerAlive = 1;
    // Standing between windows, so the shot is tested where it was put.
    *c.shot = {200 + c.dx, 400 + c.dy, 300, 1};
    c.move();
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(c.shot->active, 1);
  }
}

TEST_F(Boss5Streams, BlocksArmEveryTenthCallAtTheirSideAndFallOrSlantAtOneHundredAndFifty) {
  // The arm points are offsets from the boss: heavy blocks at x + 20 or x + 360 and y + 110, slant
  // blocks at x + 38 or x + 342 and y + 30.
  Boss5State.x = 10;
  Boss5State.y = 20;
  struct Case {
    const char* name;
    void (*schedule)();
    void (*move)();
    DropShotRecord* first;
    float armX, armY, driftX;
  } cases[] = {
      {"heavy left", ScheduleBoss5HeavyDropLeft, MoveBoss5HeavyDropLeft, &Boss5HeavyDropLeftPool[0], 30, 130, 0},
      {"heavy right", ScheduleBoss5HeavyDropRight, MoveBoss5HeavyDropRight, &Boss5HeavyDropRightPool[0], 370, 130, 0},
      {"slant left", ScheduleBoss5SlantDropLeft, MoveBoss5SlantDropLeft, &Boss5SlantDropLeftPool[0], 48, 50, 15},
      {"slant right", ScheduleBoss5SlantDropRight, MoveBoss5SlantDropRight, &Boss5SlantDropRightPool[0], 352, 50, -15},
  };
  // A 0.1-second frame gives the 15 px fall and the 15 px drift that the case table expects, 150
  // px a second each.
  FrameSeconds = 0.1f;
  PlayerAlive = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Nine calls arm nothing; the tenth arms slot 0, unlike the spin streams, whose slot 0 stays
    // idle.
    Call(c.schedule, 9);
    EXPECT_EQ(c.first->active, 0);
    c.schedule();
    ASSERT_EQ(c.first->active, 1);
    EXPECT_FLOAT_EQ(c.first->x, c.armX);
    EXPECT_FLOAT_EQ(c.first->y, c.armY);
    c.move();
    EXPECT_FLOAT_EQ(c.first->y, c.armY + 15);
    EXPECT_FLOAT_EQ(c.first->x, c.armX + c.driftX);
    // Each case uses its own pool, so counts carry over within a case only; ten more calls make
    // 20.
    Call(c.schedule, 10);
    EXPECT_EQ(c.first[1].active, 1);  // slot 1 on the 20th call
  }
}

TEST_F(Boss5Streams, AllFourBlocksKillTheShipInsideTheirBoxes) {
  // Heavy blocks hit from dx -50 and from dy -80 to 30; slant blocks hit from dx -90 to 30 and
  // from dy -80; each bound is inclusive, and left and right blocks of one kind share a box.
  const DropBoxCase cases[] = {
      {"heavy at dx -50", &Boss5HeavyDropLeftPool[0], MoveBoss5HeavyDropLeft, -50, 0, true},
      {"heavy at dx -50.5", &Boss5HeavyDropRightPool[0], MoveBoss5HeavyDropRight, -50.5f, 0, false},
      {"heavy at dy -80", &Boss5HeavyDropRightPool[0], MoveBoss5HeavyDropRight, 30, -80, true},
      {"heavy at dy 30.5", &Boss5HeavyDropLeftPool[0], MoveBoss5HeavyDropLeft, 0, 30.5f, false},
      {"slant at dx -90, dy 30", &Boss5SlantDropLeftPool[0], MoveBoss5SlantDropLeft, -90, 30, true},
      {"slant at dx -90.5", &Boss5SlantDropLeftPool[0], MoveBoss5SlantDropLeft, -90.5f, 30, false},
      {"slant at dx 30, dy -80", &Boss5SlantDropRightPool[0], MoveBoss5SlantDropRight, 30, -80, true},
      {"slant at dy -80.5", &Boss5SlantDropRightPool[0], MoveBoss5SlantDropRight, 0, -80.5f, false},
  };
  ExpectDropBoxes(cases);
}

// The fixture loads each family's picture at its cell size and puts the boss at the field's left
// edge, so the blits read as FieldLeft plus the arm offsets.
class Boss5StreamDraws : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/VAL20w.BMP", {19, 19}},
                  {"IMAGE/VALL3014.BMP", {30, 30}},
                  {"IMAGE/ZEB7.BMP", {20, 20}},
                  {"IMAGE/VALARM31.BMP", {80, 120}},
                  {"IMAGE/VALARM34.BMP", {120, 120}}});
    Boss5State.x = FieldLeft;
    Boss5State.y = 0;
  }
  // Reduces the logged blits of one picture to (x, y, rect.left, rect.right, rect.bottom), so that
  // whole lists can be compared.
  static std::vector<Blit> BlitsOfPicture(int handle) {
    std::vector<Blit> blits;
    for (const plat::headless::LogEntry& e : BlitsOf(handle))
      blits.push_back({e.x, e.y, e.rect.left, e.rect.right, e.rect.bottom});
    return blits;
  }
};

// Each flying shot is blitted with its family's cell from its truncated
// corner; the parked slots are clipped away.
TEST_F(Boss5StreamDraws, EachFamilyBlitsItsCellFromItsCorner) {
  const int l = FieldLeft;
  // The 0.75 is dropped when a shot's corner is truncated, so the shots still blit at whole
  // offsets from l.
  Boss5State.x = l + 0.75f;
  // Twenty calls arm slot 1 only; both calls of stream 10 and all three of curve stream 4 arm just
  // their first shot, and ten calls arm slot 0 of each block.
  Call(ScheduleBoss5SpinStream1, 20);
  Call(ScheduleBoss5SpinStream10, 2);
  Call(ScheduleBoss5CurveStream4, 3);
  Call(ScheduleBoss5HeavyDropLeft, 10);
  Call(ScheduleBoss5SlantDropRight, 10);
  plat::headless::SetDrawLog(true);
  DrawBoss5SpinStream1();
  DrawBoss5SpinStream10();
  DrawBoss5CurveStream4();
  DrawBoss5HeavyDropLeft();
  DrawBoss5SlantDropRight();
  // Rect left 0 with right and bottom at the cell size means the whole first cell was blitted.
  EXPECT_EQ(BlitsOfPicture(ImgVal20w), (std::vector<Blit>{{l + 220, 130, 0, 19, 19}}));
  EXPECT_EQ(BlitsOfPicture(ImgVall3014), (std::vector<Blit>{{l + 295, 130, 0, 30, 30}}));
  EXPECT_EQ(BlitsOfPicture(ImgZeb7), (std::vector<Blit>{{l + 220, 60, 0, 20, 20}}));
  // The heavy block arms at x + 20, y + 110 and shows its full 80 by 120 cell.
  EXPECT_EQ(BlitsOfPicture(ImgValarm31), (std::vector<Blit>{{l + 20, 110, 0, 80, 120}}));
  // Cut at the field's right edge.
  EXPECT_EQ(BlitsOfPicture(ImgValarm34), (std::vector<Blit>{{l + 342, 30, 0, 98, 120}}));
}

}  // namespace
