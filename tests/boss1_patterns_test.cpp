// The stage-1 boss's shot patterns on their templates: each group's first
// arming and where it puts its shots, the keys that never fire, the arming
// quirks (whole pairs, volleys and gun volleys put back in flight), motion,
// boxes and the bomb, the aimed columns' turns, the fans and the spin
// streams' headings and mirror images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "enemies/bosses/boss1_state.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/state.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "stages/stage1/boss1_aimed.h"
#include "stages/stage1/boss1_drops.h"
#include "stages/stage1/boss1_spin_streams.h"
#include "stages/stage1/boss1_spreads.h"
#include "tests/boss_test_support.h"

namespace {

class Boss1Patterns : public BossPatternTest {
 protected:
  void SetUp() override {
    BossPatternTest::SetUp();
    ParkShots();
  }
  // Every pool parked, the boss holding at the top, as it does while it attacks.
  static void ParkShots() {
    ResetBosses();
    Boss1State.x = 0;
    Boss1State.y = 0;
  }
};

struct Shot {
  float x, y;
};

TEST_F(Boss1Patterns, SetDropsArmTheirFirstSetOnTheirFirstKeyAtTheirPoints) {
  struct Case {
    const char* name;
    void (*schedule)();
    DropShotRecord* pool;
    int firstKey, shots;
    Shot at[7];
  } cases[] = {
      {"TwinDropNarrow", ScheduleBoss1TwinDropNarrow, Boss1TwinDropNarrowPool, 10, 2, {{120, 130}, {280, 130}}},
      {"SplitDrop", ScheduleBoss1SplitDrop, Boss1SplitDropPool, 10, 2, {{120, 130}, {280, 130}}},
      {"TwinDropInner", ScheduleBoss1TwinDropInner, Boss1TwinDropInnerPool, 10, 2, {{110, 170}, {310, 170}}},
      {"TwinDropOuter", ScheduleBoss1TwinDropOuter, Boss1TwinDropOuterPool, 10, 2, {{75, 150}, {345, 150}}},
      {"HeavyDropLeft", ScheduleBoss1HeavyDropLeft, Boss1HeavyDropLeftPool, 10, 1, {{0, 100}}},
      {"HeavyDropRight", ScheduleBoss1HeavyDropRight, Boss1HeavyDropRightPool, 10, 1, {{290, 100}}},
      {"TrioDropLeft", ScheduleBoss1TrioDropLeft, Boss1TrioDropLeftPool, 60, 3, {{90, 90}, {90, 113}, {90, 120}}},
      {"TrioDropRight", ScheduleBoss1TrioDropRight, Boss1TrioDropRightPool, 60, 3, {{330, 90}, {330, 113}, {330, 120}}},
      {"ArcVolley",
       ScheduleBoss1ArcVolley,
       Boss1ArcVolleyPool,
       25,
       7,
       {{200, 154}, {200, 183}, {200, 194}, {200, 200}, {200, 194}, {200, 183}, {200, 154}}},
      {"ArcVolleyLeft",
       ScheduleBoss1ArcVolleyLeft,
       Boss1ArcVolleyLeftPool,
       30,
       5,
       {{150, 90}, {150, 113}, {150, 120}, {150, 113}, {150, 90}}},
      {"ArcVolleyRight",
       ScheduleBoss1ArcVolleyRight,
       Boss1ArcVolleyRightPool,
       30,
       5,
       {{270, 90}, {270, 113}, {270, 120}, {270, 113}, {270, 90}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int call = 1; call < c.firstKey; ++call) c.schedule();
    for (int s = 0; s < 20; ++s) EXPECT_EQ(c.pool[s].active, 0);
    c.schedule();
    for (int s = 0; s < c.shots; ++s) {
      EXPECT_EQ(c.pool[s].active, 1);
      EXPECT_EQ(c.pool[s].x, c.at[s].x);
      EXPECT_EQ(c.pool[s].y, c.at[s].y);
    }
    EXPECT_EQ(c.pool[c.shots].active, 0);
  }
}

// Unmoved, every armed shot stays armed: what is armed after many calls is
// every slot whose key ever comes.
TEST_F(Boss1Patterns, KeysAtOrPastTheWrapNeverArmTheirSlots) {
  for (int i = 0; i < 1000; ++i) {
    ScheduleBoss1TwinDropNarrow();
    ScheduleBoss1SplitDrop();
    ScheduleBoss1TwinDropInner();
    ScheduleBoss1HeavyDropLeft();
    ScheduleBoss1AimedFan3();
    ScheduleBoss1SpinStream1();
  }
  for (DropShotRecord* pool : {Boss1TwinDropNarrowPool, Boss1SplitDropPool}) {
    for (int s = 0; s < 20; ++s) EXPECT_EQ(pool[s].active, s < 16 ? 1 : 0) << s;
  }
  EXPECT_EQ(CountActive(Boss1TwinDropInnerPool), 20);
  for (int s = 0; s < 20; ++s) EXPECT_EQ(Boss1HeavyDropLeftPool[s].active, s < 19 ? 1 : 0) << s;
  for (int s = 0; s < 35; ++s) EXPECT_EQ(Boss1AimedFan3Pool[s].active, s < 28 ? 1 : 0) << s;
  for (int s = 0; s < 36; ++s) EXPECT_EQ(Boss1SpinStream1Pool[s].active, s < 35 ? 1 : 0) << s;
}

// The heavy drops' timers go from 199 back to 10, not 0, and slot 0's key is
// met on that very call.
TEST_F(Boss1Patterns, HeavyDropTimersRestartAtTenAndArmSlotZeroOnTheWrap) {
  Call(ScheduleBoss1HeavyDropLeft, 199);
  EXPECT_EQ(Boss1HeavyDropLeftPool[0].timer, 199);
  EXPECT_EQ(CountActive(Boss1HeavyDropLeftPool), 19);
  Boss1HeavyDropLeftPool[0].active = 0;
  ScheduleBoss1HeavyDropLeft();
  EXPECT_EQ(Boss1HeavyDropLeftPool[0].timer, 10);
  EXPECT_EQ(Boss1HeavyDropLeftPool[0].active, 1);
  EXPECT_EQ(Boss1HeavyDropLeftPool[0].y, 100);
}

// Arming one shot of a set rewrites the x of both shots of a pair, or the y
// of the whole volley, whether they are in flight or not.
TEST_F(Boss1Patterns, ArmingPutsFlyingShotsOfItsSetBack) {
  Call(ScheduleBoss1SplitDrop, 10);
  MoveBoss1SplitDrop();
  EXPECT_EQ(Boss1SplitDropPool[0].x, 108);  // 120 px/s to the left
  EXPECT_EQ(Boss1SplitDropPool[1].x, 292);
  EXPECT_EQ(Boss1SplitDropPool[0].y, 155);
  Boss1SplitDropPool[1].active = 0;
  SpawnBoss1SplitDrop(1, 0);
  EXPECT_EQ(Boss1SplitDropPool[0].x, 120);
  EXPECT_EQ(Boss1SplitDropPool[0].y, 155);  // a pair's y: the armed shot's only
  EXPECT_EQ(Boss1SplitDropPool[1].y, 130);

  Call(ScheduleBoss1ArcVolley, 25);
  MoveBoss1ArcVolley();
  EXPECT_EQ(Boss1ArcVolleyPool[0].x, 179);  // seven steps of -3
  EXPECT_EQ(Boss1ArcVolleyPool[0].y, 174);
  Boss1ArcVolleyPool[3].active = 0;
  SpawnBoss1ArcVolley(3, 0);
  EXPECT_EQ(Boss1ArcVolleyPool[0].x, 179);  // a volley's x: the armed shot's only
  EXPECT_EQ(Boss1ArcVolleyPool[0].y, 154);
  EXPECT_EQ(Boss1ArcVolleyPool[6].y, 154);
  EXPECT_EQ(Boss1ArcVolleyPool[3].y, 200);
}

TEST_F(Boss1Patterns, SetDropsFallAndSpreadAndOnlyTheTriosOutliveTheBomb) {
  Call(ScheduleBoss1TrioDropLeft, 60);
  Call(ScheduleBoss1TrioDropRight, 60);
  Call(ScheduleBoss1HeavyDropRight, 10);
  MoveBoss1TrioDropLeft();
  MoveBoss1TrioDropRight();
  MoveBoss1HeavyDropRight();
  const float trioLeft[] = {93, 96, 99}, trioRight[] = {327, 324, 321};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Boss1TrioDropLeftPool[k].x, trioLeft[k]);
    EXPECT_EQ(Boss1TrioDropRightPool[k].x, trioRight[k]);
  }
  EXPECT_EQ(Boss1TrioDropLeftPool[0].y, 102);
  EXPECT_EQ(Boss1HeavyDropRightPool[0].y, 115);
  EXPECT_EQ(Boss1HeavyDropRightPool[0].x, 290);

