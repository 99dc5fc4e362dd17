// The six shot templates of the enemy kinds, each on a few of its groups, and
// the template variants that the squadrons and bosses use.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random.h"
#include "tests/enemy_shot_fixture.h"

namespace {

using namespace shottest;

template <class R, std::size_t N>
void Park(R (&pool)[N]) {
  for (R& r : pool) {
    r = {};
    r.x = -500;
    r.y = 2550;
  }
}

class ShotFamiliesTest : public EnemyShotTest {};

TEST_F(ShotFamiliesTest, ARandomFallSpeedIsDrawnPerArmedShotInSlotOrder) {
  PlaceShips(JetCarrierPool, 100, 100);
  JetCarrierDropShot1Pool[1].active = 1;  // still falling: not armed, no draw
  JetCarrierDropShot1Pool[1].vy = 7;
  SeedRand(99);
  const int first = Rand() % 70, second = Rand() % 70;
  SeedRand(99);
  FireJetCarrierDropShot1();
  EXPECT_EQ(JetCarrierDropShot1Pool[0].vy, 140.0f + first);
  EXPECT_EQ(JetCarrierDropShot1Pool[1].vy, 7.0f);
  EXPECT_EQ(JetCarrierDropShot1Pool[2].vy, 140.0f + second);
  EXPECT_EQ(JetCarrierDropShot1Pool[0].x, 122.0f);
  EXPECT_EQ(JetCarrierDropShot1Pool[0].y, 150.0f);
  EXPECT_EQ(JetCarrierDropShot1Pool[0].vx, 0.0f);
}

TEST_F(ShotFamiliesTest, DriftingDropShotsFallOnBesideTheFieldUntilTheyPassTheBottom) {
  PlaceShips(CrosserLeftPool, -80, 100);
  FireCrosserLeftDropShot2();  // 30 px/s to the left
  FireCrosserLeftDropShot1();  // straight
  FrameSeconds = 0.5f;
  for (int frame = 0; frame < 4; ++frame) {
    MoveCrosserLeftDropShot2();
    MoveCrosserLeftDropShot1();
  }
  EXPECT_EQ(CrosserLeftDropShot2Pool[0].active, 1);
  EXPECT_EQ(CrosserLeftDropShot2Pool[0].x, -48.0f - 60);
  EXPECT_EQ(CrosserLeftDropShot1Pool[0].x, -48.0f);
}

// A jet dropper enters at y -80 and fires its column at y -14, which the top
// bound (y + 16 < 0) lets through; a jet carrier at y -100 fires at y -46,
// which the same frame's move frees.
TEST_F(ShotFamiliesTest, AColumnFiredAboveTheFieldShowsOnceItsShotsAreLowEnough) {
  PlaceShips(JetDropperPool, -500, 2550);
  JetDropperPool[0].x = 100;
  JetDropperPool[0].y = -80;
  FireJetDropperShotColumn1();
  MoveJetDropperShotColumn1();
  EXPECT_EQ(CountActive(JetDropperShotColumn1Pool[0]), 5);
  EXPECT_EQ(CountActive(JetDropperShotColumn1Pool), 5);
  for (int j = 0; j < 5; ++j) EXPECT_EQ(JetDropperShotColumn1Pool[0][j].vy, 140.0f + 20 * j);

  PlaceShips(JetCarrierPool, 100, -100);
  FireJetCarrierShotColumn1();
  MoveJetCarrierShotColumn1();
  EXPECT_EQ(CountActive(JetCarrierShotColumn1Pool), 0);
}

TEST_F(ShotFamiliesTest, DiverColumnsFlyAtFortyFiveDegreesToTheirSide) {
  PlaceShips(SideDiverRightPool, 200, 100);
  FireSideDiverRightShotColumn1();
  FrameSeconds = 0.25f;
  MoveSideDiverRightShotColumn1();
  for (int j = 0; j < 5; ++j) {
    const DropShotRecord& shot = SideDiverRightShotColumn1Pool[1][j];
    EXPECT_EQ(shot.x, 210.0f - (35 + 5 * j));
    EXPECT_EQ(shot.y, 150.0f + (35 + 5 * j));
  }
}

// At 0.05 s a frame the curl clock gains 1 a frame: the heading turns on the
// frames that bring it to 1 ... 17, the seventeenth holds it at 18, and the
// whip flies straight from then on.
TEST_F(ShotFamiliesTest, AWhipTurnsOnSeventeenFramesAtAFrameOfFiftyMilliseconds) {
  PlaceShips(JetDropperPool, -500, 2550);
  JetDropperPool[0].x = 200;
  JetDropperPool[0].y = 100;
  PlayerY = 0;
  FireJetDropperWhip1();
  const CurlShotRecord* whip = JetDropperWhip1Pool[0];
  EXPECT_EQ(whip[0].heading, -0.628318548f);
  EXPECT_EQ(whip[6].speed, 253.0f);
  FrameSeconds = 0.05f;
  int turning = 0;
  for (int frame = 1; frame <= 25; ++frame) {
    const float before = whip[3].heading;
    MoveJetDropperWhip1();
    if (whip[3].heading != before) {
      ++turning;
      EXPECT_LE(frame, 17);
    }
    if (frame == 1) {
      // No drift in the first frame: a pure step of 11.15 px at -36 degrees, backwards.
      EXPECT_NEAR(whip[0].x, 210.9795, 1e-3);
      EXPECT_NEAR(whip[0].y, 126.5538, 1e-3);
      for (int j = 0; j < 7; ++j) EXPECT_EQ(whip[j].driftX, 16.0f - 7 * j);
    }
    if (frame == 2) {
      // Turned by 1.125 degrees, and segment 0 drifts 0.8 px up and to the left.
      EXPECT_NEAR(whip[0].x, 201.2893, 1e-3);
      EXPECT_NEAR(whip[0].y, 132.4835, 1e-3);
    }
  }
  EXPECT_EQ(turning, 17);
  EXPECT_EQ(whip[3].curlClock, 18.0f);
  EXPECT_NEAR(whip[3].heading, -0.6283185 - 17 * 0.0196350, 1e-5);
  EXPECT_EQ(CountActive(JetDropperWhip1Pool[0]), 7);
}

TEST_F(ShotFamiliesTest, AWhipVanishesWholeWhenItsTrailingSegmentLeaves) {
  PlaceShips(JetDropperPool, 200, 100);
  FireJetDropperWhip2();
  MoveJetDropperWhip2();
  CurlShotRecord* whip = JetDropperWhip2Pool[1];
  whip[0].x = 441;  // the others stay on the field
  MoveJetDropperWhip2();
  for (int j = 0; j < 7; ++j) {
    EXPECT_EQ(whip[j].active, 0);
    EXPECT_EQ(whip[j].y, 2550.0f);
    EXPECT_EQ(whip[j].heading, 0.628318548f);
    EXPECT_EQ(whip[j].curlClock, 0.0f);
  }
  EXPECT_EQ(CountActive(JetDropperWhip2Pool[0]), 7);
  FireJetDropperWhip2();
  EXPECT_EQ(CountActive(JetDropperWhip2Pool), 21);
}

// The faster shots of a per-ship line that have left the field keep the line
// busy until its slot 0 leaves too.
TEST_F(ShotFamiliesTest, APerShipLineIsKeptUntilItsSlowestShotLeaves) {
  PlaceShips(CrosserLeftPool, -500, 2550);
  CrosserLeftPool[1].x = 200;
  CrosserLeftPool[1].y = 100;
  FireCrosserLeftAimedStream1();
  AimedShotRecord* line = CrosserLeftAimedStream1Pool[1];
  EXPECT_EQ(line[0].x, 225.0f);
  EXPECT_EQ(line[4].speed, 340.0f);
  for (int k = 1; k < 5; ++k) line[k].y = 650;
  MoveCrosserLeftAimedStream1();
  EXPECT_EQ(CountActive(CrosserLeftAimedStream1Pool[1]), 5);
  CrosserLeftPool[1].x = 100;
  FireCrosserLeftAimedStream1();  // nothing of the line is free
  EXPECT_GT(line[0].x, 200.0f);
  line[0].y = 601;
  MoveCrosserLeftAimedStream1();
  EXPECT_EQ(CountActive(CrosserLeftAimedStream1Pool), 0);
  EXPECT_EQ(line[4].y, 2550.0f);
}

TEST_F(ShotFamiliesTest, AShotClearedLineRearmsOnlyTheShotThatLeft) {
  PlaceShips(CrosserLeftPool, 200, 100);
  FireCrosserLeftAimedStream2();
  MoveCrosserLeftAimedStream2();
  const float oldHeading = CrosserLeftAimedStream2Pool[0].heading;
  CrosserLeftAimedStream2Pool[2].y = 601;
  MoveCrosserLeftAimedStream2();
  EXPECT_EQ(CountActive(CrosserLeftAimedStream2Pool), 3);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[2].y, 2550.0f);
  // Ship 0 moves on; the player now stands straight below its gun point.
  CrosserLeftPool[0].x = 300;
  CrosserLeftPool[0].y = 50;
  PlayerX = 308;
  FireCrosserLeftAimedStream2();
  EXPECT_EQ(CountActive(CrosserLeftAimedStream2Pool), 4);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[2].x, 330.0f);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[2].y, 100.0f);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[2].speed, 200.0f);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[2].heading, 1.57079637f);
  EXPECT_EQ(CrosserLeftAimedStream2Pool[0].heading, oldHeading);
}

