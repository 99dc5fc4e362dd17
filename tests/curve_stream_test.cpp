// The curving-stream template on test rows of each kind the bosses use: a
// stream of one shot every third call that never kills, and one that kills
// the ship, with a shot every second call and a faster clock. Keys, the
// spawn point, the step table's steps and standing frames, the exit at the
// bottom, the player box and what is drawn.
#include <vector>

#include "enemies/shots/curve_hooks.h"
#include "enemies/shots/curve_streams.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "tests/draw_log.h"
#include "tests/pixel_fixture.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogEntry;
using plat::headless::LogKind;

CurveShotRecord TestCurvePool[50];
int TestCurveCounter;
BossState TestBoss;
int TestPicture;  // never loaded: draws from object 0

constexpr CurveStep kDrop[] = {{0, 10, -4, 2}, {11, 15, -4, 4}, {16, 20, -4, 6}, {21, 280, -3, 6}};

constexpr CurveStreamGroup Harmless(CurveHand hand) {
  return CurveStream(TestCurvePool, TestCurveCounter, BossOf(TestBoss), 135, 135, 3, 20, kShortHook, hand,
                     Still(TestPicture, 30, 30), ShipContact::kPassesOver);
}
constexpr CurveStreamGroup kKilling =
    CurveStream(TestCurvePool, TestCurveCounter, BossOf(TestBoss), 220, 60, 2, 50, StepTable(kDrop), CurveHand::kLeft,
                Still(TestPicture, 20, 20), ShipContact::kKills);

class CurveStreamTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    ParkPool();
    TestBoss = ParkedBoss(800);
    TestBoss.x = 10.9f;
    TestBoss.y = 0.9f;
    FrameSeconds = 1.0f / 64;  // a third of a phase unit is 0.3125 at rate 20: every sum exact
    PlayerX = 200;
    PlayerY = 450;
    PlayerAlive = 1;
    BombActive = 0;
  }
  void TearDown() override {
    plat::headless::SetDrawLog(false);
    PixelTest::TearDown();
  }
  static void ParkPool() {
    for (CurveShotRecord& r : TestCurvePool) r = {-500, 500, 0, 0};
    TestCurveCounter = 0;
  }
  static CurveShotRecord& Shot(int slot) { return TestCurvePool[slot]; }
  static void Schedule(const CurveStreamGroup& group, int calls) {
    for (int i = 0; i < calls; ++i) ScheduleCurveStream(group);
  }
  static int Live() {
    int n = 0;
    for (const CurveShotRecord& r : TestCurvePool) n += r.active;
    return n;
  }
};

TEST_F(CurveStreamTest, OneShotEveryThirdCallFromSlotOneAtTheTruncatedBossPoint) {
  const CurveStreamGroup stream = Harmless(CurveHand::kLeft);
  Schedule(stream, 2);
  EXPECT_EQ(Live(), 0);
  Schedule(stream, 1);
  EXPECT_EQ(Shot(1).active, 1);
  EXPECT_EQ(Shot(1).x, 145);  // 10.9 truncated, plus 135
  EXPECT_EQ(Shot(1).y, 135);
  EXPECT_EQ(Shot(1).phaseClock, 0);
  TestBoss.x = 40;  // the next shot leaves from where the boss is then
  Schedule(stream, 3);
  EXPECT_EQ(Shot(2).x, 175);
  Schedule(stream, 141);  // the count of 147 arms slot 49
  EXPECT_EQ(Shot(49).active, 1);
  EXPECT_EQ(Live(), 49);
  EXPECT_EQ(Shot(0).active, 0);  // slot 0 is never armed
  Schedule(stream, 3);           // 150: back to 0
  EXPECT_EQ(TestCurveCounter, 0);
  Schedule(stream, 3);  // the key of slot 1 again, but slot 1 still flies: lost
  EXPECT_EQ(Live(), 49);
  for (CurveShotRecord& r : TestCurvePool) r.active = 0;
  Schedule(stream, 2);
  EXPECT_EQ(Live(), 0);
  Schedule(stream, 1);  // count 6: slot 2; slot 1 waits for the next cycle
  EXPECT_EQ(Live(), 1);
  EXPECT_EQ(Shot(2).active, 1);
}

TEST_F(CurveStreamTest, AFasterStreamReleasesEverySecondCallAndWrapsAtAHundred) {
  Schedule(kKilling, 2);
  EXPECT_EQ(Shot(1).active, 1);
  EXPECT_EQ(Shot(1).x, 230);
  EXPECT_EQ(Shot(1).y, 60);
  Schedule(kKilling, 96);
  EXPECT_EQ(Shot(49).active, 1);
  Schedule(kKilling, 2);
  EXPECT_EQ(TestCurveCounter, 0);
}

TEST_F(CurveStreamTest, ShotsStepWholePixelsInsideTheWindowsAndStandBetweenThem) {
  // Frame by frame at 0.3125 phase units: frames 1 to 9 run in 0..3, 10 to 12
  // stand (3.125 to 3.75), 13 to 19 run in 4..6, 20 to 22 stand, 23 is in 7..9.
  struct Seen {
    int frame, x, y;
  } seen[] = {
      {1, 139, 135}, {9, 91, 135},  {10, 91, 135}, {12, 91, 135},
      {13, 85, 138}, {19, 49, 156}, {22, 49, 156}, {23, 43, 162},
  };
  for (CurveHand hand : {CurveHand::kLeft, CurveHand::kRight}) {
    SCOPED_TRACE(hand == CurveHand::kLeft ? "left" : "right");
    ParkPool();
    const CurveStreamGroup stream = Harmless(hand);
    Schedule(stream, 3);
    int frame = 0;
    for (const Seen& s : seen) {
      SCOPED_TRACE(s.frame);
      for (; frame < s.frame; ++frame) MoveCurveStream(stream);
      // The right hook is the left one mirrored about its start.
      EXPECT_EQ(Shot(1).x, hand == CurveHand::kLeft ? s.x : 145 + (145 - s.x));
      EXPECT_EQ(Shot(1).y, s.y);
    }
  }
}

