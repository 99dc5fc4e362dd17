// The stage-2 and stage-5 bosses' shot patterns on their templates: where
// each family arms its first set, keys at or past a wrap, the heavy drops'
// restart at 10, counts carried between windows, a frame's fall and drift
// (free slots drift too), the set rewrites (a pair's x, a volley's heights,
// a wide row whole), inclusive player boxes, strict exits, the bomb per
// template, fan and ring headings in every quadrant, the streams' turns and
// whole-line freeing, and the cells each family draws.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "enemies/bosses/boss2_state.h"
#include "enemies/bosses/boss5_state.h"
#include "engine/frame_pacer.h"
#include "engine/layout.h"
#include "engine/state.h"
#include "game/asset_handles.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"
#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_blocks.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spreads.h"
#include "tests/boss_test_support.h"

namespace {

// Slot 0 of a pool: put in flight at (x, y), and read back.
template <auto& Pool>
void FlyAt(float x, float y) {
  // Only active, x and y of slot 0 are written, so its heading, speed, timer and frame keep
  // whatever the last ParkShots left in them.
  Pool[0].active = 1;
  Pool[0].x = x;
  Pool[0].y = y;
}
// A copy of slot 0's place and flag, taken after the move so the case can compare it with where
// the shot was put.
struct Spot {
  float x, y;
  int active;
};
template <auto& Pool>
Spot SlotZero() {
  // Reads slot 0 only, because every box and exit case puts its single shot there.
  return {Pool[0].x, Pool[0].y, Pool[0].active};
}
// Pairs the writer and the reader of one pool, so a case table names the pool once through
// First<Pool>() and still holds only plain function pointers.
struct FirstSlot {
  void (*place)(float, float);
  Spot (*read)();
};
template <auto& Pool>
constexpr FirstSlot First() {
  // The template binds to the pool array itself, so each pool gets its own capture-free functions
  // whose addresses can be stored in the tables.
  return {FlyAt<Pool>, SlotZero<Pool>};
}

// The right-hand exit of the boss families: the field's edge, or the
// screen's in the full-screen build.
constexpr float kRightExit = kFullScreenBuild ? 800.0f : 440.0f;

// Each test starts from parked pools and both bosses at (0, 0), so every expected point in the
// tables is the family's offset from the boss, read off directly.
class LaterBossPatterns : public BossPatternTest {
 protected:
  void SetUp() override {
    BossPatternTest::SetUp();
    // Runs after the base set-up, so the positions it writes are not undone by that set-up.
    ParkShots();
  }
  // Every pool parked, both bosses at the field's top-left corner.
  static void ParkShots() {
    // The reset comes first: it moves the bosses as well, so zeroing them before it would be lost.
    ResetBosses();
    // With the boss at x 0, an armed shot's x is its family's offset; the block-timer test moves
    // the boss to 40 and finds 190 + 40 = 230.
    Boss2State.x = Boss2State.y = 0;
    Boss5State.x = Boss5State.y = 0;
  }
};

// An expected point for one shot.
struct Shot {
  float x, y;
};

// Each family is run one call short of its first key and must have armed nothing; the next call
// must arm exactly its set and the slot after it must stay free.
TEST_F(LaterBossPatterns, SetDropsArmTheirFirstSetOnTheirFirstKeyAtTheirPoints) {
  // at lists the leading shots of the set; the rest are zero-filled by aggregate initialisation,
  // and a zero y marks them as unchecked.
  struct Case {
    const char* name;
    void (*schedule)();
    const DropShotRecord* pool;
    int firstKey, shots;
    Shot at[5];
  } cases[] = {
      {"HeavyDrop1", ScheduleBoss2HeavyDrop1, Boss2HeavyDrop1Pool, 10, 1, {{190, 126}}},
      {"SlantDrop1", ScheduleBoss2SlantDrop1, Boss2SlantDrop1Pool, 10, 1, {{190, 150}}},
      {"SlantDrop2", ScheduleBoss2SlantDrop2, Boss2SlantDrop2Pool, 10, 1, {{190, 150}}},
      {"HeavyDrop2", ScheduleBoss2HeavyDrop2, Boss2HeavyDrop2Pool, 10, 1, {{30, 66}}},
      {"SlantDrop3", ScheduleBoss2SlantDrop3, Boss2SlantDrop3Pool, 10, 1, {{30, 90}}},
      {"SlantDrop4", ScheduleBoss2SlantDrop4, Boss2SlantDrop4Pool, 10, 1, {{30, 90}}},
      {"HeavyDrop3", ScheduleBoss2HeavyDrop3, Boss2HeavyDrop3Pool, 10, 1, {{410, 66}}},
      {"SlantDrop5", ScheduleBoss2SlantDrop5, Boss2SlantDrop5Pool, 10, 1, {{410, 90}}},
      {"SlantDrop6", ScheduleBoss2SlantDrop6, Boss2SlantDrop6Pool, 10, 1, {{410, 90}}},
      {"TwinDropInner", ScheduleBoss2TwinDropInner, Boss2TwinDropInnerPool, 10, 2, {{90, 180}, {370, 180}}},
      {"TwinDropOuter", ScheduleBoss2TwinDropOuter, Boss2TwinDropOuterPool, 10, 2, {{60, 160}, {400, 160}}},
      {"TwinDropMid", ScheduleBoss2TwinDropMid, Boss2TwinDropMidPool, 10, 2, {{150, 130}, {310, 130}}},
      {"SplitDrop", ScheduleBoss2SplitDrop, Boss2SplitDropPool, 10, 2, {{150, 130}, {310, 130}}},
      {"TrioDropLeft", ScheduleBoss2TrioDropLeft, Boss2TrioDropLeftPool, 20, 3, {{110, 90}, {110, 113}, {110, 120}}},
      {"TrioDropRight", ScheduleBoss2TrioDropRight, Boss2TrioDropRightPool, 20, 3, {{350, 90}, {350, 113}, {350, 120}}},
      {"ArcVolley1",
       ScheduleBoss2ArcVolley1,
       Boss2ArcVolley1Pool,
       20,
       5,
       {{240, 110}, {240, 133}, {240, 140}, {240, 133}, {240, 110}}},
      {"ArcVolley2", ScheduleBoss2ArcVolley2, Boss2ArcVolley2Pool, 80, 5, {{200, 60}, {200, 83}, {200, 90}, {200, 83}}},
      {"ArcVolley3", ScheduleBoss2ArcVolley3, Boss2ArcVolley3Pool, 80, 5, {{260, 60}, {260, 83}, {260, 90}}},
      {"ArcVolley4", ScheduleBoss2ArcVolley4, Boss2ArcVolley4Pool, 10, 5, {{110, 60}, {110, 83}, {110, 90}}},
      {"ArcVolley5", ScheduleBoss2ArcVolley5, Boss2ArcVolley5Pool, 10, 5, {{350, 60}}},
      {"WideArcVolleyLeft",
       ScheduleBoss2WideArcVolleyLeft,
       Boss2WideArcVolleyLeftPool,
       10,
       5,
       {{76, 50}, {98, 73}, {120, 80}, {142, 73}, {164, 50}}},
      {"WideArcVolleyRight",
       ScheduleBoss2WideArcVolleyRight,
       Boss2WideArcVolleyRightPool,
       10,
       5,
       {{316, 50}, {338, 73}, {360, 80}, {382, 73}, {404, 50}}},
      {"Boss5TwinDropInner", ScheduleBoss5TwinDropInner, Boss5TwinDropInnerPool, 10, 2, {{113, 200}, {307, 200}}},
      {"Boss5TwinDropOuter", ScheduleBoss5TwinDropOuter, Boss5TwinDropOuterPool, 10, 2, {{63, 180}, {357, 180}}},
      {"Boss5ArcVolley1",
       ScheduleBoss5ArcVolley1,
       Boss5ArcVolley1Pool,
       30,
       5,
       {{220, 110}, {220, 133}, {220, 140}, {220, 133}, {220, 110}}},
      {"Boss5ArcVolley2", ScheduleBoss5ArcVolley2, Boss5ArcVolley2Pool, 30, 5, {{170, 90}, {170, 113}, {170, 120}}},
      {"Boss5ArcVolley3", ScheduleBoss5ArcVolley3, Boss5ArcVolley3Pool, 30, 5, {{270, 90}}},
      {"Boss5ArcVolley4", ScheduleBoss5ArcVolley4, Boss5ArcVolley4Pool, 80, 5, {{140, 170}, {140, 193}, {140, 200}}},
      {"Boss5ArcVolley5", ScheduleBoss5ArcVolley5, Boss5ArcVolley5Pool, 80, 5, {{300, 170}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves the family one call short of its first key, e.g. 9 calls for the keys at 10, 79 for
    // the volleys at 80.
    Call(c.schedule, c.firstKey - 1);
    // Twenty slots are checked, because the smallest pools here hold twenty.
    for (int s = 0; s < 20; ++s) EXPECT_EQ(c.pool[s].active, 0);
    c.schedule();
    for (int s = 0; s < c.shots; ++s) {
      EXPECT_EQ(c.pool[s].active, 1);
      // ArcVolley5, for instance, lists only its first shot; its other four are checked for being
      // active and nothing more.
      if (c.at[s].y == 0) continue;  // not listed
      EXPECT_EQ(c.pool[s].x, c.at[s].x);
      EXPECT_EQ(c.pool[s].y, c.at[s].y);
    }
    // One key arms one set; the first slot of the next set must still be free.
    EXPECT_EQ(c.pool[c.shots].active, 0);
  }
}

// Unmoved, an armed shot stays armed: after many calls what is armed is
// every slot whose key ever comes.
TEST_F(LaterBossPatterns, KeysAtOrPastTheWrapNeverArmTheirSlots) {
  // No move runs here, so nothing armed is ever freed: after many passes the armed slots are
  // exactly those whose key the timer ever reaches.
  Call(
      [] {
        ScheduleBoss2TwinDropMid();
        ScheduleBoss2SplitDrop();
        ScheduleBoss2HeavyDrop2();
        ScheduleBoss2SlantDrop5();
        ScheduleBoss2ArcVolley2();
        ScheduleBoss2AimedFan7();
        ScheduleBoss2AimedRingRight();
        ScheduleBoss5AimedRing4();
        ScheduleBoss5AimedRing3();
      },
      1000);
  for (const DropShotRecord* pool : {Boss2TwinDropMidPool, Boss2SplitDropPool}) {
    // Twenty slots, ten pairs: only slots 0 to 15 fill, leaving the last four free.
    for (int s = 0; s < 20; ++s) EXPECT_EQ(pool[s].active, s < 16 ? 1 : 0) << s;  // pairs 8 and 9 have no key
  }
  for (const DropShotRecord* pool : {Boss2HeavyDrop2Pool, Boss2SlantDrop5Pool}) {
    // Nineteen of twenty fill; the timer restarts before slot 19's key is reached.
    for (int s = 0; s < 20; ++s) EXPECT_EQ(pool[s].active, s < 19 ? 1 : 0) << s;  // slot 19's key is the wrap
  }
  // ActiveIn counts the active slots of the whole pool, so these are the totals that a full run of
  // keys can arm.
  EXPECT_EQ(ActiveIn<Boss2ArcVolley2Pool>(), 50);
  EXPECT_EQ(ActiveIn<Boss2AimedFan7Pool>(), 55);
  EXPECT_EQ(ActiveIn<Boss2AimedRingRightPool>(), 72);
  EXPECT_EQ(ActiveIn<Boss5AimedRing3Pool>(), 200);
  // The pool holds 300 slots, but only the first 270 ever get a key.
  for (int s = 0; s < 300; ++s) EXPECT_EQ(Boss5AimedRing4Pool[s].active, s < 270 ? 1 : 0) << s;
}

// The blocks' timers go from 199 back to 10, not 0, and slot 0's key is met
// on that very call.
TEST_F(LaterBossPatterns, BlockTimersRestartAtTenAndArmSlotZeroOnTheWrap) {
  // Both slot 0 and slot 19 read 199, so every slot of the block carries the same timer value.
  Call(ScheduleBoss2SlantDrop1, 199);
  EXPECT_EQ(Boss2SlantDrop1Pool[0].timer, 199);
  EXPECT_EQ(Boss2SlantDrop1Pool[19].timer, 199);
  // Slot 0 is freed so the wrap can arm it again; an armed slot is left as it is.
  Boss2SlantDrop1Pool[0].active = 0;
  // Moving the boss shows that the shot takes the boss's place at the moment of arming.
  Boss2State.x = 40;
  ScheduleBoss2SlantDrop1();
  // On the 200th call the timer goes from 199 to 10, and the key at 10 arms slot 0 on that same
  // call.
  EXPECT_EQ(Boss2SlantDrop1Pool[0].timer, 10);
  EXPECT_EQ(Boss2SlantDrop1Pool[0].active, 1);
  EXPECT_EQ(Boss2SlantDrop1Pool[0].x, 230);
}

// The counts advance only on calls, so a short window leaves them where the
// next window goes on.
TEST_F(LaterBossPatterns, CountsCarryOverFromOneWindowToTheNext) {
  // After 91 calls pairs 0 to 6 (slots 0 to 13) are armed and the timer reads 91.
  Call(ScheduleBoss2TwinDropInner, 91);  // one pass of a 91-frame window
  for (int s = 0; s < 20; ++s) EXPECT_EQ(Boss2TwinDropInnerPool[s].active, s < 14 ? 1 : 0) << s;
  EXPECT_EQ(Boss2TwinDropInnerPool[0].timer, 91);
  // The timer goes on from 91, so nine more calls reach pair 7's key.
  Call(ScheduleBoss2TwinDropInner, 9);
  EXPECT_EQ(Boss2TwinDropInnerPool[14].active, 1);  // pair 7, on the next window's 9th call

  // After 101 calls eight pairs are armed, and 19 more calls complete all ten.
  Call(ScheduleBoss5TwinDropOuter, 101);
  EXPECT_EQ(ActiveIn<Boss5TwinDropOuterPool>(), 16);
  Call(ScheduleBoss5TwinDropOuter, 19);
  EXPECT_EQ(ActiveIn<Boss5TwinDropOuterPool>(), 20);
  Call(ScheduleBoss5TwinDropOuter, 20);
  // After 140 calls in all, slot 0's timer reads 0, so this family's timers restart at 0, not at
  // 10 as the blocks' do.
  EXPECT_EQ(Boss5TwinDropOuterPool[0].timer, 0);  // the 39th call of the second pass wraps
}

// One move after arming gives each family's fall and drift. For example, the slant block goes from
// (190, 150) to (175.7, 164.3), 14.3 px on each axis; the left trio falls 19 px per shot while
// drifting 3, 10.5 and 16.5 px.
TEST_F(LaterBossPatterns, OneFrameOfFallAndDrift) {
  // after holds each shot's place after one move, for the first slots slots of the pool.
  struct Case {
    const char* name;
    void (*arm)();
    void (*move)();
    const DropShotRecord* pool;
    int slots;
    Shot after[5];
  } cases[] = {
      {"slant left",
       [] { Call(ScheduleBoss2SlantDrop1, 10); },
       MoveBoss2SlantDrop1,
       Boss2SlantDrop1Pool,
       1,
       {{175.7f, 164.3f}}},
      {"slant right",
       [] { Call(ScheduleBoss2SlantDrop2, 10); },
       MoveBoss2SlantDrop2,
       Boss2SlantDrop2Pool,
       1,
       {{204.3f, 164.3f}}},
      {"heavy",
       [] { Call(ScheduleBoss2HeavyDrop1, 10); },
       MoveBoss2HeavyDrop1,
       Boss2HeavyDrop1Pool,
       1,
       {{190, 140.3f}}},
      {"twin",
       [] { Call(ScheduleBoss2TwinDropMid, 10); },
       MoveBoss2TwinDropMid,
       Boss2TwinDropMidPool,
       2,
       {{150, 158}, {310, 158}}},
      {"split",
       [] { Call(ScheduleBoss2SplitDrop, 10); },
       MoveBoss2SplitDrop,
       Boss2SplitDropPool,
       2,
       {{138, 155}, {322, 155}}},
      {"trio left",
       [] { Call(ScheduleBoss2TrioDropLeft, 20); },
       MoveBoss2TrioDropLeft,
       Boss2TrioDropLeftPool,
       3,
       {{113, 109}, {120.5f, 132}, {126.5f, 139}}},
      {"trio right",
       [] { Call(ScheduleBoss2TrioDropRight, 20); },
       MoveBoss2TrioDropRight,
       Boss2TrioDropRightPool,
       3,
       {{347, 109}, {339.5f, 132}, {333.5f, 139}}},
      {"small arc",
       [] { Call(ScheduleBoss2ArcVolley1, 20); },
       MoveBoss2ArcVolley1,
       Boss2ArcVolley1Pool,
       5,
       {{230, 123}, {235, 146}, {240, 153}, {245, 146}, {250, 123}}},
      {"large arc",
       [] { Call(ScheduleBoss2ArcVolley4, 10); },
       MoveBoss2ArcVolley4,
       Boss2ArcVolley4Pool,
       5,
       {{100, 72}, {105, 95}, {110, 102}, {115, 95}, {120, 72}}},
      {"wide row",
       [] { Call(ScheduleBoss2WideArcVolleyRight, 10); },
       MoveBoss2WideArcVolleyRight,
       Boss2WideArcVolleyRightPool,
       5,
       {{306, 68}, {338, 91}, {360, 98}, {382, 91}, {414, 68}}},
      {"stage-5 pair",
       [] { Call(ScheduleBoss5TwinDropInner, 10); },
       MoveBoss5TwinDropInner,
       Boss5TwinDropInnerPool,
       2,
       {{113, 220}, {307, 220}}},
      {"stage-5 fast arc",
       [] { Call(ScheduleBoss5ArcVolley1, 30); },
       MoveBoss5ArcVolley1,
       Boss5ArcVolley1Pool,
       5,
       {{210, 133}, {215, 156}, {220, 163}, {225, 156}, {230, 133}}},
      {"stage-5 low arc",
       [] { Call(ScheduleBoss5ArcVolley5, 80); },
       MoveBoss5ArcVolley5,
       Boss5ArcVolley5Pool,
       5,
       {{290, 182}, {295, 205}, {300, 212}, {305, 205}, {310, 182}}},
      {"spread of two",
       FireBoss2SmallSpread2,
       MoveBoss2SmallSpread2,
       Boss2SmallSpread2Pool,
       2,
       {{209, 124}, {215, 124}}},
      {"spread of three",
       FireBoss2SmallSpread4,
       MoveBoss2SmallSpread4,
       Boss2SmallSpread4Pool,
       3,
       {{238.1f, 212}, {242, 212}, {245.9f, 212}}},
      {"spread of four",
       FireBoss2SmallSpread9,
       MoveBoss2SmallSpread9,
       Boss2SmallSpread9Pool,
       4,
       {{239.2f, 211}, {244.8f, 211}, {234, 211}, {250, 211}}},
      {"stage-5 spread",
       FireBoss5SmallSpread3D,
       MoveBoss5SmallSpread3D,
       Boss5SmallSpread3DPool,
       3,
       {{138.1f, 122}, {142, 122}, {145.9f, 122}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parked afresh per case, so shots armed in an earlier case cannot be counted or moved here.
    ParkShots();
    c.arm();
    c.move();
    for (int s = 0; s < c.slots; ++s) {
      EXPECT_NEAR(c.pool[s].x, c.after[s].x, 1e-3) << s;
      EXPECT_NEAR(c.pool[s].y, c.after[s].y, 1e-3) << s;
      EXPECT_EQ(c.pool[s].active, 1);
    }
  }
}

// The sideways drifts reach free slots too: their x wanders off below the
// field, and the next arming writes a fresh one.
TEST_F(LaterBossPatterns, FreeSlotsDriftAtTheParkedPlace) {
  // Nothing is armed, yet the drifts still move the parked x of -500 by each shot's sideways step,
  // e.g. ±12 for the split pair and -10, 0, +10 for the arc's slots.
  MoveBoss2SplitDrop();
  MoveBoss2ArcVolley3();
  MoveBoss5SmallSpread2();
  MoveBoss2SmallSpread9();
  EXPECT_EQ(Boss2SplitDropPool[18].x, -512);
  EXPECT_EQ(Boss2SplitDropPool[19].x, -488);
  EXPECT_EQ(Boss2ArcVolley3Pool[45].x, -510);
  EXPECT_EQ(Boss2ArcVolley3Pool[47].x, -500);
  EXPECT_EQ(Boss2ArcVolley3Pool[49].x, -490);
  EXPECT_EQ(Boss5SmallSpread2Pool[0].x, -503);
  EXPECT_EQ(Boss5SmallSpread2Pool[1].x, -497);
  EXPECT_NEAR(Boss2SmallSpread9Pool[2].x, -508, 1e-3);
  // The fall skips free slots, so every parked y stays at 2550 while the x wanders.
  for (const DropShotRecord& r : Boss2SplitDropPool) EXPECT_EQ(r.y, 2550);
  // Arming writes a new x over the drifted one: 222 instead of -503.
  FireBoss5SmallSpread2();
  EXPECT_EQ(Boss5SmallSpread2Pool[0].x, 222);
}

// Arming one shot writes the x of both shots of its pair, the heights of its
// whole volley, or the whole of a wide row, in flight or not.
TEST_F(LaterBossPatterns, ArmingRewritesTheShotsOfItsSetInFlight) {
  // Armed at boss x 0, the pair starts at x 90 and 370, y 180; one move brings it down to 200.
  Call(ScheduleBoss2TwinDropInner, 10);
  MoveBoss2TwinDropInner();
  Boss2TwinDropInnerPool[1].active = 0;
  Boss2State.x = 40;
  // Slot 1 is re-armed with the boss at 40, which writes the x of both shots: 90 + 40 = 130 and
  // 370 + 40 = 410.
  SpawnBoss2TwinDropInner(1, 0);
  EXPECT_EQ(Boss2TwinDropInnerPool[0].x, 130);  // the flying left shot moves under the boss's new place
  EXPECT_EQ(Boss2TwinDropInnerPool[0].y, 200);  // keeps its height
  EXPECT_EQ(Boss2TwinDropInnerPool[1].x, 410);
  EXPECT_EQ(Boss2TwinDropInnerPool[1].y, 180);
  // Slot 0 is in flight, so arming it changes nothing and its height stays at 200.
  SpawnBoss2TwinDropInner(0, 0);  // in flight: nothing
  EXPECT_EQ(Boss2TwinDropInnerPool[0].y, 200);

  Boss2State.x = 0;
  Call(ScheduleBoss2ArcVolley2, 80);
  MoveBoss2ArcVolley2();
  Boss2ArcVolley2Pool[2].active = 0;
  // Re-arming one slot of the volley puts all five heights back on the arc (60, 83, 90, 83, 60),
  // while their x keep the drift of the move, from 190 to 210.
  SpawnBoss2ArcVolley2(2, 0);
  const Shot volley[] = {{190, 60}, {195, 83}, {200, 90}, {205, 83}, {210, 60}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Boss2ArcVolley2Pool[k].x, volley[k].x) << k;  // keep their drift
    EXPECT_EQ(Boss2ArcVolley2Pool[k].y, volley[k].y) << k;  // back on the arc
  }

  Call(ScheduleBoss2WideArcVolleyLeft, 10);
  MoveBoss2WideArcVolleyLeft();
  Boss2WideArcVolleyLeftPool[3].active = 0;
  // The wide row is rewritten whole: slot 0 goes back from its drifted place to (76, 50), and slot
  // 4 to x 164.
  SpawnBoss2WideArcVolleyLeft(3, 0);
  EXPECT_EQ(Boss2WideArcVolleyLeftPool[0].x, 76);
  EXPECT_EQ(Boss2WideArcVolleyLeftPool[0].y, 50);
  EXPECT_EQ(Boss2WideArcVolleyLeftPool[4].x, 164);
}

// dx and dy place the shot relative to the ship; kills tells whether that place must end in a hit.
struct BoxCase {
  const char* name;
  FirstSlot shot;
  void (*move)();
  float dx, dy;
  bool kills;
};

// Pairs of cases bound each box. For example, the large fan kills at dx -10 but not at -10.5, and
// at dy 30 but not at 30.5, so its box runs from 10 px left of the ship to 30 px right and below,
// with both edges included.
TEST_F(LaterBossPatterns, PlayerBoxesIncludeTheirEdgesAndTheShotFliesOn) {
  const BoxCase cases[] = {
      {"large fan shot", First<Boss2AimedFan1Pool>(), MoveBoss2AimedFan1, -10, 0, true},
      {"large fan far corner", First<Boss2AimedFan6Pool>(), MoveBoss2AimedFan6, 30, 30, true},
      {"large fan left of it", First<Boss2AimedFan1Pool>(), MoveBoss2AimedFan1, -10.5f, 0, false},
      {"large fan under it", First<Boss2AimedFan1Pool>(), MoveBoss2AimedFan1, 30, 30.5f, false},
      {"ring shot", First<Boss2AimedRingLeftPool>(), MoveBoss2AimedRingLeft, 10, 20, true},
      {"ring shot left of it", First<Boss2AimedRingLeftPool>(), MoveBoss2AimedRingLeft, 9.5f, 20, false},
      {"stream", First<Boss2AimedStream4Pool>(), MoveBoss2AimedStream4, 0, 10, true},
      {"stream far corner", First<Boss2AimedStream9Pool>(), MoveBoss2AimedStream9, 30, 30, true},
      {"stream above it", First<Boss2AimedStream4Pool>(), MoveBoss2AimedStream4, 0, 9.9f, false},
      {"wide block", First<Boss2HeavyDrop1Pool>(), MoveBoss2HeavyDrop1, 30, -80, true},
      {"wide block far corner", First<Boss2HeavyDrop1Pool>(), MoveBoss2HeavyDrop1, -90, 30, true},
      {"wide block beyond", First<Boss2HeavyDrop1Pool>(), MoveBoss2HeavyDrop1, -90.5f, 0, false},
      {"tall block", First<Boss2HeavyDrop3Pool>(), MoveBoss2HeavyDrop3, -30, -80, true},
      {"tall block beyond", First<Boss2HeavyDrop3Pool>(), MoveBoss2HeavyDrop3, -30.5f, 0, false},
      {"slant block", First<Boss2SlantDrop3Pool>(), MoveBoss2SlantDrop3, 0, 0, false},
      {"wide pair", First<Boss2TwinDropInnerPool>(), MoveBoss2TwinDropInner, -10, 0, true},
      {"wide pair far corner", First<Boss2TwinDropOuterPool>(), MoveBoss2TwinDropOuter, 30, 30, true},
      {"wide pair beyond", First<Boss2TwinDropInnerPool>(), MoveBoss2TwinDropInner, -10.5f, 0, false},
      {"wide pair above", First<Boss2TwinDropInnerPool>(), MoveBoss2TwinDropInner, 0, -0.5f, false},
      {"narrow pair", First<Boss2TwinDropMidPool>(), MoveBoss2TwinDropMid, 0, 20, true},
      {"narrow pair beyond", First<Boss2TwinDropMidPool>(), MoveBoss2TwinDropMid, 20.5f, 0, false},
      {"split", First<Boss2SplitDropPool>(), MoveBoss2SplitDrop, 20, 0, true},
      {"trio", First<Boss2TrioDropLeftPool>(), MoveBoss2TrioDropLeft, 0, 20, true},
      {"trio beyond", First<Boss2TrioDropRightPool>(), MoveBoss2TrioDropRight, -0.5f, 20, false},
      {"small arc", First<Boss2ArcVolley1Pool>(), MoveBoss2ArcVolley1, 10, 20, true},
      {"small arc beyond", First<Boss2ArcVolley1Pool>(), MoveBoss2ArcVolley1, 9.5f, 20, false},
      {"small arc under it", First<Boss2ArcVolley1Pool>(), MoveBoss2ArcVolley1, 30, 30.5f, false},
      {"large arc", First<Boss2ArcVolley3Pool>(), MoveBoss2ArcVolley3, 0, 0, true},
      {"large arc under it", First<Boss2ArcVolley3Pool>(), MoveBoss2ArcVolley3, 20, 20.5f, false},
      {"wide row", First<Boss2WideArcVolleyRightPool>(), MoveBoss2WideArcVolleyRight, 30, 30, true},
      {"spread", First<Boss2SmallSpread1Pool>(), MoveBoss2SmallSpread1, 14, 24, true},
      {"spread far corner", First<Boss2SmallSpread7Pool>(), MoveBoss2SmallSpread7, 30, 30, true},
      {"spread beyond", First<Boss2SmallSpread1Pool>(), MoveBoss2SmallSpread1, 13.9f, 24, false},
      {"spread under it", First<Boss2SmallSpread1Pool>(), MoveBoss2SmallSpread1, 30, 30.1f, false},
      {"stage-5 pair", First<Boss5TwinDropInnerPool>(), MoveBoss5TwinDropInner, -10, 30, true},
      {"stage-5 pair beyond", First<Boss5TwinDropOuterPool>(), MoveBoss5TwinDropOuter, -10.5f, 30, false},
      {"stage-5 arc", First<Boss5ArcVolley4Pool>(), MoveBoss5ArcVolley4, 10, 20, true},
      {"stage-5 arc beyond", First<Boss5ArcVolley4Pool>(), MoveBoss5ArcVolley4, 9.5f, 20, false},
      {"stage-5 ring", First<Boss5AimedRing3Pool>(), MoveBoss5AimedRing3, 30, 30, true},
      {"stage-5 ring above it", First<Boss5AimedRing3Pool>(), MoveBoss5AimedRing3, 10, 19.5f, false},
      {"stage-5 spread", First<Boss5SmallSpread3CPool>(), MoveBoss5SmallSpread3C, 14, 24, true},
  };
  // With a zero frame time the move leaves the shot where it was put, so the hit test sees exactly
  // the placed point.
  FrameSeconds = 0;
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParkShots();
    // Set per case, because a hit in an earlier case leaves it at 0.
    PlayerAlive = 1;
    c.shot.place(PlayerX + c.dx, PlayerY + c.dy);
    c.move();
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    // The shot stays active after a hit.
    EXPECT_EQ(c.shot.read().active, 1);  // a hit does not use the shot up
  }
}

// x and y are the absolute place; stays tells whether the shot must still be active after one
// move.
struct ExitCase {
  const char* name;
  FirstSlot shot;
  void (*move)();
  float x, y;
  bool stays;
};

// Each bound is tried on it and half a pixel past it. The large fan, for example, stays for -40 <=
// x <= kRightExit and -40 <= y <= 600.
TEST_F(LaterBossPatterns, ShotsOnABoundStayAndBeyondItAreParked) {
  const float r = kRightExit;
  const ExitCase cases[] = {
      {"large fan right", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, r, 300, true},
      {"large fan beyond right", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, r + 0.5f, 300, false},
      {"large fan left", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, -40, 300, true},
      {"large fan beyond left", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, -40.5f, 300, false},
      {"large fan top", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, 100, -40, true},
      {"large fan beyond top", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, 100, -40.5f, false},
      {"large fan bottom", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, 100, 600, true},
      {"large fan beyond bottom", First<Boss2AimedFan2Pool>(), MoveBoss2AimedFan2, 100, 600.5f, false},
      {"ring left", First<Boss5AimedRing1Pool>(), MoveBoss5AimedRing1, -20, 300, true},
      {"ring beyond left", First<Boss5AimedRing1Pool>(), MoveBoss5AimedRing1, -20.5f, 300, false},
      {"ring beyond top", First<Boss2AimedRingRightPool>(), MoveBoss2AimedRingRight, 100, -20.5f, false},
      {"ring beyond right", First<Boss2AimedRingRightPool>(), MoveBoss2AimedRingRight, r + 0.5f, 300, false},
      {"stream left", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, -30, 300, true},
      {"stream beyond left", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, -30.5f, 300, false},
      {"stream right", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, r, 300, true},
      {"stream beyond right", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, r + 0.5f, 300, false},
      {"stream beyond top", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, 100, -30.5f, false},
      {"stream bottom", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, 100, 600, true},
      {"stream beyond bottom", First<Boss2AimedStream10Pool>(), MoveBoss2AimedStream10, 100, 600.5f, false},
      // The falling sets and spreads leave only at the bottom.
      {"arc far left", First<Boss2ArcVolley4Pool>(), MoveBoss2ArcVolley4, -1000, 300, true},
      {"arc far right", First<Boss2ArcVolley4Pool>(), MoveBoss2ArcVolley4, 2000, 300, true},
      {"arc far up", First<Boss2ArcVolley4Pool>(), MoveBoss2ArcVolley4, 100, -500, true},
      {"arc bottom", First<Boss2ArcVolley4Pool>(), MoveBoss2ArcVolley4, 100, 600, true},
      {"arc beyond bottom", First<Boss2ArcVolley4Pool>(), MoveBoss2ArcVolley4, 100, 600.5f, false},
      {"slant far left", First<Boss2SlantDrop1Pool>(), MoveBoss2SlantDrop1, -900, 599, true},
      {"block beyond bottom", First<Boss2HeavyDrop1Pool>(), MoveBoss2HeavyDrop1, 100, 600.5f, false},
      {"pair bottom", First<Boss5TwinDropOuterPool>(), MoveBoss5TwinDropOuter, 100, 600, true},
      {"spread far right", First<Boss2SmallSpread4Pool>(), MoveBoss2SmallSpread4, 900, 600, true},
      {"spread beyond bottom", First<Boss2SmallSpread4Pool>(), MoveBoss2SmallSpread4, 100, 600.5f, false},
  };
  // Again a zero frame time, so the bound is tested at the exact placed point.
  FrameSeconds = 0;
  PlayerAlive = 0;
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParkShots();
    c.shot.place(c.x, c.y);
    c.move();
    const Spot after = c.shot.read();
    // A kept shot must not have moved; a freed one must be at the parked place (-500, 2550).
    EXPECT_EQ(after.active, c.stays ? 1 : 0);
    // Every family parks what it frees; the streams too, so that no freed
    // shot stays drawn at the field's edge.
    EXPECT_EQ(after.x, c.stays ? c.x : -500);
    EXPECT_EQ(after.y, c.stays ? c.y : 2550);
  }
}

// flying counts the active slots of the case's pool.
struct BombCase {
  const char* name;
  void (*arm)();
  void (*move)();
  int (*flying)();
  bool clears;
};

TEST_F(LaterBossPatterns, TheBombClearsEveryTemplateButTheTriosAndTheStreams) {
  const BombCase cases[] = {
      {"fan", [] { Call(ScheduleBoss2AimedFan1, 40); }, MoveBoss2AimedFan1, ActiveIn<Boss2AimedFan1Pool>, true},
      {"ring", [] { Call(ScheduleBoss2AimedRingRight, 30); }, MoveBoss2AimedRingRight,
       ActiveIn<Boss2AimedRingRightPool>, true},
      {"stream", FireBoss2AimedStream7, MoveBoss2AimedStream7, ActiveIn<Boss2AimedStream7Pool>, false},
      {"heavy block", [] { Call(ScheduleBoss2HeavyDrop2, 10); }, MoveBoss2HeavyDrop2, ActiveIn<Boss2HeavyDrop2Pool>,
       true},
      {"slant block", [] { Call(ScheduleBoss2SlantDrop4, 10); }, MoveBoss2SlantDrop4, ActiveIn<Boss2SlantDrop4Pool>,
       true},
      {"twin", [] { Call(ScheduleBoss2TwinDropOuter, 10); }, MoveBoss2TwinDropOuter, ActiveIn<Boss2TwinDropOuterPool>,
       true},
      {"split", [] { Call(ScheduleBoss2SplitDrop, 10); }, MoveBoss2SplitDrop, ActiveIn<Boss2SplitDropPool>, true},
      {"trio", [] { Call(ScheduleBoss2TrioDropRight, 20); }, MoveBoss2TrioDropRight, ActiveIn<Boss2TrioDropRightPool>,
       false},
      {"arc", [] { Call(ScheduleBoss2ArcVolley5, 10); }, MoveBoss2ArcVolley5, ActiveIn<Boss2ArcVolley5Pool>, true},
      {"wide row", [] { Call(ScheduleBoss2WideArcVolleyLeft, 10); }, MoveBoss2WideArcVolleyLeft,
       ActiveIn<Boss2WideArcVolleyLeftPool>, true},
      {"spread", FireBoss2SmallSpread5, MoveBoss2SmallSpread5, ActiveIn<Boss2SmallSpread5Pool>, true},
      {"stage-5 ring", [] { Call(ScheduleBoss5AimedRing5, 30); }, MoveBoss5AimedRing5, ActiveIn<Boss5AimedRing5Pool>,
       true},
      {"stage-5 pair", [] { Call(ScheduleBoss5TwinDropInner, 10); }, MoveBoss5TwinDropInner,
       ActiveIn<Boss5TwinDropInnerPool>, true},
      {"stage-5 arc", [] { Call(ScheduleBoss5ArcVolley2, 30); }, MoveBoss5ArcVolley2, ActiveIn<Boss5ArcVolley2Pool>,
       true},
      {"stage-5 spread", FireBoss5SmallSpread4, MoveBoss5SmallSpread4, ActiveIn<Boss5SmallSpread4Pool>, true},
  };
  for (const BombCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParkShots();
    // The bomb is off while arming, so the count taken next is what the template itself armed.
    BombActive = 0;
    c.arm();
    const int armed = c.flying();
    // The case stops here if nothing was armed, since a count of zero after the move would then
    // prove nothing.
    ASSERT_GT(armed, 0);
    BombActive = 1;
    c.move();  // armed this frame, cleared by its first move
    // The stream and the trio keep every shot they armed under the bomb; the other templates drop
    // to zero on their first move.
    EXPECT_EQ(c.flying(), c.clears ? 0 : armed);
  }
}

// middle is the heading expected in slot 1.
struct AimCase {
  const char* name;
  float playerX, playerY;
  float middle;  // the heading of the fan's middle shot
};

// Fan 1 leaves (130, 130) and aims 10 px into the ship; each turn is added
// before the half-plane's pi.
TEST_F(LaterBossPatterns, FansAimInEveryQuadrantAndSpreadTwelveDegreesAboutTheAim) {
  // Each heading follows from the gun at (130, 130) and an aim 10 px past the ship. For example,
  // (120, 400) aims at (130, 410), straight below, giving pi/2. (0, 120) aims at (10, 130), level
  // and to the left, giving pi. (20, 220) aims at (30, 230), giving 3pi/4. On the gun the aim
  // point is the gun itself, and the heading comes out as 3pi/2.
  const AimCase cases[] = {
      {"straight below", 120, 400, 1.57079637f},  {"straight above", 120, 0, 4.71238898f},
      {"on the gun", 120, 120, 4.71238898f},      {"level to the left", 0, 120, 3.14159274f},
      {"down to the left", 20, 220, 2.35619450f}, {"down to the right", 220, 220, 0.78539819f},
  };
  // Twelve degrees in radians.
  constexpr float kTwelve = 0.20943951f;
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    ParkShots();
    PlayerX = c.playerX;
    PlayerY = c.playerY;
    // Thirty-nine calls arm nothing; the 40th arms the fan of three.
    Call(ScheduleBoss2AimedFan1, 39);
    EXPECT_EQ(ActiveIn<Boss2AimedFan1Pool>(), 0);
    ScheduleBoss2AimedFan1();
    EXPECT_EQ(ActiveIn<Boss2AimedFan1Pool>(), 3);
    EXPECT_FLOAT_EQ(Boss2AimedFan1Pool[1].heading, c.middle);
    EXPECT_NEAR(Boss2AimedFan1Pool[0].heading, c.middle - kTwelve, 1e-5);
    EXPECT_NEAR(Boss2AimedFan1Pool[2].heading, c.middle + kTwelve, 1e-5);
    // The outer shot starts at the gun, not offset along its heading.
    EXPECT_EQ(Boss2AimedFan1Pool[2].x, 130);
    EXPECT_EQ(Boss2AimedFan1Pool[2].y, 130);
    EXPECT_EQ(Boss2AimedFan1Pool[2].speed, 220);
  }
  // Eleven shots from the middle gun, straight down: 60 degrees either side.
  ParkShots();
  // The middle gun sits at x 230, so a ship at 220 puts the aim at 230, straight below. Eleven
  // shots 12 degrees apart then run from pi/2 - pi/3 (0.5236) to pi/2 + pi/3 (2.618).
  PlayerX = 220;
  PlayerY = 400;
  Call(ScheduleBoss2AimedFan5, 40);
  EXPECT_EQ(ActiveIn<Boss2AimedFan5Pool>(), 11);
  EXPECT_NEAR(Boss2AimedFan5Pool[0].heading, 0.52359878f, 1e-5);
  EXPECT_FLOAT_EQ(Boss2AimedFan5Pool[5].heading, 1.57079637f);
  EXPECT_NEAR(Boss2AimedFan5Pool[10].heading, 2.61799388f, 1e-5);
  EXPECT_EQ(Boss2AimedFan5Pool[10].x, 230);
}

// A ring shot turns by its own slot index, so the second ring's shot 0
// carries a whole extra turn; it flies the same way.
TEST_F(LaterBossPatterns, RingsCircleTheAimFromShotZero) {
  // 120 + 20 = 140 puts the aim straight below the gun, so slot 0 heads at pi/2.
  PlayerX = 120;  // straight below the left ring's gun at 140, aiming 20 px in
  PlayerY = 300;
  Call(ScheduleBoss2AimedRingLeft, 30);
  EXPECT_EQ(ActiveIn<Boss2AimedRingLeftPool>(), 12);
  EXPECT_EQ(Boss2AimedRingLeftPool[0].x, 140);
  EXPECT_EQ(Boss2AimedRingLeftPool[0].y, 130);
  EXPECT_EQ(Boss2AimedRingLeftPool[0].speed, 140);
  EXPECT_FLOAT_EQ(Boss2AimedRingLeftPool[0].heading, 1.57079637f);  // at the aim
  // Twelve shots, 30 degrees apart: slot 3 is a quarter turn on at pi, and slot 6 is a half turn
  // on at 3pi/2.
  EXPECT_NEAR(Boss2AimedRingLeftPool[3].heading, 3.14159274f, 1e-5);
  EXPECT_NEAR(Boss2AimedRingLeftPool[6].heading, 4.71238898f, 1e-5);  // straight away from it
  Call(ScheduleBoss2AimedRingLeft, 20);
  EXPECT_EQ(ActiveIn<Boss2AimedRingLeftPool>(), 24);
  // Twenty more calls arm the next twelve, and slot 12 heads at pi/2 + 12 × 30 degrees, i.e. pi/2
  // + 2pi.
  EXPECT_NEAR(Boss2AimedRingLeftPool[12].heading, 7.85398163f, 1e-5);

  // The stage-5 ring of thirty leaves 180 below the boss at 100 px/s.
  PlayerX = 200;
  PlayerY = 400;
  Call(ScheduleBoss5AimedRing5, 30);
  EXPECT_EQ(ActiveIn<Boss5AimedRing5Pool>(), 30);
  EXPECT_EQ(Boss5AimedRing5Pool[29].x, 220);
  EXPECT_EQ(Boss5AimedRing5Pool[29].y, 180);
  EXPECT_EQ(Boss5AimedRing5Pool[29].speed, 100);
  // Thirty shots, 12 degrees apart, so slot 15 is 180 degrees from the aim: pi/2 + pi.
  EXPECT_NEAR(Boss5AimedRing5Pool[15].heading, 4.71238898f, 1e-5);
  MoveBoss5AimedRing5();
  // At speed 100 one move carries slot 0 10 px down and slot 15 10 px up.
  EXPECT_NEAR(Boss5AimedRing5Pool[0].y, 190, 1e-3);
  EXPECT_NEAR(Boss5AimedRing5Pool[15].y, 170, 1e-3);
}

// Each gun throws six lines 18 degrees apart about the aim 15 px into the
// ship: the left gun's from -36 to +54 degrees, the right gun's from -54 to
// +36.
TEST_F(LaterBossPatterns, StreamsFanOutFromTheirGunsInEighteenDegreeSteps) {
  // For each gun, the six fire functions, their pools, the x the lines start from, and each line's
  // heading.
  struct Gun {
    const char* name;
    float playerX;
    void (*fire[6])();
    const AimedShotRecord* pools[6];
    float x;
    float headings[6];
  } guns[] = {
      {"left",
       100,
       {FireBoss2AimedStream1, FireBoss2AimedStream2, FireBoss2AimedStream3, FireBoss2AimedStream4,
        FireBoss2AimedStream5, FireBoss2AimedStream6},
       {Boss2AimedStream1Pool, Boss2AimedStream2Pool, Boss2AimedStream3Pool, Boss2AimedStream4Pool,
        Boss2AimedStream5Pool, Boss2AimedStream6Pool},
       115,
       {2.51327412f, 2.19911486f, 1.88495559f, 1.57079637f, 1.25663706f, 0.94247780f}},
      {"right",
       340,
       {FireBoss2AimedStream7, FireBoss2AimedStream8, FireBoss2AimedStream9, FireBoss2AimedStream10,
        FireBoss2AimedStream11, FireBoss2AimedStream12},
       {Boss2AimedStream7Pool, Boss2AimedStream8Pool, Boss2AimedStream9Pool, Boss2AimedStream10Pool,
        Boss2AimedStream11Pool, Boss2AimedStream12Pool},
       355,
       {0.62831853f, 0.94247780f, 1.25663706f, 1.57079637f, 1.88495559f, 2.19911486f}},
  };
  // A line is five shots from one point at rising speeds, so they string out along one heading;
  // slot 0 is the slowest.
  const float speeds[] = {170, 200, 230, 250, 270};
  for (const Gun& g : guns) {
    SCOPED_TRACE(g.name);
    ParkShots();
    PlayerX = g.playerX;
    PlayerY = 400;
    for (int f = 0; f < 6; ++f) {
      g.fire[f]();
      for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(g.pools[f][k].active, 1);
        EXPECT_EQ(g.pools[f][k].x, g.x);
        EXPECT_EQ(g.pools[f][k].y, 100);
        EXPECT_EQ(g.pools[f][k].speed, speeds[k]);
        // The fourth line (index 3) points at the aim, pi/2 for both ships here. The left gun's
        // headings fall by 0.314 rad per line and the right gun's rise by the same.
        EXPECT_NEAR(g.pools[f][k].heading, g.headings[f], 1e-5) << f;
      }
    }
  }
}

