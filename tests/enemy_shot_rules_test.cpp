// The rules every enemy shot group shares: the aim rule, the player box, the
// exit bounds of both builds.
#include <gtest/gtest.h>

#include <string>

#include "enemies/shots/aim_rule.h"
#include "tests/enemy_shot_fixture.h"

namespace {

using namespace shottest;

struct AimCase {
  float dx, dy;
  float heading;
};

// atan of the quotient, plus pi in the left half and for straight up or no
// vector at all, stored in single precision.
const AimCase kAims[] = {
    {0, 10, 1.57079637f},      // straight below: pi/2
    {0, -10, 4.71238899f},     // straight above: 3 pi/2
    {0, 0, 4.71238899f},       // on the point: straight up too
    {10, 0, 0.0f},             // right
    {-10, 0, 3.14159274f},     // left: pi
    {10, 10, 0.785398185f},    // down right
    {-10, 10, 2.3561945f},     // down left
    {-10, -10, 3.92699075f},   // up left
    {10, -10, -0.785398185f},  // up right
    {30, 40, 0.927295208f},
    {-30, 40, 2.21429753f},
    {-30, -40, 4.06888771f},
    {30, -40, -0.927295208f},
};

TEST(AimRule, AxesAndQuadrantsGiveTheSinglePrecisionHeadings) {
  for (const AimCase& c : kAims) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    EXPECT_EQ(AimHeading(c.dx, c.dy), c.heading);
  }
}

// Both orders turn the same way; they differ only in where the sums round.
TEST(AimRule, TheTurnIsAddedBeforeOrAfterPiAsTheFamilySays) {
  const double turn = kPi / 10;
  EXPECT_EQ(AimHeading(-200, -60, turn, TurnOrder::kBeforePi), 3.74720883f);
  EXPECT_EQ(AimHeading(-200, -60, turn, TurnOrder::kAfterPi), 3.7472086f);
  EXPECT_EQ(AimHeading(0, 10, turn, TurnOrder::kBeforePi), static_cast<float>(1.57079637f + turn));
}

TEST_F(EnemyShotTest, AnAimedShotStoresItsAimVectorFromTheShipCornerPlusTheOffset) {
  PlaceShips(LaneDiverLeftPool, 100, 100);
  PlayerX = 85;  // aim point (100, 465), the shot at (115, 150)
  PlayerY = 450;
  FireLaneDiverLeftAimedShot1();
  const AimedShotRecord& shot = LaneDiverLeftAimedShot1Pool[0];
  EXPECT_EQ(shot.aimDx, -15.0f);
  EXPECT_EQ(shot.aimDy, 315.0f);
  EXPECT_EQ(shot.heading, 1.61837935f);  // atan(-21) + pi: down and a little left
  EXPECT_GE(shot.speed, 100);
  EXPECT_LT(shot.speed, 200);
}

// One shot of one group per family, placed by hand; the frame has no time, so
// nothing moves.
struct ShotSlot {
  float* x;
  float* y;
  int* active;
};
template <class R>
ShotSlot SlotOf(R& r) {
  return {&r.x, &r.y, &r.active};
}

struct FamilyCase {
  const char* name;
  ShotSlot slot;
  void (*move)();
  float boxLeft, boxTop;  // the box reaches 30, 30 in every group here
  float margin;           // leaves at x + margin < 0 (groups with sides) and y + margin < 0
  bool sides;
};

const FamilyCase kFamilies[] = {
    {"JetCarrierDropShot1", SlotOf(JetCarrierDropShot1Pool[0]), MoveJetCarrierDropShot1, 14, 24, 16, false},
    {"CornerDiverLeftDropShot5", SlotOf(CornerDiverLeftDropShot5Pool[0]), MoveCornerDiverLeftDropShot5, 14, 20, 16,
     false},
    {"JetDropperShotColumn1", SlotOf(JetDropperShotColumn1Pool[0][0]), MoveJetDropperShotColumn1, 14, 10, 16, false},
    {"SideDiverRightShotColumn1", SlotOf(SideDiverRightShotColumn1Pool[0][0]), MoveSideDiverRightShotColumn1, 0, 10, 30,
     false},
    {"LaneDiverLeftAimedShot1", SlotOf(LaneDiverLeftAimedShot1Pool[0]), MoveLaneDiverLeftAimedShot1, 0, 10, 30, true},
    {"JetDropperWhip2", SlotOf(JetDropperWhip2Pool[0][0]), MoveJetDropperWhip2, 0, 10, 30, true},
    {"CrosserLeftAimedStream1", SlotOf(CrosserLeftAimedStream1Pool[0][0]), MoveCrosserLeftAimedStream1, 0, 10, 30,
     true},
    {"SweeperRightAimedStream2", SlotOf(SweeperRightAimedStream2Pool[0]), MoveSweeperRightAimedStream2, 10, 20, 20,
     true},
    {"CrosserRightAimedFan1", SlotOf(CrosserRightAimedFan1Pool[0]), MoveCrosserRightAimedFan1, 14, 24, 16, true},
    {"GunshipLeftAimedFan2", SlotOf(GunshipLeftAimedFan2Pool[0]), MoveGunshipLeftAimedFan2, 0, 10, 30, true},
};

class SharedRulesTest : public EnemyShotTest {
 protected:
  void Place(const FamilyCase& c, float x, float y) {
    SetUp();
    FrameSeconds = 0;
    *c.slot.x = x;
    *c.slot.y = y;
    *c.slot.active = 1;
    c.move();
  }
};