TEST_F(CurveStreamTest, TheThreeHooksRunTogetherUntilTwentyFourThenSwingBackApart) {
  // One frame's x step of a left stream at each clock, short, middle, long.
  struct Row {
    float clock;
    int shortDx, middleDx, longDx;
  } rows[] = {
      {2, -6, -6, -6}, {5, -6, -6, -6}, {11, -3, -3, -3}, {14, 0, 0, 0},   {24, 3, 3, 3},
      {25, 3, 4, 4},   {28, 3, 5, 5},   {31, 3, 5, 6},    {35, 3, 5, 7},   {38, 3, 5, 8},
      {40, 3, 5, 10},  {250, 3, 5, 10}, {251, 0, 0, 10},  {280, 0, 0, 10}, {281, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.clock);
    const CurveTable tables[] = {kShortHook, kMiddleHook, kLongHook};
    const int dx[] = {r.shortDx, r.middleDx, r.longDx};
    for (int t = 0; t < 3; ++t) {
      const CurveStreamGroup stream =
          CurveStream(TestCurvePool, TestCurveCounter, BossOf(TestBoss), 0, 0, 3, 20, tables[t], CurveHand::kLeft,
                      Still(TestPicture, 20, 20), ShipContact::kPassesOver);
      Shot(1) = {200, 100, r.clock - 0.3125f, 1};
      MoveCurveStream(stream);
      EXPECT_EQ(Shot(1).x, 200 + dx[t]) << "table " << t;
    }
  }
}

TEST_F(CurveStreamTest, AClockOfExactlyAWindowsEndStillSteps) {
  const CurveStreamGroup stream = Harmless(CurveHand::kLeft);
  Shot(1) = {100, 100, 2.5f, 1};
  FrameSeconds = 0.025f;  // half a unit
  MoveCurveStream(stream);
  EXPECT_EQ(Shot(1).phaseClock, 3.0f);
  EXPECT_EQ(Shot(1).x, 94);
  MoveCurveStream(stream);  // 3.5: between the windows
  EXPECT_EQ(Shot(1).x, 94);
  EXPECT_EQ(Shot(1).y, 100);
}

TEST_F(CurveStreamTest, AShotIsFreedWhereItStandsOnceBelowTheFieldAndNowhereElse) {
  const CurveStreamGroup stream = Harmless(CurveHand::kLeft);
  Shot(1) = {100, 594, 100, 1};
  Shot(2) = {-300, 100, 100, 1};  // far out to the left: flies on
  BombActive = 1;                 // changes nothing
  MoveCurveStream(stream);
  EXPECT_EQ(Shot(1).active, 1);  // exactly 600 stays
  EXPECT_EQ(Shot(1).y, 600);
  MoveCurveStream(stream);
  EXPECT_EQ(Shot(1).active, 0);
  EXPECT_EQ(Shot(1).x, 106);  // not parked
  EXPECT_EQ(Shot(1).y, 606);
  EXPECT_EQ(Shot(1).phaseClock, 0);
  EXPECT_EQ(Shot(2).active, 1);
  EXPECT_EQ(Shot(2).x, -294);
}

TEST_F(CurveStreamTest, OnlyAKillingStreamTestsTheShipWithItsBoxEdgesIn) {
  // A clock of 10.5 in the drop table stands between two windows, so each
  // shot stays where it is put.
  struct Case {
    int dx, dy;
    bool kills;
  } cases[] = {
      {10, 20, true}, {30, 30, true},  {10, 30, true},  {30, 20, true},
      {9, 20, false}, {31, 30, false}, {10, 19, false}, {30, 31, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    PlayerAlive = 1;
    Shot(7) = {200 + c.dx, 450 + c.dy, 10.5f - 50.0f / 64, 1};
    MoveCurveStream(kKilling);
    EXPECT_EQ(Shot(7).phaseClock, 10.5f);
    EXPECT_EQ(Shot(7).x, 200 + c.dx);
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(Shot(7).active, 1);  // a shot that kills flies on
  }
  PlayerAlive = 1;
  Shot(7) = {210, 470, 100, 1};
  MoveCurveStream(Harmless(CurveHand::kLeft));
  EXPECT_EQ(PlayerAlive, 1);
}

TEST_F(CurveStreamTest, OnlyFlyingShotsAreDrawnFromTheirCorner) {
  Shot(1) = {-500, 500, 0, 0};
  Shot(3) = {120, 240, 5, 1};
  Shot(4) = {130, 606, 0, 0};  // left at the bottom: not drawn
  plat::headless::SetDrawLog(true);
  DrawCurveStream(Harmless(CurveHand::kLeft));
  std::vector<LogEntry> blits;
  for (const LogEntry& e : DrawLog())
    if (e.kind == LogKind::kBlit) blits.push_back(e);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0].x, 120);
  EXPECT_EQ(blits[0].y, 240);
  EXPECT_EQ(blits[0].rect.left, 0);
  EXPECT_EQ(blits[0].rect.top, 0);
  EXPECT_EQ(blits[0].rect.right, 30);
  EXPECT_EQ(blits[0].rect.bottom, 30);
}

}  // namespace