  BombActive = 1;
  MoveBoss1TrioDropLeft();
  MoveBoss1HeavyDropRight();
  EXPECT_EQ(CountActive(Boss1TrioDropLeftPool), 3);
  EXPECT_EQ(CountActive(Boss1HeavyDropRightPool), 0);
  EXPECT_EQ(Boss1HeavyDropRightPool[0].y, 2550);
}

TEST_F(Boss1Patterns, PlayerBoxesIncludeTheirEdges) {
  const DropBoxCase cases[] = {
      {"narrow corner", &Boss1TwinDropNarrowPool[0], MoveBoss1TwinDropNarrow, 20, 20, true},
      {"narrow beyond", &Boss1TwinDropNarrowPool[0], MoveBoss1TwinDropNarrow, 20.5f, 20, false},
      {"arc low corner", &Boss1ArcVolleyPool[0], MoveBoss1ArcVolley, -10, 0, true},
      {"arc beyond", &Boss1ArcVolleyPool[0], MoveBoss1ArcVolley, -10.5f, 0, false},
      {"heavy far corner", &Boss1HeavyDropLeftPool[0], MoveBoss1HeavyDropLeft, -120, -140, true},
      {"heavy beyond", &Boss1HeavyDropLeftPool[0], MoveBoss1HeavyDropLeft, -120, -140.5f, false},
      {"inner", &Boss1TwinDropInnerPool[0], MoveBoss1TwinDropInner, 10, 30, true},
      {"inner beyond", &Boss1TwinDropInnerPool[0], MoveBoss1TwinDropInner, 9.5f, 30, false},
  };
  ExpectDropBoxes(cases);
}

