// Every shot group of the enemy kinds, through its named operations: the bomb
// clears exactly the groups that the bomb table lists, and owners are read
// only for their position.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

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
};

const GroupCase kGroups[] = {
    {"JetDropperWhip1", FireJetDropperWhip1, MoveJetDropperWhip1, ActiveIn<JetDropperWhip1Pool>, kKeeps},
    {"JetDropperWhip2", FireJetDropperWhip2, MoveJetDropperWhip2, ActiveIn<JetDropperWhip2Pool>, kKeeps},
    {"JetDropperShotColumn1", FireJetDropperShotColumn1, MoveJetDropperShotColumn1, ActiveIn<JetDropperShotColumn1Pool>,
     kClears},
    {"LaneDiverLeftAimedShot1", FireLaneDiverLeftAimedShot1, MoveLaneDiverLeftAimedShot1,
     ActiveIn<LaneDiverLeftAimedShot1Pool>, kClears},
    {"LaneDiverRightAimedShot1", FireLaneDiverRightAimedShot1, MoveLaneDiverRightAimedShot1,
     ActiveIn<LaneDiverRightAimedShot1Pool>, kClears},
    {"TrackerAAimedShot1", FireTrackerAAimedShot1, MoveTrackerAAimedShot1, ActiveIn<TrackerAAimedShot1Pool>, kClears},
    {"TrackerBAimedShot1", FireTrackerBAimedShot1, MoveTrackerBAimedShot1, ActiveIn<TrackerBAimedShot1Pool>, kClears},
    {"SlowDropperAimedShot1", FireSlowDropperAimedShot1, MoveSlowDropperAimedShot1, ActiveIn<SlowDropperAimedShot1Pool>,
     kClears},
    {"JetCarrierShotColumn1", FireJetCarrierShotColumn1, MoveJetCarrierShotColumn1, ActiveIn<JetCarrierShotColumn1Pool>,
     kClears},
    {"JetCarrierDropShot1", FireJetCarrierDropShot1, MoveJetCarrierDropShot1, ActiveIn<JetCarrierDropShot1Pool>,
     kClears},
    {"JetCarrierDropShot2", FireJetCarrierDropShot2, MoveJetCarrierDropShot2, ActiveIn<JetCarrierDropShot2Pool>,
     kClears},
    {"JetCarrierDropShot3", FireJetCarrierDropShot3, MoveJetCarrierDropShot3, ActiveIn<JetCarrierDropShot3Pool>,
     kClears},
    {"CrosserLeftAimedStream1", FireCrosserLeftAimedStream1, MoveCrosserLeftAimedStream1,
     ActiveIn<CrosserLeftAimedStream1Pool>, kClears},
    {"CrosserLeftAimedStream2", FireCrosserLeftAimedStream2, MoveCrosserLeftAimedStream2,
     ActiveIn<CrosserLeftAimedStream2Pool>, kClears},
    {"CrosserLeftAimedStream3", FireCrosserLeftAimedStream3, MoveCrosserLeftAimedStream3,
     ActiveIn<CrosserLeftAimedStream3Pool>, kClears},
    {"CrosserLeftDropShot1", FireCrosserLeftDropShot1, MoveCrosserLeftDropShot1, ActiveIn<CrosserLeftDropShot1Pool>,
     kClears},
    {"CrosserLeftDropShot2", FireCrosserLeftDropShot2, MoveCrosserLeftDropShot2, ActiveIn<CrosserLeftDropShot2Pool>,
     kClears},
    {"CrosserLeftDropShot3", FireCrosserLeftDropShot3, MoveCrosserLeftDropShot3, ActiveIn<CrosserLeftDropShot3Pool>,
     kClears},
    {"CrosserLeftAimedFan1", Times<ScheduleCrosserLeftAimedFan1, 40>, MoveCrosserLeftAimedFan1,
     ActiveIn<CrosserLeftAimedFan1Pool>, kClears},
    {"CrosserRightAimedStream1", FireCrosserRightAimedStream1, MoveCrosserRightAimedStream1,
     ActiveIn<CrosserRightAimedStream1Pool>, kClears},
    {"CrosserRightAimedStream2", FireCrosserRightAimedStream2, MoveCrosserRightAimedStream2,
     ActiveIn<CrosserRightAimedStream2Pool>, kClears},
    {"CrosserRightAimedStream3", FireCrosserRightAimedStream3, MoveCrosserRightAimedStream3,
     ActiveIn<CrosserRightAimedStream3Pool>, kClears},
    {"CrosserRightDropShot1", FireCrosserRightDropShot1, MoveCrosserRightDropShot1, ActiveIn<CrosserRightDropShot1Pool>,
     kClears},
    {"CrosserRightDropShot2", FireCrosserRightDropShot2, MoveCrosserRightDropShot2, ActiveIn<CrosserRightDropShot2Pool>,
     kClears},
    {"CrosserRightDropShot3", FireCrosserRightDropShot3, MoveCrosserRightDropShot3, ActiveIn<CrosserRightDropShot3Pool>,
     kClears},
    {"CrosserRightAimedFan1", Times<ScheduleCrosserRightAimedFan1, 40>, MoveCrosserRightAimedFan1,
     ActiveIn<CrosserRightAimedFan1Pool>, kClears},
    {"JetBomberDropShot1", FireJetBomberDropShot1, MoveJetBomberDropShot1, ActiveIn<JetBomberDropShot1Pool>, kClears},
    {"JetBomberDropShot2", FireJetBomberDropShot2, MoveJetBomberDropShot2, ActiveIn<JetBomberDropShot2Pool>, kClears},
    {"JetBomberDropShot3", FireJetBomberDropShot3, MoveJetBomberDropShot3, ActiveIn<JetBomberDropShot3Pool>, kClears},
    {"JetBomberDropShot4", FireJetBomberDropShot4, MoveJetBomberDropShot4, ActiveIn<JetBomberDropShot4Pool>, kClears},
    {"JetBomberDropShot5", FireJetBomberDropShot5, MoveJetBomberDropShot5, ActiveIn<JetBomberDropShot5Pool>, kClears},
    {"JetBomberShotColumn1", FireJetBomberShotColumn1, MoveJetBomberShotColumn1, ActiveIn<JetBomberShotColumn1Pool>,
     kClears},
    {"JetBomberShotColumn2", FireJetBomberShotColumn2, MoveJetBomberShotColumn2, ActiveIn<JetBomberShotColumn2Pool>,
     kClears},
    {"JetBomberShotColumn3", FireJetBomberShotColumn3, MoveJetBomberShotColumn3, ActiveIn<JetBomberShotColumn3Pool>,
     kClears},
    {"JetBomberShotColumn4", FireJetBomberShotColumn4, MoveJetBomberShotColumn4, ActiveIn<JetBomberShotColumn4Pool>,
     kClears},
    {"JetBomberShotColumn5", FireJetBomberShotColumn5, MoveJetBomberShotColumn5, ActiveIn<JetBomberShotColumn5Pool>,
     kClears},
    {"SweeperLeftAimedShot1", FireSweeperLeftAimedShot1, MoveSweeperLeftAimedShot1, ActiveIn<SweeperLeftAimedShot1Pool>,
     kClears},
    {"SweeperLeftAimedStream1", FireSweeperLeftAimedStream1, MoveSweeperLeftAimedStream1,
     ActiveIn<SweeperLeftAimedStream1Pool>, kClears},
    {"SweeperLeftAimedStream2", FireSweeperLeftAimedStream2, MoveSweeperLeftAimedStream2,
     ActiveIn<SweeperLeftAimedStream2Pool>, kClears},
    {"SweeperLeftDropShot1", FireSweeperLeftDropShot1, MoveSweeperLeftDropShot1, ActiveIn<SweeperLeftDropShot1Pool>,
     kClears},
    {"SweeperLeftDropShot2", FireSweeperLeftDropShot2, MoveSweeperLeftDropShot2, ActiveIn<SweeperLeftDropShot2Pool>,
     kClears},
    {"SweeperLeftDropShot3", FireSweeperLeftDropShot3, MoveSweeperLeftDropShot3, ActiveIn<SweeperLeftDropShot3Pool>,
     kClears},
    {"SweeperRightAimedShot1", FireSweeperRightAimedShot1, MoveSweeperRightAimedShot1,
     ActiveIn<SweeperRightAimedShot1Pool>, kClears},
    {"SweeperRightAimedStream1", FireSweeperRightAimedStream1, MoveSweeperRightAimedStream1,
     ActiveIn<SweeperRightAimedStream1Pool>, kClears},
    {"SweeperRightAimedStream2", FireSweeperRightAimedStream2, MoveSweeperRightAimedStream2,
     ActiveIn<SweeperRightAimedStream2Pool>, kClears},
    {"SweeperRightDropShot1", FireSweeperRightDropShot1, MoveSweeperRightDropShot1, ActiveIn<SweeperRightDropShot1Pool>,
     kClears},
    {"SweeperRightDropShot2", FireSweeperRightDropShot2, MoveSweeperRightDropShot2, ActiveIn<SweeperRightDropShot2Pool>,
     kClears},
    {"SweeperRightDropShot3", FireSweeperRightDropShot3, MoveSweeperRightDropShot3, ActiveIn<SweeperRightDropShot3Pool>,
     kClears},
    {"GunshipLeftAimedFan1", Times<ScheduleGunshipLeftAimedFan1, 40>, MoveGunshipLeftAimedFan1,
     ActiveIn<GunshipLeftAimedFan1Pool>, kClears},
    {"GunshipLeftAimedFan2", Times<ScheduleGunshipLeftAimedFan2, 20>, MoveGunshipLeftAimedFan2,
     ActiveIn<GunshipLeftAimedFan2Pool>, kClears},
    {"GunshipLeftAimedFan3", Times<ScheduleGunshipLeftAimedFan3, 20>, MoveGunshipLeftAimedFan3,
     ActiveIn<GunshipLeftAimedFan3Pool>, kClears},
    {"GunshipLeftDropShot1", FireGunshipLeftDropShot1, MoveGunshipLeftDropShot1, ActiveIn<GunshipLeftDropShot1Pool>,
     kKeeps},
    {"GunshipLeftDropShot2", FireGunshipLeftDropShot2, MoveGunshipLeftDropShot2, ActiveIn<GunshipLeftDropShot2Pool>,
     kKeeps},
    {"GunshipLeftDropShot3", FireGunshipLeftDropShot3, MoveGunshipLeftDropShot3, ActiveIn<GunshipLeftDropShot3Pool>,
     kKeeps},
    {"GunshipLeftDropShot4", FireGunshipLeftDropShot4, MoveGunshipLeftDropShot4, ActiveIn<GunshipLeftDropShot4Pool>,
     kKeeps},
    {"GunshipLeftDropShot5", FireGunshipLeftDropShot5, MoveGunshipLeftDropShot5, ActiveIn<GunshipLeftDropShot5Pool>,
     kKeeps},
    {"GunshipRightAimedFan1", Times<ScheduleGunshipRightAimedFan1, 40>, MoveGunshipRightAimedFan1,
     ActiveIn<GunshipRightAimedFan1Pool>, kClears},
    {"GunshipRightAimedFan2", Times<ScheduleGunshipRightAimedFan2, 20>, MoveGunshipRightAimedFan2,
     ActiveIn<GunshipRightAimedFan2Pool>, kClears},
    {"GunshipRightAimedFan3", Times<ScheduleGunshipRightAimedFan3, 20>, MoveGunshipRightAimedFan3,
     ActiveIn<GunshipRightAimedFan3Pool>, kClears},
    {"GunshipRightDropShot1", FireGunshipRightDropShot1, MoveGunshipRightDropShot1, ActiveIn<GunshipRightDropShot1Pool>,
     kKeeps},
    {"GunshipRightDropShot2", FireGunshipRightDropShot2, MoveGunshipRightDropShot2, ActiveIn<GunshipRightDropShot2Pool>,
     kKeeps},
    {"GunshipRightDropShot3", FireGunshipRightDropShot3, MoveGunshipRightDropShot3, ActiveIn<GunshipRightDropShot3Pool>,
     kKeeps},
    {"GunshipRightDropShot4", FireGunshipRightDropShot4, MoveGunshipRightDropShot4, ActiveIn<GunshipRightDropShot4Pool>,
     kKeeps},
    {"GunshipRightDropShot5", FireGunshipRightDropShot5, MoveGunshipRightDropShot5, ActiveIn<GunshipRightDropShot5Pool>,
     kKeeps},
    {"CornerDiverLeftShotColumn1", FireCornerDiverLeftShotColumn1, MoveCornerDiverLeftShotColumn1,
     ActiveIn<CornerDiverLeftShotColumn1Pool>, kClears},
    {"CornerDiverLeftDropShot1", FireCornerDiverLeftDropShot1, MoveCornerDiverLeftDropShot1,
     ActiveIn<CornerDiverLeftDropShot1Pool>, kKeeps},
    {"CornerDiverLeftDropShot2", FireCornerDiverLeftDropShot2, MoveCornerDiverLeftDropShot2,
     ActiveIn<CornerDiverLeftDropShot2Pool>, kKeeps},
    {"CornerDiverLeftDropShot3", FireCornerDiverLeftDropShot3, MoveCornerDiverLeftDropShot3,
     ActiveIn<CornerDiverLeftDropShot3Pool>, kKeeps},
    {"CornerDiverLeftDropShot4", FireCornerDiverLeftDropShot4, MoveCornerDiverLeftDropShot4,
     ActiveIn<CornerDiverLeftDropShot4Pool>, kKeeps},
    {"CornerDiverLeftDropShot5", FireCornerDiverLeftDropShot5, MoveCornerDiverLeftDropShot5,
     ActiveIn<CornerDiverLeftDropShot5Pool>, kKeeps},
    {"SideDiverLeftShotColumn1", FireSideDiverLeftShotColumn1, MoveSideDiverLeftShotColumn1,
     ActiveIn<SideDiverLeftShotColumn1Pool>, kClears},
    {"SideDiverLeftDropShot1", FireSideDiverLeftDropShot1, MoveSideDiverLeftDropShot1,
     ActiveIn<SideDiverLeftDropShot1Pool>, kKeeps},
    {"SideDiverLeftDropShot2", FireSideDiverLeftDropShot2, MoveSideDiverLeftDropShot2,
     ActiveIn<SideDiverLeftDropShot2Pool>, kKeeps},
    {"SideDiverLeftDropShot3", FireSideDiverLeftDropShot3, MoveSideDiverLeftDropShot3,
     ActiveIn<SideDiverLeftDropShot3Pool>, kKeeps},
    {"SideDiverLeftDropShot4", FireSideDiverLeftDropShot4, MoveSideDiverLeftDropShot4,
     ActiveIn<SideDiverLeftDropShot4Pool>, kKeeps},
    {"SideDiverLeftDropShot5", FireSideDiverLeftDropShot5, MoveSideDiverLeftDropShot5,
     ActiveIn<SideDiverLeftDropShot5Pool>, kKeeps},
    {"DiagonalSquadronLeftDropShot1", FireDiagonalSquadronLeftDropShot1, MoveDiagonalSquadronLeftDropShot1,
     ActiveIn<DiagonalSquadronLeftDropShot1Pool>, kKeeps},
    {"DiagonalSquadronLeftDropShot2", FireDiagonalSquadronLeftDropShot2, MoveDiagonalSquadronLeftDropShot2,
     ActiveIn<DiagonalSquadronLeftDropShot2Pool>, kKeeps},
    {"DiagonalSquadronLeftDropShot3", FireDiagonalSquadronLeftDropShot3, MoveDiagonalSquadronLeftDropShot3,
     ActiveIn<DiagonalSquadronLeftDropShot3Pool>, kKeeps},
    {"DiagonalSquadronLeftDropShot4", FireDiagonalSquadronLeftDropShot4, MoveDiagonalSquadronLeftDropShot4,
     ActiveIn<DiagonalSquadronLeftDropShot4Pool>, kKeeps},
    {"DiagonalSquadronLeftDropShot5", FireDiagonalSquadronLeftDropShot5, MoveDiagonalSquadronLeftDropShot5,
     ActiveIn<DiagonalSquadronLeftDropShot5Pool>, kKeeps},
    {"CornerDiverRightShotColumn1", FireCornerDiverRightShotColumn1, MoveCornerDiverRightShotColumn1,
     ActiveIn<CornerDiverRightShotColumn1Pool>, kClears},
    {"CornerDiverRightDropShot1", FireCornerDiverRightDropShot1, MoveCornerDiverRightDropShot1,
     ActiveIn<CornerDiverRightDropShot1Pool>, kKeeps},
    {"CornerDiverRightDropShot2", FireCornerDiverRightDropShot2, MoveCornerDiverRightDropShot2,
     ActiveIn<CornerDiverRightDropShot2Pool>, kKeeps},
    {"CornerDiverRightDropShot3", FireCornerDiverRightDropShot3, MoveCornerDiverRightDropShot3,
     ActiveIn<CornerDiverRightDropShot3Pool>, kKeeps},
    {"CornerDiverRightDropShot4", FireCornerDiverRightDropShot4, MoveCornerDiverRightDropShot4,
     ActiveIn<CornerDiverRightDropShot4Pool>, kKeeps},
    {"CornerDiverRightDropShot5", FireCornerDiverRightDropShot5, MoveCornerDiverRightDropShot5,
     ActiveIn<CornerDiverRightDropShot5Pool>, kKeeps},
    {"SideDiverRightShotColumn1", FireSideDiverRightShotColumn1, MoveSideDiverRightShotColumn1,
     ActiveIn<SideDiverRightShotColumn1Pool>, kClears},
    {"SideDiverRightDropShot1", FireSideDiverRightDropShot1, MoveSideDiverRightDropShot1,
     ActiveIn<SideDiverRightDropShot1Pool>, kKeeps},
    {"SideDiverRightDropShot2", FireSideDiverRightDropShot2, MoveSideDiverRightDropShot2,
     ActiveIn<SideDiverRightDropShot2Pool>, kKeeps},
    {"SideDiverRightDropShot3", FireSideDiverRightDropShot3, MoveSideDiverRightDropShot3,
     ActiveIn<SideDiverRightDropShot3Pool>, kKeeps},
    {"SideDiverRightDropShot4", FireSideDiverRightDropShot4, MoveSideDiverRightDropShot4,
     ActiveIn<SideDiverRightDropShot4Pool>, kKeeps},
    {"SideDiverRightDropShot5", FireSideDiverRightDropShot5, MoveSideDiverRightDropShot5,
     ActiveIn<SideDiverRightDropShot5Pool>, kKeeps},
    {"DiagonalSquadronRightDropShot1", FireDiagonalSquadronRightDropShot1, MoveDiagonalSquadronRightDropShot1,
     ActiveIn<DiagonalSquadronRightDropShot1Pool>, kKeeps},
    {"DiagonalSquadronRightDropShot2", FireDiagonalSquadronRightDropShot2, MoveDiagonalSquadronRightDropShot2,
     ActiveIn<DiagonalSquadronRightDropShot2Pool>, kKeeps},
    {"DiagonalSquadronRightDropShot3", FireDiagonalSquadronRightDropShot3, MoveDiagonalSquadronRightDropShot3,
     ActiveIn<DiagonalSquadronRightDropShot3Pool>, kKeeps},
    {"DiagonalSquadronRightDropShot4", FireDiagonalSquadronRightDropShot4, MoveDiagonalSquadronRightDropShot4,
     ActiveIn<DiagonalSquadronRightDropShot4Pool>, kKeeps},
    {"DiagonalSquadronRightDropShot5", FireDiagonalSquadronRightDropShot5, MoveDiagonalSquadronRightDropShot5,
     ActiveIn<DiagonalSquadronRightDropShot5Pool>, kKeeps},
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

}  // namespace