// The first crosser fan aimed straight down: five shots at 66 to 114 degrees,
// 12 degrees apart, on the fortieth Schedule call after the reset.
TEST_F(ShotFamiliesTest, AFansFirstWaveLeavesOnItsKeyAtTwelveDegreeSteps) {
  PlaceShips(CrosserLeftPool, 100, 50);
  PlayerX = 112;  // aim point x 132, the gun's x
  for (int call = 1; call < 40; ++call) ScheduleCrosserLeftAimedFan1();
  EXPECT_EQ(CountActive(CrosserLeftAimedFan1Pool), 0);
  ScheduleCrosserLeftAimedFan1();
  const float degrees66to114[] = {1.15191734f, 1.36135685f, 1.57079637f, 1.78023589f, 1.9896754f};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(CrosserLeftAimedFan1Pool[k].active, 1);
    EXPECT_EQ(CrosserLeftAimedFan1Pool[k].heading, degrees66to114[k]);
    EXPECT_EQ(CrosserLeftAimedFan1Pool[k].x, 132.0f);
    EXPECT_EQ(CrosserLeftAimedFan1Pool[k].speed, 180.0f);
  }
  EXPECT_EQ(CountActive(CrosserLeftAimedFan1Pool), 5);
}

// A key equal to the wrap never comes: the three-shot gunship fans send four
// waves per 100 calls (at -24, -12 and 0 degrees from the aim) and their
// fifth wave's slots stay free. A slot still flying at its key is left out.
TEST_F(ShotFamiliesTest, FifthKeysEqualToTheWrapNeverFire) {
  PlaceShips(GunshipLeftPool, 100, 100);
  PlayerX = 90;  // aim point x 105, the gun's x: straight down
  std::set<int> armingCalls;
  std::set<int> armedSlots;
  for (int call = 1; call <= 300; ++call) {
    const int before = CountActive(GunshipLeftAimedFan2Pool);
    ScheduleGunshipLeftAimedFan2();
    if (CountActive(GunshipLeftAimedFan2Pool) > before) armingCalls.insert(call);
    if (call == 20) {
      EXPECT_EQ(GunshipLeftAimedFan2Pool[0].heading, 1.15191734f);
      EXPECT_EQ(GunshipLeftAimedFan2Pool[2].heading, 1.57079637f);
    }
    if (call == 120) {
      EXPECT_EQ(GunshipLeftAimedFan2Pool[0].active, 1);
      EXPECT_EQ(GunshipLeftAimedFan2Pool[2].active, 1);
    }
    // Every shot leaves at once, except that slot 1 flies from call 20 to 120.
    for (int s = 0; s < 15; ++s) {
      if (GunshipLeftAimedFan2Pool[s].active != 0) armedSlots.insert(s);
      const bool stillFlying = s == 1 && call >= 20 && call < 120;
      GunshipLeftAimedFan2Pool[s].active = stillFlying ? 1 : 0;
    }
  }
  EXPECT_EQ(armingCalls, (std::set<int>{20, 40, 60, 80, 120, 140, 160, 180, 220, 240, 260, 280}));
  for (int slot : {12, 13, 14}) EXPECT_EQ(armedSlots.count(slot), 0u) << "slot " << slot;
}