TEST_F(Boss1Patterns, GunVolleyAimsEachShotFromItsOwnGunAndPutsTheVolleyBack) {
  PlayerX = 130;  // straight below gun 0, aiming 20 px into the ship
  SeedRand(3);
  int speeds[4];
  for (int& s : speeds) s = 180 + Rand() % 30;
  SeedRand(3);
  Call(ScheduleBoss1GunVolley, 99);
  EXPECT_EQ(CountActive(Boss1GunVolleyPool), 0);
  ScheduleBoss1GunVolley();
  const Shot guns[] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};
  for (int g = 0; g < 4; ++g) {
    EXPECT_EQ(Boss1GunVolleyPool[g].active, 1);
    EXPECT_EQ(Boss1GunVolleyPool[g].x, guns[g].x);
    EXPECT_EQ(Boss1GunVolleyPool[g].y, guns[g].y);
    EXPECT_EQ(Boss1GunVolleyPool[g].speed, static_cast<float>(speeds[g]));
  }
  EXPECT_EQ(Boss1GunVolleyPool[0].heading, 1.57079637f);  // straight down
  EXPECT_EQ(CountActive(Boss1GunVolleyPool), 4);

  // With one shot of the volley free when its key comes again, the others
  // are put back at their guns in flight, keeping their speed and heading.
  MoveBoss1GunVolley();
  const float heading1 = Boss1GunVolleyPool[1].heading, speed1 = Boss1GunVolleyPool[1].speed;
  EXPECT_NE(Boss1GunVolleyPool[1].y, 100);
  Boss1GunVolleyPool[0].active = 0;
  for (int g = 0; g < 4; ++g) Boss1GunVolleyPool[g].timer = 99;
  PlayerX = 0;
  ScheduleBoss1GunVolley();
  EXPECT_EQ(Boss1GunVolleyPool[1].x, 270);
  EXPECT_EQ(Boss1GunVolleyPool[1].y, 100);
  EXPECT_EQ(Boss1GunVolleyPool[1].heading, heading1);
  EXPECT_EQ(Boss1GunVolleyPool[1].speed, speed1);
  EXPECT_NE(Boss1GunVolleyPool[0].heading, 1.57079637f);  // aimed anew
}