TEST_F(SharedRulesTest, ThePlayerBoxIsInclusiveAndEndsOnePixelFurther) {
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.name);
    struct Probe {
      float dx, dy;
      int alive;
    };
    const Probe probes[] = {
        {c.boxLeft, c.boxTop, 0},     {30, 30, 0}, {c.boxLeft, 30, 0},           {30, c.boxTop, 0},
        {c.boxLeft - 1, c.boxTop, 1}, {31, 30, 1}, {c.boxLeft, c.boxTop - 1, 1}, {30, 31, 1},
    };
    for (const Probe& p : probes) {
      Place(c, PlayerX + p.dx, PlayerY + p.dy);
      EXPECT_EQ(PlayerAlive, p.alive) << "at " << p.dx << ", " << p.dy;
      EXPECT_EQ(*c.slot.active, 1);  // a shot that hits flies on
    }
  }
}

TEST_F(SharedRulesTest, ExitBoundsAreStrict) {
  for (const FamilyCase& c : kFamilies) {
    SCOPED_TRACE(c.name);
    struct Probe {
      float x, y;
      bool stays;
    };
    const Probe probes[] = {
        {100, 600, true}, {100, 600.5f, false},   {100, -c.margin, true},  {100, -c.margin - 0.5f, false},
        {440, 100, true}, {-c.margin, 100, true}, {440.5f, 100, !c.sides}, {-c.margin - 0.5f, 100, !c.sides},
    };
    for (const Probe& p : probes) {
      Place(c, p.x, p.y);
      EXPECT_EQ(*c.slot.active, p.stays ? 1 : 0) << "at " << p.x << ", " << p.y;
      if (!p.stays) {
        EXPECT_EQ(*c.slot.y, 2550.0f);
      }
    }
  }
}

// The full-screen build moves the right-hand bound to the screen's edge for
// the whips, the aimed shots, the crossers' first streams and the fans, and
// to the shifted field's edge for the other streams.
TEST(ShotRules, RightBoundsOfBothBuilds) {
  struct BoundCase {
    const char* name;
    const ShotRules& rules;
    float full;
  };
  const BoundCase cases[] = {
      {"LaneDiverLeftAimedShot1", kLaneDiverLeftAimedShot1.rules, 800},
      {"LaneDiverRightAimedShot1", kLaneDiverRightAimedShot1.rules, 800},
      {"TrackerAAimedShot1", kTrackerAAimedShot1.rules, 800},
      {"TrackerBAimedShot1", kTrackerBAimedShot1.rules, 800},
      {"SlowDropperAimedShot1", kSlowDropperAimedShot1.rules, 800},
      {"SweeperLeftAimedShot1", kSweeperLeftAimedShot1.rules, 800},
      {"SweeperRightAimedShot1", kSweeperRightAimedShot1.rules, 800},
      {"JetDropperWhip1", kJetDropperWhip1.rules, 800},
      {"JetDropperWhip2", kJetDropperWhip2.rules, 800},
      {"CrosserLeftAimedStream1", kCrosserLeftAimedStream1.rules, 800},
      {"CrosserRightAimedStream1", kCrosserRightAimedStream1.rules, 800},
      {"CrosserLeftAimedStream2", kCrosserLeftAimedStream2.rules, 620},
      {"CrosserLeftAimedStream3", kCrosserLeftAimedStream3.rules, 620},
      {"CrosserRightAimedStream2", kCrosserRightAimedStream2.rules, 620},
      {"CrosserRightAimedStream3", kCrosserRightAimedStream3.rules, 620},
      {"SweeperLeftAimedStream1", kSweeperLeftAimedStream1.rules, 620},
      {"SweeperLeftAimedStream2", kSweeperLeftAimedStream2.rules, 620},
      {"SweeperRightAimedStream1", kSweeperRightAimedStream1.rules, 620},
      {"SweeperRightAimedStream2", kSweeperRightAimedStream2.rules, 620},
      {"CrosserLeftAimedFan1", kCrosserLeftAimedFan1.rules, 800},
      {"CrosserRightAimedFan1", kCrosserRightAimedFan1.rules, 800},
      {"GunshipLeftAimedFan1", kGunshipLeftAimedFan1.rules, 800},
      {"GunshipLeftAimedFan2", kGunshipLeftAimedFan2.rules, 800},
      {"GunshipLeftAimedFan3", kGunshipLeftAimedFan3.rules, 800},
      {"GunshipRightAimedFan1", kGunshipRightAimedFan1.rules, 800},
      {"GunshipRightAimedFan2", kGunshipRightAimedFan2.rules, 800},
      {"GunshipRightAimedFan3", kGunshipRightAimedFan3.rules, 800},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rules.exit.sides, SideBounds::kTested);
    EXPECT_EQ(RightBound(c.rules.exit.right, false), 440.0f);
    EXPECT_EQ(RightBound(c.rules.exit.right, true), c.full);
  }
  // Drops and columns have no side bound in either build.
  for (const ShotRules* rules : {&kJetCarrierDropShot1.rules, &kGunshipRightDropShot5.rules,
                                 &kJetBomberShotColumn4.rules, &kCornerDiverRightShotColumn1.rules})
    EXPECT_EQ(rules->exit.sides, SideBounds::kNone);
}

}  // namespace