TEST_F(ShotFamiliesTest, TwoMovesInOneFrameAreTwoFullSteps) {
  FrameSeconds = 0.05f;
  TrackerAAimedShot1Pool[0] = {};
  TrackerAAimedShot1Pool[0].x = 100;
  TrackerAAimedShot1Pool[0].y = 100;
  TrackerAAimedShot1Pool[0].heading = 0;  // right
  TrackerAAimedShot1Pool[0].speed = 120;
  TrackerAAimedShot1Pool[0].active = 1;
  JetBomberDropShot5Pool[0] = {0, 0, 100, 100, 40, 120, 0, 1};
  for (int i = 0; i < 2; ++i) {
    MoveTrackerAAimedShot1();
    MoveJetBomberDropShot5();
  }
  EXPECT_EQ(TrackerAAimedShot1Pool[0].x, 112.0f);
  EXPECT_EQ(TrackerAAimedShot1Pool[0].y, 100.0f);
  EXPECT_EQ(JetBomberDropShot5Pool[0].x, 104.0f);
  EXPECT_EQ(JetBomberDropShot5Pool[0].y, 112.0f);
}

// Variants that the squadrons and bosses use, on pools of the test's own.
AimedShotRecord TestFanPool[14];
AimedShotRecord TestRingPool[24];
AimedShotRecord TestLinePool[5];
CurlShotRecord TestWhipPool[7];
BossState TestBoss;
int TestPicture;

