/*
 * Tests the homing missiles fired at the crossers and sweepers: the heading rule, the 140-frame
 * salvo cycle, the clock-windowed launch curve, homing on a locked sight, the kill by the last
 * missile, and clearing by the field edge or the bomb. Each target kind has its own missile array,
 * lock markers and move function, and the tests drive them through shared globals such as PlayerX,
 * PlayerY, FrameSeconds, Score and BombActive. Headings are compared exactly, so each expected
 * value repeats the same float steps.
 */
#include "player/missiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "player/bomb_state.h"
#include "player/homing.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "tests/homing_fixture.h"

namespace {

constexpr float kPi = 3.14159265358979f;

using MissilesTest = HomingTest;

// The cases trace the rule: dx of 0 gives pi/2 when dy is positive and 3pi/2 otherwise, even at
// (0, 0); a positive dx gives atan(dy/dx); a negative dx adds pi, so (-10, 0) gives atan(-0) + pi.
TEST_F(MissilesTest, TheHeadingRulePointsAtTheAimPoint) {
  struct Case {
    float dx, dy, heading;
  } cases[] = {{0, 5, kPi / 2},
               {0, 0, kPi / 2 + kPi},
               {0, -5, kPi / 2 + kPi},
               {10, 10, atanf(1.0f)},
               {10, -10, atanf(-1.0f)},
               {-10, 10, atanf(-1.0f) + kPi},
               {-10, -10, atanf(1.0f) + kPi},
               {-10, 0, atanf(-0.0f) + kPi}};
  for (const Case& c : cases) {
    MissileRecord m = {};
    AimHoming(m, c.dx, c.dy);
    EXPECT_EQ(m.heading, c.heading) << c.dx << "," << c.dy;
    EXPECT_EQ(m.aimDx, c.dx);
    EXPECT_EQ(m.aimDy, c.dy);
  }
}

// After frame f, missiles 1 through f are active, up to 14; missile 0 is never armed. After frame
// 140 the counter has wrapped to 0.
TEST_F(MissilesTest, ALivingSlotLaunchesMissiles1To14EveryCycleOf140Frames) {
  CrosserRightPool[1].alive = 1;
  for (int frame = 1; frame <= 140; ++frame) {
    FireMissileSalvoAtCrosserRight();
    for (int n = 0; n < kMissilesPerTarget; ++n) {
      EXPECT_EQ(CrosserRightMissiles[1][n].active, n >= 1 && n <= frame ? 1 : 0) << frame << " " << n;
    }
  }
  EXPECT_EQ(CrosserRightSalvoCounters[1], 0);
  EXPECT_EQ(CrosserRightSalvoCounters[0], 0);  // not alive: held
  for (int k : {0, 2})
    for (const MissileRecord& m : CrosserRightMissiles[k]) EXPECT_EQ(m.active, 0);
  // Missile 1 still flies: the next cycle does not re-arm it.
  CrosserRightMissiles[1][1].x = 123;
  // This call is frame 1 of the next cycle, so it reaches missile 1 again but leaves the active
  // one untouched.
  FireMissileSalvoAtCrosserRight();
  EXPECT_EQ(CrosserRightMissiles[1][1].x, 123);
  CrosserRightMissiles[1][2].active = 0;
  // Frame 2 re-arms the freed missile 2 at the launch point, 20 right of and 10 below the player.
  FireMissileSalvoAtCrosserRight();
  EXPECT_EQ(CrosserRightMissiles[1][2].active, 1);
  EXPECT_EQ(CrosserRightMissiles[1][2].x, PlayerX + 20);
  EXPECT_EQ(CrosserRightMissiles[1][2].y, PlayerY + 10);
  // A slot that dies holds its count.
  CrosserRightPool[1].alive = 0;
  FireMissileSalvoAtCrosserRight();
  EXPECT_EQ(CrosserRightSalvoCounters[1], 2);
}

// Each CrosserLeft arm adds pi to the stored heading, so two arms leave parked + 2pi; the
// SweeperLeft arm keeps the parked heading.
TEST_F(MissilesTest, OnlyTheCrosserLeftCopyTurnsItsMissilesRoundAtLaunch) {
  const float parked = CrosserLeftMissiles[0][3].heading;
  EXPECT_FLOAT_EQ(parked, -kPi / 60);
  ArmMissileAtCrosserLeft(0, 3);
  EXPECT_EQ(CrosserLeftMissiles[0][3].heading, parked + kPi);
  CrosserLeftMissiles[0][3].active = 0;
  ArmMissileAtCrosserLeft(0, 3);
  EXPECT_EQ(CrosserLeftMissiles[0][3].heading, parked + kPi + kPi);
  ArmMissileAtSweeperLeft(0, 3);
  EXPECT_EQ(SweeperLeftMissiles[0][3].heading, parked);
  ArmMissileAtSweeperLeft(3, 0);  // no such target slot
  ArmMissileAtSweeperLeft(0, 15);
  ArmMissileAtSweeperLeft(-1, -1);
}

// At 1/16 s a frame the clock moves 1.875: some frames fall between windows.
TEST_F(MissilesTest, TheLaunchCurveStepsWholePixelsByClockWindow) {
  // Missiles start at (320, 310), the player plus (20, 10); the right copy mirrors dx. Positions
  // hold between moves 2 and 3 and between 10 and 11, where the clock falls between windows.
  FrameSeconds = 0.0625f;
  PlayerX = 300;
  PlayerY = 300;
  ArmMissileAtSweeperLeft(2, 5);
  ArmMissileAtSweeperRight(2, 5);
  struct Check {
    int moves, dx, dy;
  } checks[] = {{1, -6, 3}, {2, -12, 6}, {3, -12, 6}, {4, -18, 7}, {10, -59, 4}, {11, -59, 4}, {23, -87, -80}};
  int moves = 0;
  for (const Check& c : checks) {
    for (; moves < c.moves; ++moves) {
      MoveMissilesAtSweeperLeft();
      MoveMissilesAtSweeperRight();
    }
    EXPECT_EQ(SweeperLeftMissiles[2][5].x, 320 + c.dx) << c.moves;
    EXPECT_EQ(SweeperLeftMissiles[2][5].y, 310 + c.dy) << c.moves;
    EXPECT_EQ(SweeperRightMissiles[2][5].x, 320 - c.dx) << c.moves;
    EXPECT_EQ(SweeperRightMissiles[2][5].y, 310 + c.dy) << c.moves;
  }
  // At clock 45 the last window and the first homing step both run; the
  // sight is not locked, so it flies straight on at -3 degrees.
  MoveMissilesAtSweeperLeft();
  const MissileRecord& m = SweeperLeftMissiles[2][5];
  // 24 moves of 1.875 each bring the clock to 45.
  EXPECT_EQ(m.clock, 45);
  // The straight step moves 16 times the sine in y and 10 times the cosine in x.
  EXPECT_EQ(m.y, 310 - 87 + sinf(-kPi / 60) * 16);
  EXPECT_EQ(m.x, 320 - 87 + cosf(-kPi / 60) * 10);
}

TEST_F(MissilesTest, ALockedSightIsHomedOnAfterTheStep) {
  CrosserRightLockMarkers[0] = {300, 180, 1, 0};
  CrosserRightMissiles[0][4] = Flying(100, 100, 0, 50, 0);
  MoveMissilesAtCrosserRight();
  const MissileRecord& m = CrosserRightMissiles[0][4];
  // The step runs first at heading 0, adding 10 to x; then the aim is taken from (110, 100) to a
  // point 20 right of and 20 below the marker, (320, 200), giving 210 by 100.
  EXPECT_EQ(m.x, 110);
  EXPECT_EQ(m.y, 100);
  EXPECT_EQ(m.aimDx, 210);
  EXPECT_EQ(m.aimDy, 100);
  EXPECT_EQ(m.heading, atanf(100.0f / 210.0f));
  MoveMissilesAtCrosserRight();
  EXPECT_EQ(m.x, 110 + cosf(atanf(100.0f / 210.0f)) * 10);
}

// Missile 13 is also caught and parked at (-500, 2550), yet only missile 14 sets dying and adds
// 300 to the score.
TEST_F(MissilesTest, OnlyMissile14ReachingItsSightKillsAndScores) {
  for (int n : {13, 14}) {
    SweeperRightPool[1].dying = 0;
    Score = 0;
    SweeperRightLockMarkers[1] = {200, 200, 0, 0};  // unlocked sights catch missiles too
    SweeperRightMissiles[1][n] = Flying(240, 240, 0, 50, kPi / 2);
    SweeperRightMissiles[1][n].y = 224;  // the straight step drops it 16 to 240
    MoveMissilesAtSweeperRight();
    EXPECT_EQ(SweeperRightMissiles[1][n].active, 0);
    EXPECT_EQ(SweeperRightMissiles[1][n].x, -500);
    EXPECT_EQ(SweeperRightMissiles[1][n].y, 2550);
    EXPECT_EQ(SweeperRightPool[1].dying, n == 14 ? 1 : 0);
    EXPECT_EQ(Score, n == 14 ? 300 : 0);
    EXPECT_EQ(SweeperRightLockMarkers[1].x, 200);
  }
}

TEST_F(MissilesTest, MissilesLeaveTheFieldAndTheBombClearsThem) {
  struct Case {
    float x, y;
    int stays;
  } cases[] = {{-20, 300, 1}, {-20.5f, 300, 0}, {440, 300, 1}, {440.5f, 300, 0},
               {200, -20, 1}, {200, -20.5f, 0}, {200, 600, 1}, {200, 600.5f, 0}};
  // A missile stays on the edge itself, x of -20 or 440 and y of -20 or 600, and leaves half a
  // pixel beyond it.
  for (const Case& c : cases) {
    CrosserLeftMissiles[2][7] = Flying(c.x, c.y, 0, 100, 0);
    CrosserLeftMissiles[2][7].y -= sinf(0) * 16;
    // sinf(0) is 0, so y is unchanged; taking 10 off x cancels the straight step.
    CrosserLeftMissiles[2][7].x -= 10;  // lands on (x, y) after the straight step
    MoveMissilesAtCrosserLeft();
    EXPECT_EQ(CrosserLeftMissiles[2][7].active, c.stays) << c.x << "," << c.y;
  }
  CrosserLeftMissiles[0][1] = Flying(200, 200, 0, 10, 0);
  // With the bomb active, a move clears the missile and resets its clock.
  BombActive = 1;
  MoveMissilesAtCrosserLeft();
  EXPECT_EQ(CrosserLeftMissiles[0][1].active, 0);
  EXPECT_EQ(CrosserLeftMissiles[0][1].clock, 0);
}

}  // namespace
