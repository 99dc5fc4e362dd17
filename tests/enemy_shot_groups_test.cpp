// Every shot group of the enemy kinds, through its named operations: the bomb
// clears exactly the groups that the bomb table lists, and owners are read
// only for their position.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "enemies/kind_info.h"
#include "enemies/shots/shot_reset_rows.h"
#include "tests/enemy_shot_fixture.h"

namespace {

using namespace shottest;

constexpr bool kClears = true, kKeeps = false;

struct GroupCase {
  const char* name;
  void (*arm)();  // Fire, or Schedule up to the first key
  void (*move)();
  int (*active)();
  bool clearsOnBomb;
  ShotPoolRow reset;  // what the group's row tells the stage reset
};

const GroupCase kGroups[] = {
    {"JetDropperWhip1", FireJetDropperWhip1, MoveJetDropperWhip1, ActiveIn<JetDropperWhip1Pool>, kKeeps,
     ResetRow(kJetDropperWhip1)},
    {"JetDropperWhip2", FireJetDropperWhip2, MoveJetDropperWhip2, ActiveIn<JetDropperWhip2Pool>, kKeeps,
     ResetRow(kJetDropperWhip2)},
    {"JetDropperShotColumn1", FireJetDropperShotColumn1, MoveJetDropperShotColumn1, ActiveIn<JetDropperShotColumn1Pool>,
     kClears, ResetRow(kJetDropperShotColumn1)},
    {"LaneDiverLeftAimedShot1", FireLaneDiverLeftAimedShot1, MoveLaneDiverLeftAimedShot1,
     ActiveIn<LaneDiverLeftAimedShot1Pool>, kClears, ResetRow(kLaneDiverLeftAimedShot1)},
    {"LaneDiverRightAimedShot1", FireLaneDiverRightAimedShot1, MoveLaneDiverRightAimedShot1,
     ActiveIn<LaneDiverRightAimedShot1Pool>, kClears, ResetRow(kLaneDiverRightAimedShot1)},
    {"TrackerAAimedShot1", FireTrackerAAimedShot1, MoveTrackerAAimedShot1, ActiveIn<TrackerAAimedShot1Pool>, kClears,
     ResetRow(kTrackerAAimedShot1)},
    {"TrackerBAimedShot1", FireTrackerBAimedShot1, MoveTrackerBAimedShot1, ActiveIn<TrackerBAimedShot1Pool>, kClears,
     ResetRow(kTrackerBAimedShot1)},
    {"SlowDropperAimedShot1", FireSlowDropperAimedShot1, MoveSlowDropperAimedShot1, ActiveIn<SlowDropperAimedShot1Pool>,
     kClears, ResetRow(kSlowDropperAimedShot1)},
    {"JetCarrierShotColumn1", FireJetCarrierShotColumn1, MoveJetCarrierShotColumn1, ActiveIn<JetCarrierShotColumn1Pool>,
     kClears, ResetRow(kJetCarrierShotColumn1)},
    {"JetCarrierDropShot1", FireJetCarrierDropShot1, MoveJetCarrierDropShot1, ActiveIn<JetCarrierDropShot1Pool>,
     kClears, ResetRow(kJetCarrierDropShot1)},
    {"JetCarrierDropShot2", FireJetCarrierDropShot2, MoveJetCarrierDropShot2, ActiveIn<JetCarrierDropShot2Pool>,
     kClears, ResetRow(kJetCarrierDropShot2)},
    {"JetCarrierDropShot3", FireJetCarrierDropShot3, MoveJetCarrierDropShot3, ActiveIn<JetCarrierDropShot3Pool>,
     kClears, ResetRow(kJetCarrierDropShot3)},
    {"CrosserLeftAimedStream1", FireCrosserLeftAimedStream1, MoveCrosserLeftAimedStream1,
     ActiveIn<CrosserLeftAimedStream1Pool>, kClears, ResetRow(kCrosserLeftAimedStream1)},
    {"CrosserLeftAimedStream2", FireCrosserLeftAimedStream2, MoveCrosserLeftAimedStream2,
     ActiveIn<CrosserLeftAimedStream2Pool>, kClears, ResetRow(kCrosserLeftAimedStream2)},
    {"CrosserLeftAimedStream3", FireCrosserLeftAimedStream3, MoveCrosserLeftAimedStream3,
     ActiveIn<CrosserLeftAimedStream3Pool>, kClears, ResetRow(kCrosserLeftAimedStream3)},
    {"CrosserLeftDropShot1", FireCrosserLeftDropShot1, MoveCrosserLeftDropShot1, ActiveIn<CrosserLeftDropShot1Pool>,
     kClears, ResetRow(kCrosserLeftDropShot1)},
    {"CrosserLeftDropShot2", FireCrosserLeftDropShot2, MoveCrosserLeftDropShot2, ActiveIn<CrosserLeftDropShot2Pool>,
     kClears, ResetRow(kCrosserLeftDropShot2)},
    {"CrosserLeftDropShot3", FireCrosserLeftDropShot3, MoveCrosserLeftDropShot3, ActiveIn<CrosserLeftDropShot3Pool>,
     kClears, ResetRow(kCrosserLeftDropShot3)},
    {"CrosserLeftAimedFan1", Times<ScheduleCrosserLeftAimedFan1, 40>, MoveCrosserLeftAimedFan1,
     ActiveIn<CrosserLeftAimedFan1Pool>, kClears, ResetRow(kCrosserLeftAimedFan1)},
    {"CrosserRightAimedStream1", FireCrosserRightAimedStream1, MoveCrosserRightAimedStream1,
     ActiveIn<CrosserRightAimedStream1Pool>, kClears, ResetRow(kCrosserRightAimedStream1)},
    {"CrosserRightAimedStream2", FireCrosserRightAimedStream2, MoveCrosserRightAimedStream2,
     ActiveIn<CrosserRightAimedStream2Pool>, kClears, ResetRow(kCrosserRightAimedStream2)},
    {"CrosserRightAimedStream3", FireCrosserRightAimedStream3, MoveCrosserRightAimedStream3,
     ActiveIn<CrosserRightAimedStream3Pool>, kClears, ResetRow(kCrosserRightAimedStream3)},
    {"CrosserRightDropShot1", FireCrosserRightDropShot1, MoveCrosserRightDropShot1, ActiveIn<CrosserRightDropShot1Pool>,
     kClears, ResetRow(kCrosserRightDropShot1)},
    {"CrosserRightDropShot2", FireCrosserRightDropShot2, MoveCrosserRightDropShot2, ActiveIn<CrosserRightDropShot2Pool>,
     kClears, ResetRow(kCrosserRightDropShot2)},
    {"CrosserRightDropShot3", FireCrosserRightDropShot3, MoveCrosserRightDropShot3, ActiveIn<CrosserRightDropShot3Pool>,
     kClears, ResetRow(kCrosserRightDropShot3)},
    {"CrosserRightAimedFan1", Times<ScheduleCrosserRightAimedFan1, 40>, MoveCrosserRightAimedFan1,
     ActiveIn<CrosserRightAimedFan1Pool>, kClears, ResetRow(kCrosserRightAimedFan1)},
    {"JetBomberDropShot1", FireJetBomberDropShot1, MoveJetBomberDropShot1, ActiveIn<JetBomberDropShot1Pool>, kClears,
     ResetRow(kJetBomberDropShot1)},
    {"JetBomberDropShot2", FireJetBomberDropShot2, MoveJetBomberDropShot2, ActiveIn<JetBomberDropShot2Pool>, kClears,
     ResetRow(kJetBomberDropShot2)},
    {"JetBomberDropShot3", FireJetBomberDropShot3, MoveJetBomberDropShot3, ActiveIn<JetBomberDropShot3Pool>, kClears,
     ResetRow(kJetBomberDropShot3)},
    {"JetBomberDropShot4", FireJetBomberDropShot4, MoveJetBomberDropShot4, ActiveIn<JetBomberDropShot4Pool>, kClears,
     ResetRow(kJetBomberDropShot4)},
    {"JetBomberDropShot5", FireJetBomberDropShot5, MoveJetBomberDropShot5, ActiveIn<JetBomberDropShot5Pool>, kClears,
     ResetRow(kJetBomberDropShot5)},
    {"JetBomberShotColumn1", FireJetBomberShotColumn1, MoveJetBomberShotColumn1, ActiveIn<JetBomberShotColumn1Pool>,
     kClears, ResetRow(kJetBomberShotColumn1)},
    {"JetBomberShotColumn2", FireJetBomberShotColumn2, MoveJetBomberShotColumn2, ActiveIn<JetBomberShotColumn2Pool>,
     kClears, ResetRow(kJetBomberShotColumn2)},
    {"JetBomberShotColumn3", FireJetBomberShotColumn3, MoveJetBomberShotColumn3, ActiveIn<JetBomberShotColumn3Pool>,
     kClears, ResetRow(kJetBomberShotColumn3)},
    {"JetBomberShotColumn4", FireJetBomberShotColumn4, MoveJetBomberShotColumn4, ActiveIn<JetBomberShotColumn4Pool>,
     kClears, ResetRow(kJetBomberShotColumn4)},
    {"JetBomberShotColumn5", FireJetBomberShotColumn5, MoveJetBomberShotColumn5, ActiveIn<JetBomberShotColumn5Pool>,
     kClears, ResetRow(kJetBomberShotColumn5)},
    {"SweeperLeftAimedShot1", FireSweeperLeftAimedShot1, MoveSweeperLeftAimedShot1, ActiveIn<SweeperLeftAimedShot1Pool>,
     kClears, ResetRow(kSweeperLeftAimedShot1)},
    {"SweeperLeftAimedStream1", FireSweeperLeftAimedStream1, MoveSweeperLeftAimedStream1,
     ActiveIn<SweeperLeftAimedStream1Pool>, kClears, ResetRow(kSweeperLeftAimedStream1)},
    {"SweeperLeftAimedStream2", FireSweeperLeftAimedStream2, MoveSweeperLeftAimedStream2,
     ActiveIn<SweeperLeftAimedStream2Pool>, kClears, ResetRow(kSweeperLeftAimedStream2)},
    {"SweeperLeftDropShot1", FireSweeperLeftDropShot1, MoveSweeperLeftDropShot1, ActiveIn<SweeperLeftDropShot1Pool>,
     kClears, ResetRow(kSweeperLeftDropShot1)},
    {"SweeperLeftDropShot2", FireSweeperLeftDropShot2, MoveSweeperLeftDropShot2, ActiveIn<SweeperLeftDropShot2Pool>,
     kClears, ResetRow(kSweeperLeftDropShot2)},
    {"SweeperLeftDropShot3", FireSweeperLeftDropShot3, MoveSweeperLeftDropShot3, ActiveIn<SweeperLeftDropShot3Pool>,
     kClears, ResetRow(kSweeperLeftDropShot3)},
    {"SweeperRightAimedShot1", FireSweeperRightAimedShot1, MoveSweeperRightAimedShot1,
     ActiveIn<SweeperRightAimedShot1Pool>, kClears, ResetRow(kSweeperRightAimedShot1)},
    {"SweeperRightAimedStream1", FireSweeperRightAimedStream1, MoveSweeperRightAimedStream1,
     ActiveIn<SweeperRightAimedStream1Pool>, kClears, ResetRow(kSweeperRightAimedStream1)},
    {"SweeperRightAimedStream2", FireSweeperRightAimedStream2, MoveSweeperRightAimedStream2,
     ActiveIn<SweeperRightAimedStream2Pool>, kClears, ResetRow(kSweeperRightAimedStream2)},
    {"SweeperRightDropShot1", FireSweeperRightDropShot1, MoveSweeperRightDropShot1, ActiveIn<SweeperRightDropShot1Pool>,
     kClears, ResetRow(kSweeperRightDropShot1)},
    {"SweeperRightDropShot2", FireSweeperRightDropShot2, MoveSweeperRightDropShot2, ActiveIn<SweeperRightDropShot2Pool>,
     kClears, ResetRow(kSweeperRightDropShot2)},
    {"SweeperRightDropShot3", FireSweeperRightDropShot3, MoveSweeperRightDropShot3, ActiveIn<SweeperRightDropShot3Pool>,
     kClears, ResetRow(kSweeperRightDropShot3)},
    {"GunshipLeftAimedFan1", Times<ScheduleGunshipLeftAimedFan1, 40>, MoveGunshipLeftAimedFan1,
     ActiveIn<GunshipLeftAimedFan1Pool>, kClears, ResetRow(kGunshipLeftAimedFan1)},
    {"GunshipLeftAimedFan2", Times<ScheduleGunshipLeftAimedFan2, 20>, MoveGunshipLeftAimedFan2,
     ActiveIn<GunshipLeftAimedFan2Pool>, kClears, ResetRow(kGunshipLeftAimedFan2)},
    {"GunshipLeftAimedFan3", Times<ScheduleGunshipLeftAimedFan3, 20>, MoveGunshipLeftAimedFan3,
     ActiveIn<GunshipLeftAimedFan3Pool>, kClears, ResetRow(kGunshipLeftAimedFan3)},
    {"GunshipLeftDropShot1", FireGunshipLeftDropShot1, MoveGunshipLeftDropShot1, ActiveIn<GunshipLeftDropShot1Pool>,
     kKeeps, ResetRow(kGunshipLeftDropShot1)},
    {"GunshipLeftDropShot2", FireGunshipLeftDropShot2, MoveGunshipLeftDropShot2, ActiveIn<GunshipLeftDropShot2Pool>,
     kKeeps, ResetRow(kGunshipLeftDropShot2)},
    {"GunshipLeftDropShot3", FireGunshipLeftDropShot3, MoveGunshipLeftDropShot3, ActiveIn<GunshipLeftDropShot3Pool>,
     kKeeps, ResetRow(kGunshipLeftDropShot3)},
    {"GunshipLeftDropShot4", FireGunshipLeftDropShot4, MoveGunshipLeftDropShot4, ActiveIn<GunshipLeftDropShot4Pool>,
     kKeeps, ResetRow(kGunshipLeftDropShot4)},
    {"GunshipLeftDropShot5", FireGunshipLeftDropShot5, MoveGunshipLeftDropShot5, ActiveIn<GunshipLeftDropShot5Pool>,
     kKeeps, ResetRow(kGunshipLeftDropShot5)},
    {"GunshipRightAimedFan1", Times<ScheduleGunshipRightAimedFan1, 40>, MoveGunshipRightAimedFan1,
     ActiveIn<GunshipRightAimedFan1Pool>, kClears, ResetRow(kGunshipRightAimedFan1)},
    {"GunshipRightAimedFan2", Times<ScheduleGunshipRightAimedFan2, 20>, MoveGunshipRightAimedFan2,
     ActiveIn<GunshipRightAimedFan2Pool>, kClears, ResetRow(kGunshipRightAimedFan2)},
    {"GunshipRightAimedFan3", Times<ScheduleGunshipRightAimedFan3, 20>, MoveGunshipRightAimedFan3,
     ActiveIn<GunshipRightAimedFan3Pool>, kClears, ResetRow(kGunshipRightAimedFan3)},
    {"GunshipRightDropShot1", FireGunshipRightDropShot1, MoveGunshipRightDropShot1, ActiveIn<GunshipRightDropShot1Pool>,
     kKeeps, ResetRow(kGunshipRightDropShot1)},
    {"GunshipRightDropShot2", FireGunshipRightDropShot2, MoveGunshipRightDropShot2, ActiveIn<GunshipRightDropShot2Pool>,
     kKeeps, ResetRow(kGunshipRightDropShot2)},
    {"GunshipRightDropShot3", FireGunshipRightDropShot3, MoveGunshipRightDropShot3, ActiveIn<GunshipRightDropShot3Pool>,
     kKeeps, ResetRow(kGunshipRightDropShot3)},
    {"GunshipRightDropShot4", FireGunshipRightDropShot4, MoveGunshipRightDropShot4, ActiveIn<GunshipRightDropShot4Pool>,
     kKeeps, ResetRow(kGunshipRightDropShot4)},
    {"GunshipRightDropShot5", FireGunshipRightDropShot5, MoveGunshipRightDropShot5, ActiveIn<GunshipRightDropShot5Pool>,
     kKeeps, ResetRow(kGunshipRightDropShot5)},
    {"CornerDiverLeftShotColumn1", FireCornerDiverLeftShotColumn1, MoveCornerDiverLeftShotColumn1,
     ActiveIn<CornerDiverLeftShotColumn1Pool>, kClears, ResetRow(kCornerDiverLeftShotColumn1)},
    {"CornerDiverLeftDropShot1", FireCornerDiverLeftDropShot1, MoveCornerDiverLeftDropShot1,
     ActiveIn<CornerDiverLeftDropShot1Pool>, kKeeps, ResetRow(kCornerDiverLeftDropShot1)},
    {"CornerDiverLeftDropShot2", FireCornerDiverLeftDropShot2, MoveCornerDiverLeftDropShot2,
     ActiveIn<CornerDiverLeftDropShot2Pool>, kKeeps, ResetRow(kCornerDiverLeftDropShot2)},
    {"CornerDiverLeftDropShot3", FireCornerDiverLeftDropShot3, MoveCornerDiverLeftDropShot3,
     ActiveIn<CornerDiverLeftDropShot3Pool>, kKeeps, ResetRow(kCornerDiverLeftDropShot3)},
    {"CornerDiverLeftDropShot4", FireCornerDiverLeftDropShot4, MoveCornerDiverLeftDropShot4,
     ActiveIn<CornerDiverLeftDropShot4Pool>, kKeeps, ResetRow(kCornerDiverLeftDropShot4)},
    {"CornerDiverLeftDropShot5", FireCornerDiverLeftDropShot5, MoveCornerDiverLeftDropShot5,
     ActiveIn<CornerDiverLeftDropShot5Pool>, kKeeps, ResetRow(kCornerDiverLeftDropShot5)},
    {"SideDiverLeftShotColumn1", FireSideDiverLeftShotColumn1, MoveSideDiverLeftShotColumn1,
     ActiveIn<SideDiverLeftShotColumn1Pool>, kClears, ResetRow(kSideDiverLeftShotColumn1)},
    {"SideDiverLeftDropShot1", FireSideDiverLeftDropShot1, MoveSideDiverLeftDropShot1,
     ActiveIn<SideDiverLeftDropShot1Pool>, kKeeps, ResetRow(kSideDiverLeftDropShot1)},
    {"SideDiverLeftDropShot2", FireSideDiverLeftDropShot2, MoveSideDiverLeftDropShot2,
     ActiveIn<SideDiverLeftDropShot2Pool>, kKeeps, ResetRow(kSideDiverLeftDropShot2)},
    {"SideDiverLeftDropShot3", FireSideDiverLeftDropShot3, MoveSideDiverLeftDropShot3,
     ActiveIn<SideDiverLeftDropShot3Pool>, kKeeps, ResetRow(kSideDiverLeftDropShot3)},
    {"SideDiverLeftDropShot4", FireSideDiverLeftDropShot4, MoveSideDiverLeftDropShot4,
     ActiveIn<SideDiverLeftDropShot4Pool>, kKeeps, ResetRow(kSideDiverLeftDropShot4)},
    {"SideDiverLeftDropShot5", FireSideDiverLeftDropShot5, MoveSideDiverLeftDropShot5,
     ActiveIn<SideDiverLeftDropShot5Pool>, kKeeps, ResetRow(kSideDiverLeftDropShot5)},
    {"DiagonalSquadronLeftDropShot1", FireDiagonalSquadronLeftDropShot1, MoveDiagonalSquadronLeftDropShot1,
     ActiveIn<DiagonalSquadronLeftDropShot1Pool>, kKeeps, ResetRow(kDiagonalSquadronLeftDropShot1)},
    {"DiagonalSquadronLeftDropShot2", FireDiagonalSquadronLeftDropShot2, MoveDiagonalSquadronLeftDropShot2,
     ActiveIn<DiagonalSquadronLeftDropShot2Pool>, kKeeps, ResetRow(kDiagonalSquadronLeftDropShot2)},
    {"DiagonalSquadronLeftDropShot3", FireDiagonalSquadronLeftDropShot3, MoveDiagonalSquadronLeftDropShot3,
     ActiveIn<DiagonalSquadronLeftDropShot3Pool>, kKeeps, ResetRow(kDiagonalSquadronLeftDropShot3)},
    {"DiagonalSquadronLeftDropShot4", FireDiagonalSquadronLeftDropShot4, MoveDiagonalSquadronLeftDropShot4,
     ActiveIn<DiagonalSquadronLeftDropShot4Pool>, kKeeps, ResetRow(kDiagonalSquadronLeftDropShot4)},
    {"DiagonalSquadronLeftDropShot5", FireDiagonalSquadronLeftDropShot5, MoveDiagonalSquadronLeftDropShot5,
     ActiveIn<DiagonalSquadronLeftDropShot5Pool>, kKeeps, ResetRow(kDiagonalSquadronLeftDropShot5)},
    {"CornerDiverRightShotColumn1", FireCornerDiverRightShotColumn1, MoveCornerDiverRightShotColumn1,
     ActiveIn<CornerDiverRightShotColumn1Pool>, kClears, ResetRow(kCornerDiverRightShotColumn1)},
    {"CornerDiverRightDropShot1", FireCornerDiverRightDropShot1, MoveCornerDiverRightDropShot1,
     ActiveIn<CornerDiverRightDropShot1Pool>, kKeeps, ResetRow(kCornerDiverRightDropShot1)},
    {"CornerDiverRightDropShot2", FireCornerDiverRightDropShot2, MoveCornerDiverRightDropShot2,
     ActiveIn<CornerDiverRightDropShot2Pool>, kKeeps, ResetRow(kCornerDiverRightDropShot2)},
    {"CornerDiverRightDropShot3", FireCornerDiverRightDropShot3, MoveCornerDiverRightDropShot3,
     ActiveIn<CornerDiverRightDropShot3Pool>, kKeeps, ResetRow(kCornerDiverRightDropShot3)},
    {"CornerDiverRightDropShot4", FireCornerDiverRightDropShot4, MoveCornerDiverRightDropShot4,
     ActiveIn<CornerDiverRightDropShot4Pool>, kKeeps, ResetRow(kCornerDiverRightDropShot4)},
    {"CornerDiverRightDropShot5", FireCornerDiverRightDropShot5, MoveCornerDiverRightDropShot5,
     ActiveIn<CornerDiverRightDropShot5Pool>, kKeeps, ResetRow(kCornerDiverRightDropShot5)},
    {"SideDiverRightShotColumn1", FireSideDiverRightShotColumn1, MoveSideDiverRightShotColumn1,
     ActiveIn<SideDiverRightShotColumn1Pool>, kClears, ResetRow(kSideDiverRightShotColumn1)},
    {"SideDiverRightDropShot1", FireSideDiverRightDropShot1, MoveSideDiverRightDropShot1,
     ActiveIn<SideDiverRightDropShot1Pool>, kKeeps, ResetRow(kSideDiverRightDropShot1)},
    {"SideDiverRightDropShot2", FireSideDiverRightDropShot2, MoveSideDiverRightDropShot2,
     ActiveIn<SideDiverRightDropShot2Pool>, kKeeps, ResetRow(kSideDiverRightDropShot2)},
    {"SideDiverRightDropShot3", FireSideDiverRightDropShot3, MoveSideDiverRightDropShot3,
     ActiveIn<SideDiverRightDropShot3Pool>, kKeeps, ResetRow(kSideDiverRightDropShot3)},
    {"SideDiverRightDropShot4", FireSideDiverRightDropShot4, MoveSideDiverRightDropShot4,
     ActiveIn<SideDiverRightDropShot4Pool>, kKeeps, ResetRow(kSideDiverRightDropShot4)},
    {"SideDiverRightDropShot5", FireSideDiverRightDropShot5, MoveSideDiverRightDropShot5,
     ActiveIn<SideDiverRightDropShot5Pool>, kKeeps, ResetRow(kSideDiverRightDropShot5)},
    {"DiagonalSquadronRightDropShot1", FireDiagonalSquadronRightDropShot1, MoveDiagonalSquadronRightDropShot1,
     ActiveIn<DiagonalSquadronRightDropShot1Pool>, kKeeps, ResetRow(kDiagonalSquadronRightDropShot1)},
    {"DiagonalSquadronRightDropShot2", FireDiagonalSquadronRightDropShot2, MoveDiagonalSquadronRightDropShot2,
     ActiveIn<DiagonalSquadronRightDropShot2Pool>, kKeeps, ResetRow(kDiagonalSquadronRightDropShot2)},
    {"DiagonalSquadronRightDropShot3", FireDiagonalSquadronRightDropShot3, MoveDiagonalSquadronRightDropShot3,
     ActiveIn<DiagonalSquadronRightDropShot3Pool>, kKeeps, ResetRow(kDiagonalSquadronRightDropShot3)},
    {"DiagonalSquadronRightDropShot4", FireDiagonalSquadronRightDropShot4, MoveDiagonalSquadronRightDropShot4,
     ActiveIn<DiagonalSquadronRightDropShot4Pool>, kKeeps, ResetRow(kDiagonalSquadronRightDropShot4)},
    {"DiagonalSquadronRightDropShot5", FireDiagonalSquadronRightDropShot5, MoveDiagonalSquadronRightDropShot5,
     ActiveIn<DiagonalSquadronRightDropShot5Pool>, kKeeps, ResetRow(kDiagonalSquadronRightDropShot5)},
};

class EnemyShotGroupsTest : public EnemyShotTest {};

TEST_F(EnemyShotGroupsTest, TheTableHoldsEveryGroupOfTheKinds) { EXPECT_EQ(std::size(kGroups), 98u); }

// Owners that are exploding (alive 0, dying 1) still fire from where they stand.
TEST_F(EnemyShotGroupsTest, OneMoveWithTheBombOnEmptiesTheClearingGroupsAndSparesTheOthers) {
  for (const GroupCase& group : kGroups) {
    SCOPED_TRACE(group.name);
    SetUp();
    PlaceAllOwners(150, 150, 0, 1);
    group.arm();
    group.move();
    const int flying = group.active();
    ASSERT_GT(flying, 0);
    BombActive = 1;
    group.move();
    EXPECT_EQ(group.active(), group.clearsOnBomb ? 0 : flying);
  }
}

// The stage reset parks most ships at (-500, 2550), the jet carriers and jet
// bombers at (-500, -500).
TEST_F(EnemyShotGroupsTest, ShotsOfParkedOwnersAreFreedByTheMoveOfTheFrameThatArmsThem) {
  for (const GroupCase& group : kGroups) {
    for (auto park : {std::pair<float, float>{-500, 2550}, std::pair<float, float>{-500, -500}}) {
      SCOPED_TRACE(std::string(group.name) + " parked at y " + std::to_string(park.second));
      SetUp();
      PlaceAllOwners(park.first, park.second, 0, 0);
      group.arm();
      group.move();
      EXPECT_EQ(group.active(), 0);
    }
  }
}

const void* StartOf(const ShotPoolRow& row) {
  switch (row.kind) {
    case ShotRecordKind::Drop:
      return row.start.drop;
    case ShotRecordKind::Aimed:
      return row.start.aimed;
    case ShotRecordKind::Curl:
      return row.start.curl;
    case ShotRecordKind::Curve:
      return row.start.curve;
    case ShotRecordKind::ArmStrike:
      return row.start.strike;
  }
  return nullptr;
}

// The stage reset parks each group's pool once, with the group's own rules.
TEST(EnemyShotGroups, TheStageResetParksEachGroupOnceWithItsOwnRules) {
  for (const GroupCase& group : kGroups) {
    SCOPED_TRACE(group.name);
    int found = 0;
    for (const KindInfo* kind : kEnemyKinds) {
      for (int r = 0; r < kind->shots.count; ++r) {
        const ShotPoolRow& row = kind->shots.rows[r];
        if (row.kind != group.reset.kind || StartOf(row) != StartOf(group.reset)) continue;
        ++found;
        EXPECT_EQ(row.count, group.reset.count);
        EXPECT_EQ(row.frame, group.reset.frame);
        EXPECT_EQ(row.heading, group.reset.heading);
      }
    }
    EXPECT_EQ(found, 1);
  }
}

}  // namespace