class TemplateVariantsTest : public EnemyShotTest {
 protected:
  void SetUp() override {
    EnemyShotTest::SetUp();
    Park(TestFanPool);
    Park(TestRingPool);
    Park(TestLinePool);
    Park(TestWhipPool);
    TestBoss = ParkedBoss(100);
    TestBoss.x = 100;
    TestBoss.y = 50;
    PlayerX = 110;  // aim point (130, 470) with an offset of 20: straight below x 130
  }
  static constexpr ShotPicture kPicture = Still(TestPicture, 20, 20);
};

TEST_F(TemplateVariantsTest, CentredFansPutTheirMiddleShotOnTheAim) {
  constexpr AimedFanGroup fan =
      AimedFan<7>(TestFanPool, Centred(7), {BossOf(TestBoss), 30, 80, 20, TurnOrder::kBeforePi}, 200, {150, {30, 60}},
                  kPicture, DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom7));
  for (int call = 0; call < 60; ++call) ScheduleAimedFan(fan);
  const float expected[] = {0.942477822f, 1.15191734f, 1.36135685f, 1.57079637f, 1.78023589f, 1.9896754f, 2.1991148f};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(TestFanPool[k].heading, expected[k]);
    EXPECT_EQ(TestFanPool[7 + k].heading, expected[k]);
  }
}