TEST_F(Boss1Patterns, GunVolleyShotsStayOnTheirBoundsAndAreUsedUpByAHit) {
  FrameSeconds = 0;
  const Shot onBounds[] = {{440, 300}, {-20, 300}, {100, -20}, {100, 600}};
  for (int g = 0; g < 4; ++g) {
    Boss1GunVolleyPool[g].active = 1;
    Boss1GunVolleyPool[g].x = onBounds[g].x;
    Boss1GunVolleyPool[g].y = onBounds[g].y;
  }
  Boss1GunVolleyPool[4].active = 1;
  Boss1GunVolleyPool[4].x = 440.5f;
  Boss1GunVolleyPool[4].y = 300;
  Boss1GunVolleyPool[5].active = 1;
  Boss1GunVolleyPool[5].x = PlayerX + 10;
  Boss1GunVolleyPool[5].y = PlayerY + 30;
  MoveBoss1GunVolley();
  for (int g = 0; g < 4; ++g) EXPECT_EQ(Boss1GunVolleyPool[g].active, 1) << g;
  EXPECT_EQ(Boss1GunVolleyPool[4].active, kFullScreenBuild ? 1 : 0);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Boss1GunVolleyPool[5].active, 0);
  EXPECT_EQ(Boss1GunVolleyPool[5].y, 2550);
}

TEST_F(Boss1Patterns, SmallSpreadsTestEachShotAfterItsShareOfTheSidewaysMove) {
  FireBoss1SmallSpread2();
  FireBoss1SmallSpread4();
  EXPECT_EQ(Boss1SmallSpread2Pool[1].x, 212);
  EXPECT_EQ(Boss1SmallSpread4Pool[3].y, 200);
  MoveBoss1SmallSpread2();
  MoveBoss1SmallSpread4();
  EXPECT_EQ(Boss1SmallSpread2Pool[0].x, 206);  // -60 px/s, in two parts
  EXPECT_EQ(Boss1SmallSpread2Pool[1].x, 218);
  EXPECT_EQ(Boss1SmallSpread2Pool[0].y, 219);
  const float spread4[] = {209.2f, 214.8f, 204, 220};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Boss1SmallSpread4Pool[i].x, spread4[i], 1e-3);

  // Slot 0 is tested after the first of its two parts: there it touches the
  // ship, though the whole move takes it out of the box.
  ResetBosses();
  Boss1SmallSpread2Pool[0].active = 1;
  Boss1SmallSpread2Pool[0].x = PlayerX + 17;
  Boss1SmallSpread2Pool[0].y = PlayerY + 5;
  MoveBoss1SmallSpread2();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Boss1SmallSpread2Pool[0].x, PlayerX + 11);

  // Free slots drift too.
  ResetBosses();
  MoveBoss1SmallSpread3();
  EXPECT_NEAR(Boss1SmallSpread3Pool[0].x, -506.9f, 1e-3);
  EXPECT_EQ(Boss1SmallSpread3Pool[1].x, -500);
}

TEST_F(Boss1Patterns, AimedColumnsTurnTheSameWayOnEitherSideOfTheShip) {
  PlayerX = 310;  // straight below the right gun, aiming 15 px into the ship
  FireBoss1AimedStream6();
  FireBoss1AimedStream7();
  FireBoss1AimedStream8();
  const float speeds[] = {260, 280, 300, 320, 340};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Boss1AimedStream7Pool[k].x, 325);
    EXPECT_EQ(Boss1AimedStream7Pool[k].y, 100);
    EXPECT_EQ(Boss1AimedStream7Pool[k].speed, speeds[k]);
    EXPECT_EQ(Boss1AimedStream7Pool[k].heading, 1.57079637f);
    EXPECT_EQ(Boss1AimedStream6Pool[k].heading, 1.88495564f);  // 18 degrees clockwise
    EXPECT_EQ(Boss1AimedStream8Pool[k].heading, 1.25663710f);
  }
  // Level with the gun, to its left: the aim points left and the clockwise
  // turn takes the column up-left.
  ParkShots();
  PlayerX = 0;
  PlayerY = 85;
  FireBoss1AimedStream6();
  EXPECT_EQ(Boss1AimedStream6Pool[0].heading, 3.45575190f);

  // The left gun's columns aim at two offsets: 15 turned clockwise, 9 straight
  // and turned counter-clockwise.
  ParkShots();
  PlayerX = 76;
  PlayerY = 400;
  FireBoss1AimedStream4();
  FireBoss1AimedStream5();
  EXPECT_EQ(Boss1AimedStream4Pool[0].x, 85);
  EXPECT_EQ(Boss1AimedStream4Pool[0].heading, 1.57079637f);
  EXPECT_EQ(Boss1AimedStream5Pool[0].heading, 1.25663710f);
}