TEST_F(LaterBossPatterns, ALineLivesUntilItsSlowestShotLeavesThenParksWhole) {
  FireBoss2AimedStream4();
  FrameSeconds = 0;
  BombActive = 1;  // ignored
  // With a zero frame time nothing moves: slot 0 sits on the bottom bound and slot 4 well past it.
  Boss2AimedStream4Pool[0].y = 600;
  Boss2AimedStream4Pool[4].y = 700;  // gone past the edge, flying on unseen
  MoveBoss2AimedStream4();
  // The slowest shot is still on the bound, so all five stay active, the one at 700 included.
  EXPECT_EQ(ActiveIn<Boss2AimedStream4Pool>(), 5);
  // Firing while the line lives writes nothing; slot 4 is still at 700.
  FireBoss2AimedStream4();  // the line still blocks its family
  EXPECT_EQ(Boss2AimedStream4Pool[4].y, 700);
  Boss2AimedStream4Pool[0].y = 600.5f;
  // Once slot 0 is half a pixel past the bound, all five slots are freed and parked together.
  MoveBoss2AimedStream4();
  for (const AimedShotRecord& shot : Boss2AimedStream4Pool) {
    EXPECT_EQ(shot.active, 0);
    EXPECT_EQ(shot.x, -500);
    EXPECT_EQ(shot.y, 2550);
  }
  // The pool is free again, so a new line starts at the gun's y of 100.
  FireBoss2AimedStream4();
  EXPECT_EQ(Boss2AimedStream4Pool[4].y, 100);  // a new line
}