// A ring turns each shot by its own slot index times 360 / n: shot 0 of every
// ring on the aim.
TEST_F(TemplateVariantsTest, RingsSpreadOverTheFullCircleFromTheAim) {
  constexpr AimedFanGroup ring =
      AimedRing<12>(TestRingPool, {BossOf(TestBoss), 30, 80, 20, TurnOrder::kAfterPi}, 150, {100, {10, 20}}, kPicture,
                    DrawnSlots::kAll, FanRules(20, 10, 20, kFrameRandom10));
  for (int call = 0; call < 20; ++call) ScheduleAimedFan(ring);
  EXPECT_EQ(CountActive(TestRingPool), 24);
  EXPECT_EQ(TestRingPool[0].heading, 1.57079637f);
  EXPECT_EQ(TestRingPool[1].heading, 2.09439516f);
  EXPECT_EQ(TestRingPool[6].heading, 4.71238899f);
  EXPECT_EQ(TestRingPool[12].heading, 7.85398149f);
  EXPECT_EQ(TestRingPool[13].heading, 8.37758064f);
}

// Some boss families free a line or a whip without parking it: the shots stay
// where they were freed, undrawn, and a freed whip segment still kills.
TEST_F(TemplateVariantsTest, FreedShotsLeftInPlaceKeepTheirPositions) {
  constexpr AimedStreamGroup line =
      SingleLine(TestLinePool, {BossOf(TestBoss), 0, 115, 100, 15, kPi / 10, TurnOrder::kBeforePi},
                 {{170, 200, 230, 250, 270}}, LineFreeing::kWholeLine, FreedShots::kLeftInPlace,
                 Still(TestPicture, 30, 30), DrawnSlots::kAll, RightEdge::kScreen, OnBomb::kKeep, kFrameRandom10);
  PlayerX = 200;
  FireAimedStream(line);
  EXPECT_EQ(TestLinePool[0].heading, static_cast<float>(1.57079637f + kPi / 10));  // straight down, turned 18 degrees
  FrameSeconds = 0;
  TestLinePool[0].y = 601;
  TestLinePool[3].y = 300;
  MoveAimedStream(line);
  EXPECT_EQ(CountActive(TestLinePool), 0);
  EXPECT_EQ(TestLinePool[0].y, 601.0f);
  EXPECT_EQ(TestLinePool[3].y, 300.0f);

  constexpr WhipLash lash = {+1, 280, 17, 18, {163, 171, 178, 184, 188, 191, 193}};
  constexpr WhipGroup whip = Whip(TestWhipPool, BossOf(TestBoss), lash, Still(TestPicture, 30, 30), WhipDraw::kUpright,
                                  FreedShots::kLeftInPlace)
                                 .FiredFrom(205, 30);
  FireWhips(whip);
  TestWhipPool[0].x = -31;
  TestWhipPool[5].x = PlayerX + 5;
  TestWhipPool[5].y = PlayerY + 15;
  MoveWhips(whip);
  EXPECT_EQ(CountActive(TestWhipPool), 0);
  EXPECT_EQ(TestWhipPool[5].x, PlayerX + 5);
  EXPECT_EQ(PlayerAlive, 0);
}

// A crosser still beside the field arms its first line there, and the same
// frame's Move frees the line while slot 0, after its step, lies beyond the
// left edge (x + 30 < 0) or the right one (x > 440); the next frame's Fire
// arms it again. A crosser at y 440 aims level at the ship's aim point
// (y 450 + 15), so slot 0 moves 26 px a 0.1 s frame straight along x.
struct BesideTheFieldFrame {
  float crosserX;
  bool flying;  // the line is live after the frame's Move
  float slot0X;
};

struct BesideTheFieldCase {
  const char* name;
  EnemyRecord* crosser;  // slot 0 of the kind
  void (*fire)();
  void (*move)();
  AimedShotRecord (*line)[5];
  std::vector<BesideTheFieldFrame> frames;
};