TEST_F(Boss1Patterns, AColumnLivesUntilItsSlowestShotLeavesAndIgnoresTheBomb) {
  FireBoss1AimedStream9();
  FrameSeconds = 0;
  BombActive = 1;
  Boss1AimedStream9Pool[0].y = 600;
  Boss1AimedStream9Pool[4].y = 700;
  MoveBoss1AimedStream9();
  EXPECT_EQ(CountActive(Boss1AimedStream9Pool), 5);
  Boss1AimedStream9Pool[0].y = 600.5f;
  MoveBoss1AimedStream9();
  EXPECT_EQ(CountActive(Boss1AimedStream9Pool), 0);
  EXPECT_EQ(Boss1AimedStream9Pool[4].y, 2550);
}

TEST_F(Boss1Patterns, FansSpreadTwelveDegreesApartAboutTheAim) {
  PlayerX = 190;  // straight below the fan's gun at 200, aiming 10 px in
  Call(ScheduleBoss1AimedFan1, 39);
  EXPECT_EQ(CountActive(Boss1AimedFan1Pool), 0);
  ScheduleBoss1AimedFan1();
  const float headings[] = {1.15191734f, 1.36135685f, 1.57079637f, 1.78023589f, 1.98967540f};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Boss1AimedFan1Pool[k].x, 200);
    EXPECT_EQ(Boss1AimedFan1Pool[k].y, 130);
    EXPECT_EQ(Boss1AimedFan1Pool[k].speed, 220);
    EXPECT_EQ(Boss1AimedFan1Pool[k].heading, headings[k]);
  }
  EXPECT_EQ(CountActive(Boss1AimedFan1Pool), 5);
  Call(ScheduleBoss1AimedFan4, 20);
  EXPECT_EQ(CountActive(Boss1AimedFan4Pool), 7);
  EXPECT_EQ(Boss1AimedFan4Pool[3].x, 210);
}

TEST_F(Boss1Patterns, SpinStreamsTurnTenDegreesAShotAsMirrorImages) {
  // Slot 0 comes on the tenth call, one slot every ten calls after it.
  for (int call = 1; call < 10; ++call) {
    ScheduleBoss1SpinStream3();
    ScheduleBoss1SpinStream5();
  }
  EXPECT_EQ(CountActive(Boss1SpinStream3Pool), 0);
  for (int call = 10; call <= 350; ++call) {
    ScheduleBoss1SpinStream3();
    ScheduleBoss1SpinStream5();
  }
  EXPECT_EQ(Boss1SpinStream3Counter, 350);
  EXPECT_EQ(CountActive(Boss1SpinStream3Pool), 35);
  EXPECT_EQ(Boss1SpinStream3Pool[0].x, 120);
  EXPECT_EQ(Boss1SpinStream5Pool[0].x, 300);
  EXPECT_EQ(Boss1SpinStream3Pool[0].y, 130);
  EXPECT_EQ(Boss1SpinStream3Pool[9].heading, -1.57079637f);
  EXPECT_EQ(Boss1SpinStream5Pool[9].heading, 1.57079637f);
  EXPECT_EQ(Boss1SpinStream5Pool[0].speed, 110);

  // Both begin level and sweep downward first, mirrored about x 210.
  for (int i = 0; i < 3; ++i) {
    MoveBoss1SpinStream3();
    MoveBoss1SpinStream5();
  }
  EXPECT_FLOAT_EQ(Boss1SpinStream3Pool[0].x, 120 - 33);  // slot 0 of the left turn flies left
  EXPECT_FLOAT_EQ(Boss1SpinStream5Pool[0].x, 300 + 33);
  EXPECT_NEAR(Boss1SpinStream3Pool[9].y, 130 + 33, 1e-3);  // slot 9 straight down
  EXPECT_NEAR(Boss1SpinStream3Pool[9].x, 120, 1e-3);
  for (int k = 0; k < 35; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Boss1SpinStream3Pool[k].x + Boss1SpinStream5Pool[k].x, 420, 1e-3);
    EXPECT_NEAR(Boss1SpinStream3Pool[k].y, Boss1SpinStream5Pool[k].y, 1e-3);
  }

  // The counter restarts at 10, slot 0's key: slot 0 fires on the wrap.
  Boss1SpinStream3Pool[0].active = 0;
  Call(ScheduleBoss1SpinStream3, 9);
  EXPECT_EQ(Boss1SpinStream3Counter, 359);
  ScheduleBoss1SpinStream3();
  EXPECT_EQ(Boss1SpinStream3Counter, 10);
  EXPECT_EQ(Boss1SpinStream3Pool[0].active, 1);
  EXPECT_EQ(Boss1SpinStream3Pool[0].x, 120);
}