// What the families draw, from the draw log: every slot, in slot order (the
// right trio last to first), with the cell of its place or frame.
class LaterBossShotDraws : public BossPicturesTest {
 protected:
  void SetUp() override {
    BossPicturesTest::SetUp();
    // The sizes fix the cell layout read back below; VAL1, for example, is 256 px wide, room for
    // sixteen 16 px cells.
    LoadPictures({{"IMAGE/VAL405.BMP", {280, 40}},
                  {"IMAGE/VAL402.BMP", {200, 40}},
                  {"IMAGE/VAL40L2.BMP", {39, 39}},
                  {"IMAGE/VAL20241.BMP", {480, 20}},
                  {"IMAGE/VAL1.BMP", {256, 16}},
                  {"IMAGE/VAL12.BMP", {16, 16}},
                  {"IMAGE/VALARM73.BMP", {60, 120}},
                  {"IMAGE/VALL302.BMP", {30, 30}}});
    // Bosses at the origin, so the shots' places are their families' offsets.
    Boss2State.x = Boss2State.y = 0;
    Boss5State.x = Boss5State.y = 0;
    FrameSeconds = 0.1f;
    PlayerX = 200;
    PlayerY = 500;
  }
  // (source left, destination x) of each blit drawn since the log went on.
  static std::vector<std::pair<int, int>> Cells(int handle) {
    std::vector<std::pair<int, int>> cells;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      if (e.kind == plat::headless::LogKind::kBlit && ObjectOf(e.from) == handle) cells.push_back({e.rect.left, e.x});
    return cells;
  }
  // Leaves the log on so that Cells can read it afterwards; the caller switches it off.
  static void Draw(void (*draw)()) {
    plat::headless::SetDrawLog(true);
    draw();
  }
};