TEST_F(ShotFamiliesTest, ACrossersFirstLineIsFiredAgainEveryFrameUntilItsFirstShotIsInsideTheBounds) {
  // clang-format off
  const BesideTheFieldCase cases[] = {
      // Armed at x + 25, slot 0 then at x + 51.
      {"CrosserLeft", CrosserLeftPool, FireCrosserLeftAimedStream1, MoveCrosserLeftAimedStream1,
       CrosserLeftAimedStream1Pool,
       {{-90, false, -500}, {-86, false, -500}, {-82, false, -500}, {-81, true, -30}, {-77, true, -4}}},
      // Armed at x + 25, slot 0 then at x - 1.
      {"CrosserRight", CrosserRightPool, FireCrosserRightAimedStream1, MoveCrosserRightAimedStream1,
       CrosserRightAimedStream1Pool,
       {{460, false, -500}, {450, false, -500}, {442, false, -500}, {441, true, 440}, {437, true, 414}}},
  };
  // clang-format on
  for (const BesideTheFieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    FrameSeconds = 0.1f;
    PlayerX = 200;
    PlayerY = 450;
    PlaceAllOwners(-500, 2550, 0, 0);
    for (const BesideTheFieldFrame& f : c.frames) {
      SCOPED_TRACE(f.crosserX);
      c.crosser->x = f.crosserX;
      c.crosser->y = 440;
      const bool wasFlying = c.line[0][0].active == 1;
      c.fire();
      if (!wasFlying) {
        EXPECT_EQ(c.line[0][0].x, f.crosserX + 25);  // armed again at the crosser
      }
      c.move();
      for (int k = 0; k < 5; ++k) EXPECT_EQ(c.line[0][k].active, f.flying ? 1 : 0) << "slot " << k;
      EXPECT_EQ(c.line[0][0].x, f.slot0X);
      if (!f.flying) {
        EXPECT_EQ(c.line[0][0].y, 2550.0f);
      }
    }
  }
}

// A wave's key comes while one of its slots still flies from an earlier
// cycle: that slot keeps its flight, the rest of the wave leaves the gun.
struct KeyInFlightCase {
  const char* name;
  EnemyRecord* owner;
  void (*schedule)();
  int key;
  AimedShotRecord* pool;
  int waveSlots;
  int flyingSlot;
  float gunX, gunY;  // owner at (100, 50)
};

TEST_F(ShotFamiliesTest, AWaveWhoseKeyComesWhileOneOfItsSlotsFliesLeavesWithoutThatSlot) {
  const KeyInFlightCase cases[] = {
      {"CrosserLeftAimedFan1", &CrosserLeftPool[0], ScheduleCrosserLeftAimedFan1, 40, CrosserLeftAimedFan1Pool, 5, 2,
       132, 90},
      {"GunshipLeftAimedFan1", &GunshipLeftPool[0], ScheduleGunshipLeftAimedFan1, 40, GunshipLeftAimedFan1Pool, 5, 2,
       185, 170},
      {"CruiserBAimedRing1", &CruiserBPool[0], ScheduleCruiserBAimedRing1, 60, CruiserBAimedRing1Pool, 12, 5, 192, 82},
  };
  for (const KeyInFlightCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.owner->x = 100;
    c.owner->y = 50;
    AimedShotRecord& flying = c.pool[c.flyingSlot];
    flying.active = 1;
    flying.x = 300;
    flying.y = 300;
    flying.heading = 1.0f;
    flying.speed = 50;
    for (int call = 1; call < c.key; ++call) c.schedule();
    for (int s = 0; s < c.waveSlots; ++s) ASSERT_EQ(c.pool[s].active, s == c.flyingSlot ? 1 : 0) << s;
    c.schedule();
    for (int s = 0; s < c.waveSlots; ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(c.pool[s].active, 1);
      EXPECT_EQ(c.pool[s].x, s == c.flyingSlot ? 300.0f : c.gunX);
      EXPECT_EQ(c.pool[s].y, s == c.flyingSlot ? 300.0f : c.gunY);
    }
    EXPECT_EQ(flying.heading, 1.0f);
    EXPECT_EQ(flying.speed, 50.0f);
    EXPECT_EQ(c.pool[c.waveSlots].active, 0);  // the next wave waits for its own key
  }
}

}  // namespace