TEST_F(Boss1Patterns, TripleSpinStreamsReleaseOneHeadingOnThreeRings) {
  Call(ScheduleBoss1TripleSpinStream1, 10);
  EXPECT_EQ(CountActive(Boss1TripleSpinStream1Pool), 3);
  const float speeds[] = {110, 120, 130};
  for (int ring = 0; ring < 3; ++ring) {
    const AimedShotRecord& r = Boss1TripleSpinStream1Pool[36 * ring];
    EXPECT_EQ(r.active, 1);
    EXPECT_EQ(r.x, 210);
    EXPECT_EQ(r.speed, speeds[ring]);
  }
  EXPECT_EQ(Boss1TripleSpinStream1Pool[36].heading, -6.28318548f);  // one whole turn past slot 0
  // Every ring leaves at the first ring's bounds.
  FrameSeconds = 0;
  Boss1TripleSpinStream1Pool[72].x = 440.5f;
  MoveBoss1TripleSpinStream1();
  EXPECT_EQ(Boss1TripleSpinStream1Pool[72].active, kFullScreenBuild ? 1 : 0);
}

// What the patterns draw: the cell of each place of a set, still pictures and
// strips that step on for every slot, flying or parked.
class Boss1PatternDraws : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    LoadPictures({{"IMAGE/VAL405.BMP", {280, 40}},
                  {"IMAGE/VAL404.BMP", {280, 40}},
                  {"IMAGE/VAL40L.BMP", {40, 40}},
                  {"IMAGE/VAL20241.BMP", {480, 20}},
                  {"IMAGE/VALARM12.BMP", {150, 180}}});
    plat::headless::SetDrawLog(true);
  }
  template <class R>
  static void Fly(R& shot, float x, float y) {
    shot.active = 1;
    shot.x = x;
    shot.y = y;
  }
};

TEST_F(Boss1PatternDraws, SetsShowTheCellOfEachPlace) {
  Fly(Boss1SplitDropPool[0], 10, 10);
  Fly(Boss1SplitDropPool[1], 60, 10);
  DrawBoss1SplitDrop();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{10, 10, 80, 120, 40}, {60, 10, 160, 200, 40}}));
  Fly(Boss1TwinDropNarrowPool[3], 10.9f, 20);
  DrawBoss1TwinDropNarrow();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{10, 20, 120, 160, 40}}));
  for (int i = 0; i < 7; ++i) Fly(Boss1ArcVolleyPool[7 + i], 50.0f * i, 300);
  DrawBoss1ArcVolley();
  const std::vector<Blit> arc = Blits();
  ASSERT_EQ(arc.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(arc[i].left, 40 * i);
  Fly(Boss1HeavyDropRightPool[19], 290, 100);
  DrawBoss1HeavyDropRight();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{290, 100, 0, 150, 180}}));
}

TEST_F(Boss1PatternDraws, FansAndSpinStreamsDrawEverySlotAndStepTheirStrips) {
  Fly(Boss1AimedFan1Pool[2], 100, 100);
  DrawBoss1AimedFan1();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{100, 100, 0, 39, 39}}));

  for (AimedShotRecord& r : Boss1AimedFan2Pool) r.frame = 23;
  Fly(Boss1AimedFan2Pool[0], 100, 100);
  DrawBoss1AimedFan2();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{100, 100, 460, 480, 20}}));
  for (const AimedShotRecord& r : Boss1AimedFan2Pool) EXPECT_EQ(r.frame, 0);  // parked ones too

  Boss1SpinStream4Pool[5].frame = 6;
  Boss1SpinStream4Pool[6].frame = 6;
  Fly(Boss1SpinStream4Pool[5], 30, 40);
  DrawBoss1SpinStream4();
  EXPECT_EQ(Blits(), (std::vector<Blit>{{30, 40, 120, 140, 20}}));
  EXPECT_EQ(Boss1SpinStream4Pool[5].frame, 7);
  EXPECT_EQ(Boss1SpinStream4Pool[6].frame, 7);
}

}  // namespace