struct CellsCase {
  const char* name;
  void (*arm)();
  void (*draw)();
  int picture;
  // Each entry pairs a source cell with a place relative to the field, e.g. the split pair's cells
  // 80 and 160 at 150 and 310.
  std::vector<std::pair<int, int>> cells;  // (source left, destination x - FieldLeft)
};

// The bosses are set at FieldLeft below, so subtracting FieldLeft from each destination gives the
// same offsets as in the pattern tests.
TEST_F(LaterBossShotDraws, EachFamilyShowsTheCellsOfItsPlaces) {
  // clang-format off
  const CellsCase cases[] = {
      {"Boss2TrioDropRight", Repeated<ScheduleBoss2TrioDropRight, 20>, DrawBoss2TrioDropRight, ImgVal405,
       {{0, 350}, {40, 350}, {80, 350}}},
      {"Boss2TrioDropLeft", Repeated<ScheduleBoss2TrioDropLeft, 20>, DrawBoss2TrioDropLeft, ImgVal405,
       {{160, 110}, {200, 110}, {240, 110}}},
      {"Boss2SplitDrop", Repeated<ScheduleBoss2SplitDrop, 10>, DrawBoss2SplitDrop, ImgVal405,
       {{80, 150}, {160, 310}}},
      {"Boss5TwinDropInner", Repeated<ScheduleBoss5TwinDropInner, 10>, DrawBoss5TwinDropInner, ImgVal405,
       {{120, 113}, {120, 307}}},
      {"Boss2ArcVolley3", Repeated<ScheduleBoss2ArcVolley3, 80>, DrawBoss2ArcVolley3, ImgVal402,
       {{0, 260}, {40, 260}, {80, 260}, {120, 260}, {160, 260}}},
      {"Boss2HeavyDrop2", Repeated<ScheduleBoss2HeavyDrop2, 10>, DrawBoss2HeavyDrop2, ImgValarm73,
       {{0, 30}}},
      // the whole line of five starts at the right gun
      {"Boss2AimedStream10", FireBoss2AimedStream10, DrawBoss2AimedStream10, ImgVall302,
       {{0, 355}, {0, 355}, {0, 355}, {0, 355}, {0, 355}}},
      {"Boss2AimedFan2", Repeated<ScheduleBoss2AimedFan2, 40>, DrawBoss2AimedFan2, ImgVal40l2,
       {{0, 330}, {0, 330}, {0, 330}}},
  };
  // clang-format on
  Boss2State.x = Boss5State.x = FieldLeft;
  for (const CellsCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.arm();
    Draw(c.draw);
    std::vector<std::pair<int, int>> seen = Cells(c.picture);
    // Strips the field's origin so that one table serves both builds.
    for (auto& cell : seen) cell.second -= FieldLeft;
    // Order counts: the right trio lists cells 0, 40, 80 in its drawing order, while the left trio
    // uses 160, 200, 240.
    EXPECT_EQ(seen, c.cells);
    plat::headless::SetDrawLog(false);
  }
}

// Animated shots step every slot's frame on every draw, free slots too, so
// each keeps the phase its reset gave it; still ones leave it alone.
TEST_F(LaterBossShotDraws, AnimatedFamiliesStepEverySlotAndStillOnesNone) {
  // These slots are never armed, so the changes below come from the draws alone.
  Boss2AimedRingLeftPool[71].frame = 23;
  Boss2ArcVolley1Pool[3].frame = 5;
  Boss2SmallSpread9Pool[3].frame = 15;
  Boss5ArcVolley4Pool[2].frame = 4;
  Boss5SmallSpread4Pool[1].frame = 6;
  DrawBoss2AimedRingLeft();
  DrawBoss2ArcVolley1();
  DrawBoss2SmallSpread9();
  DrawBoss5ArcVolley4();
  DrawBoss5SmallSpread4();
  // 23 steps to 24, which wraps to 0 on a 24-cell cycle; likewise 15 wraps to 0 on the spread's 16
  // cells, while the arc's 5 simply becomes 6.
  EXPECT_EQ(Boss2AimedRingLeftPool[71].frame, 0);  // 24 cells
  EXPECT_EQ(Boss2ArcVolley1Pool[3].frame, 6);
  EXPECT_EQ(Boss2SmallSpread9Pool[3].frame, 0);  // 16 cells
  // The stage-5 arc and spread frames are left as set: these families draw without stepping.
  EXPECT_EQ(Boss5ArcVolley4Pool[2].frame, 4);
  EXPECT_EQ(Boss5SmallSpread4Pool[1].frame, 6);

  FireBoss2SmallSpread1();
  Boss2SmallSpread1Pool[0].frame = 7;
  Draw(DrawBoss2SmallSpread1);
  // Frame 7 selects source left 7 × 16 = 112, so the blit uses the frame as it was before the draw
  // steps it.
  EXPECT_EQ(Cells(ImgVal1)[0], std::make_pair(7 * 16, 242));
}

}  // namespace
