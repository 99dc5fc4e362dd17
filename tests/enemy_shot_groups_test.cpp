// Every shot group of the enemy kinds, through its named operations: the bomb
// clears exactly the groups that the bomb table lists, and owners are read
// only for their position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "enemies/kind_info.h"
#include "enemies/shots/shot_reset_rows.h"
#include "game/stage_reset.h"
#include "platform/headless.h"
#include "tests/enemy_shot_fixture.h"
#include "tests/headless_fixture.h"

namespace {

using namespace shottest;

// Named spellings of the clearsOnBomb flag, so each table row reads as either clearing or keeping
// its shots when the bomb is on.
constexpr bool kClears = true, kKeeps = false;

// One shot group as the tests drive it: the entry points that arm, step and count its shots, the
// bomb rule it must follow, and the reset row that ties it to an owning kind. The tests reach a
// group only through these pointers and that row. A new group therefore needs a row in the table
// below. It also needs a name in one of the frame sets further down unless its frames run from 0
// to 9.
struct GroupCase {
  // Label used in SCOPED_TRACE and failure messages. It is also the key the frame test looks up in
  // the two name sets below, so it must match those spellings exactly.
  const char* name;
  void (*arm)();  // Fire, or Schedule up to the first key
  // Steps the group's shots once. Both loop tests call it right after arm, and the bomb test calls
  // it a second time with the bomb flag raised.
  void (*move)();
  // Number of live shots in the group's pool. The tests read it after a move and require it to be
  // above zero, zero, or unchanged.
  int (*active)();
  // Expected outcome of a move with the bomb on. True requires the active count to drop to 0;
  // false requires it to stay at the count taken before the bomb.
  bool clearsOnBomb;
  // Its kind and start pointer identify the pool in the kinds' reset lists. Its count is the
  // number of slots the frame test reads.
  ShotPoolRow reset;  // what the group's row tells the stage reset
};

// The table that every test below iterates. Fire entries arm directly. Times entries wrap a
// Schedule function with a per-group count, from 2 up to 70. Rows marked kKeeps are the whip
// groups, the gunship, corner-diver, side-diver and diagonal-squadron drop shots, and the
// lock-squadron streams; every other row clears. Table order matters only as the index g into the
// frame test's highest vector.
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
    {"SquadronTopLeftAimedStream1", FireSquadronTopLeftAimedStream1, MoveSquadronTopLeftAimedStream1,
     ActiveIn<SquadronTopLeftAimedStream1Pool>, kClears, ResetRow(kSquadronTopLeftAimedStream1)},
    {"SquadronTopLeftAimedStream2", FireSquadronTopLeftAimedStream2, MoveSquadronTopLeftAimedStream2,
     ActiveIn<SquadronTopLeftAimedStream2Pool>, kClears, ResetRow(kSquadronTopLeftAimedStream2)},
    {"SquadronTopRightAimedStream1", FireSquadronTopRightAimedStream1, MoveSquadronTopRightAimedStream1,
     ActiveIn<SquadronTopRightAimedStream1Pool>, kClears, ResetRow(kSquadronTopRightAimedStream1)},
    {"SquadronTopRightAimedStream2", FireSquadronTopRightAimedStream2, MoveSquadronTopRightAimedStream2,
     ActiveIn<SquadronTopRightAimedStream2Pool>, kClears, ResetRow(kSquadronTopRightAimedStream2)},
    {"SquadronBottomLeftAimedStream1", FireSquadronBottomLeftAimedStream1, MoveSquadronBottomLeftAimedStream1,
     ActiveIn<SquadronBottomLeftAimedStream1Pool>, kClears, ResetRow(kSquadronBottomLeftAimedStream1)},
    {"SquadronBottomLeftAimedStream2", FireSquadronBottomLeftAimedStream2, MoveSquadronBottomLeftAimedStream2,
     ActiveIn<SquadronBottomLeftAimedStream2Pool>, kClears, ResetRow(kSquadronBottomLeftAimedStream2)},
    {"SquadronBottomRightAimedStream1", FireSquadronBottomRightAimedStream1, MoveSquadronBottomRightAimedStream1,
     ActiveIn<SquadronBottomRightAimedStream1Pool>, kClears, ResetRow(kSquadronBottomRightAimedStream1)},
    {"SquadronBottomRightAimedStream2", FireSquadronBottomRightAimedStream2, MoveSquadronBottomRightAimedStream2,
     ActiveIn<SquadronBottomRightAimedStream2Pool>, kClears, ResetRow(kSquadronBottomRightAimedStream2)},
    {"DipSquadronLeftAimedShot1", FireDipSquadronLeftAimedShot1, MoveDipSquadronLeftAimedShot1,
     ActiveIn<DipSquadronLeftAimedShot1Pool>, kClears, ResetRow(kDipSquadronLeftAimedShot1)},
    {"DipSquadronRightAimedShot1", FireDipSquadronRightAimedShot1, MoveDipSquadronRightAimedShot1,
     ActiveIn<DipSquadronRightAimedShot1Pool>, kClears, ResetRow(kDipSquadronRightAimedShot1)},
    {"ClimbSquadronLeftAimedShot1", FireClimbSquadronLeftAimedShot1, MoveClimbSquadronLeftAimedShot1,
     ActiveIn<ClimbSquadronLeftAimedShot1Pool>, kClears, ResetRow(kClimbSquadronLeftAimedShot1)},
    {"ClimbSquadronRightAimedShot1", FireClimbSquadronRightAimedShot1, MoveClimbSquadronRightAimedShot1,
     ActiveIn<ClimbSquadronRightAimedShot1Pool>, kClears, ResetRow(kClimbSquadronRightAimedShot1)},
    {"LockSquadronTopLeftAimedStream1", FireLockSquadronTopLeftAimedStream1, MoveLockSquadronTopLeftAimedStream1,
     ActiveIn<LockSquadronTopLeftAimedStream1Pool>, kKeeps, ResetRow(kLockSquadronTopLeftAimedStream1)},
    {"LockSquadronTopLeftAimedStream2", FireLockSquadronTopLeftAimedStream2, MoveLockSquadronTopLeftAimedStream2,
     ActiveIn<LockSquadronTopLeftAimedStream2Pool>, kKeeps, ResetRow(kLockSquadronTopLeftAimedStream2)},
    {"LockSquadronTopRightAimedStream1", FireLockSquadronTopRightAimedStream1, MoveLockSquadronTopRightAimedStream1,
     ActiveIn<LockSquadronTopRightAimedStream1Pool>, kKeeps, ResetRow(kLockSquadronTopRightAimedStream1)},
    {"LockSquadronTopRightAimedStream2", FireLockSquadronTopRightAimedStream2, MoveLockSquadronTopRightAimedStream2,
     ActiveIn<LockSquadronTopRightAimedStream2Pool>, kKeeps, ResetRow(kLockSquadronTopRightAimedStream2)},
    {"CruiserAAimedFan1", Times<ScheduleCruiserAAimedFan1, 40>, MoveCruiserAAimedFan1, ActiveIn<CruiserAAimedFan1Pool>,
     kClears, ResetRow(kCruiserAAimedFan1)},
    {"CruiserAAimedFan2", Times<ScheduleCruiserAAimedFan2, 20>, MoveCruiserAAimedFan2, ActiveIn<CruiserAAimedFan2Pool>,
     kClears, ResetRow(kCruiserAAimedFan2)},
    {"CruiserAAimedFan3", Times<ScheduleCruiserAAimedFan3, 20>, MoveCruiserAAimedFan3, ActiveIn<CruiserAAimedFan3Pool>,
     kClears, ResetRow(kCruiserAAimedFan3)},
    {"CruiserAAimedFan4", Times<ScheduleCruiserAAimedFan4, 60>, MoveCruiserAAimedFan4, ActiveIn<CruiserAAimedFan4Pool>,
     kClears, ResetRow(kCruiserAAimedFan4)},
    {"CruiserAAimedFan5", Times<ScheduleCruiserAAimedFan5, 60>, MoveCruiserAAimedFan5, ActiveIn<CruiserAAimedFan5Pool>,
     kClears, ResetRow(kCruiserAAimedFan5)},
    {"CruiserAAimedFan6", Times<ScheduleCruiserAAimedFan6, 60>, MoveCruiserAAimedFan6, ActiveIn<CruiserAAimedFan6Pool>,
     kClears, ResetRow(kCruiserAAimedFan6)},
    {"CruiserBAimedFan1", Times<ScheduleCruiserBAimedFan1, 70>, MoveCruiserBAimedFan1, ActiveIn<CruiserBAimedFan1Pool>,
     kClears, ResetRow(kCruiserBAimedFan1)},
    {"CruiserBAimedRing1", Times<ScheduleCruiserBAimedRing1, 60>, MoveCruiserBAimedRing1,
     ActiveIn<CruiserBAimedRing1Pool>, kClears, ResetRow(kCruiserBAimedRing1)},
    {"CruiserATwinDrop1", Times<ScheduleCruiserATwinDrop1, 10>, MoveCruiserATwinDrop1, ActiveIn<CruiserATwinDrop1Pool>,
     kClears, ResetRow(kCruiserATwinDrop1)},
    {"CruiserASplitDrop1", Times<ScheduleCruiserASplitDrop1, 10>, MoveCruiserASplitDrop1,
     ActiveIn<CruiserASplitDrop1Pool>, kClears, ResetRow(kCruiserASplitDrop1)},
    {"CruiserBTwinDrop1", Times<ScheduleCruiserBTwinDrop1, 10>, MoveCruiserBTwinDrop1, ActiveIn<CruiserBTwinDrop1Pool>,
     kClears, ResetRow(kCruiserBTwinDrop1)},
    {"CruiserBSplitDrop1", Times<ScheduleCruiserBSplitDrop1, 10>, MoveCruiserBSplitDrop1,
     ActiveIn<CruiserBSplitDrop1Pool>, kClears, ResetRow(kCruiserBSplitDrop1)},
    {"HoverShipLeftQuadDrop1", FireHoverShipLeftQuadDrop1, MoveHoverShipLeftQuadDrop1,
     ActiveIn<HoverShipLeftQuadDrop1Pool>, kClears, ResetRow(kHoverShipLeftQuadDrop1)},
    {"HoverShipRightQuadDrop1", FireHoverShipRightQuadDrop1, MoveHoverShipRightQuadDrop1,
     ActiveIn<HoverShipRightQuadDrop1Pool>, kClears, ResetRow(kHoverShipRightQuadDrop1)},
    {"WhipShipLeftQuadDrop1", FireWhipShipLeftQuadDrop1, MoveWhipShipLeftQuadDrop1, ActiveIn<WhipShipLeftQuadDrop1Pool>,
     kClears, ResetRow(kWhipShipLeftQuadDrop1)},
    {"WhipShipRightQuadDrop1", FireWhipShipRightQuadDrop1, MoveWhipShipRightQuadDrop1,
     ActiveIn<WhipShipRightQuadDrop1Pool>, kClears, ResetRow(kWhipShipRightQuadDrop1)},
    {"DiveShipLeftSpreadDrop1", FireDiveShipLeftSpreadDrop1, MoveDiveShipLeftSpreadDrop1,
     ActiveIn<DiveShipLeftSpreadDrop1Pool>, kClears, ResetRow(kDiveShipLeftSpreadDrop1)},
    {"DiveShipRightSpreadDrop1", FireDiveShipRightSpreadDrop1, MoveDiveShipRightSpreadDrop1,
     ActiveIn<DiveShipRightSpreadDrop1Pool>, kClears, ResetRow(kDiveShipRightSpreadDrop1)},
    {"HeavyHoverShipSpreadDrop1", FireHeavyHoverShipSpreadDrop1, MoveHeavyHoverShipSpreadDrop1,
     ActiveIn<HeavyHoverShipSpreadDrop1Pool>, kClears, ResetRow(kHeavyHoverShipSpreadDrop1)},
    {"WhipShipLeftWhip1", FireWhipShipLeftWhip1, MoveWhipShipLeftWhip1, ActiveIn<WhipShipLeftWhip1Pool>, kKeeps,
     ResetRow(kWhipShipLeftWhip1)},
    {"WhipShipLeftWhip2", FireWhipShipLeftWhip2, MoveWhipShipLeftWhip2, ActiveIn<WhipShipLeftWhip2Pool>, kKeeps,
     ResetRow(kWhipShipLeftWhip2)},
    {"WhipShipRightWhip1", FireWhipShipRightWhip1, MoveWhipShipRightWhip1, ActiveIn<WhipShipRightWhip1Pool>, kKeeps,
     ResetRow(kWhipShipRightWhip1)},
    {"WhipShipRightWhip2", FireWhipShipRightWhip2, MoveWhipShipRightWhip2, ActiveIn<WhipShipRightWhip2Pool>, kKeeps,
     ResetRow(kWhipShipRightWhip2)},
    {"HoverShipLeftSpinStream1", Times<ScheduleHoverShipLeftSpinStream1, 2>, MoveHoverShipLeftSpinStream1,
     ActiveIn<HoverShipLeftSpinStream1Pool>, kClears, ResetRow(kHoverShipLeftSpinStream1)},
    {"HoverShipLeftSpinStream2", Times<ScheduleHoverShipLeftSpinStream2, 2>, MoveHoverShipLeftSpinStream2,
     ActiveIn<HoverShipLeftSpinStream2Pool>, kClears, ResetRow(kHoverShipLeftSpinStream2)},
    {"HoverShipRightSpinStream1", Times<ScheduleHoverShipRightSpinStream1, 2>, MoveHoverShipRightSpinStream1,
     ActiveIn<HoverShipRightSpinStream1Pool>, kClears, ResetRow(kHoverShipRightSpinStream1)},
    {"HoverShipRightSpinStream2", Times<ScheduleHoverShipRightSpinStream2, 2>, MoveHoverShipRightSpinStream2,
     ActiveIn<HoverShipRightSpinStream2Pool>, kClears, ResetRow(kHoverShipRightSpinStream2)},
};

// Adds nothing to EnemyShotTest. It only gives the two loop tests their own suite name while
// reusing that fixture's setup and helpers.
class EnemyShotGroupsTest : public EnemyShotTest {};

// Owners that are exploding (alive 0, dying 1) still fire from where they stand.
TEST_F(EnemyShotGroupsTest, OneMoveWithTheBombOnEmptiesTheClearingGroupsAndSparesTheOthers) {
  // A single test body walks the whole table instead of using a parameterized suite, so each
  // group's starting state must be restored by hand inside the loop.
  for (const GroupCase& group : kGroups) {
    // Tags any failure below with the group's name. All groups share one test, so a bare failure
    // would not say which group broke.
    SCOPED_TRACE(group.name);
    // Calls the fixture's SetUp again on each pass, because gtest ran it only once before the
    // body. Without this call a group would start from whatever the previous pass left behind,
    // including the bomb flag raised further down.
    SetUp();
    // Puts every owner at (150, 150) with alive 0 and dying 1, the exploding state named in the
    // comment above the test. The armed shots thus start from a position that is not one of the
    // parking spots.
    PlaceAllOwners(150, 150, 0, 1);
    // For Times entries this is the only place the per-group count matters. Arming must leave at
    // least one shot in flight after the following move, which the assertion below checks.
    group.arm();
    group.move();
    // Count taken before the bomb. For a keeping group the later check expects exactly this
    // number: for example, 4 flying shots must still be 4 after the bombed move.
    const int flying = group.active();
    // ASSERT ends the whole test body on failure. One group that fails to arm therefore hides the
    // results of every group after it in the table.
    ASSERT_GT(flying, 0);
    // Raised only after the count is taken, so the first move runs without the bomb and the second
    // move is the only one that sees it.
    BombActive = 1;
    // The bombed move. The check comes after exactly one step, so a clearing group must empty its
    // pool within that single move rather than over several frames.
    group.move();
    // Worked case: with flying at 3, a clearing group must read 0 and a keeping group must read 3.
    // A keeping group therefore may not lose a shot to ordinary motion in this one step either.
    EXPECT_EQ(group.active(), group.clearsOnBomb ? 0 : flying);
  }
}

// Reduces a row to the address of its start array, whichever union member its kind selects. Rows
// can then be compared for the same pool without knowing their kind's element type.
const void* StartOf(const ShotPoolRow& row) {
  // All five kinds are listed without a default case; the trailing return covers only a kind value
  // outside them.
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
  // Reached only for a kind value outside the five cases. Two such rows with the same kind value
  // would match each other in the comparisons below.
  return nullptr;
}

// The rows of the kinds' reset lists that park the group's pool, with their
// kinds (the group's owner).
std::vector<std::pair<const KindInfo*, const ShotPoolRow*>> RowsOf(const GroupCase& group) {
  // Filled in kEnemyKinds order, so rows[0] is the first kind that parks this pool.
  std::vector<std::pair<const KindInfo*, const ShotPoolRow*>> rows;
  for (const KindInfo* kind : kEnemyKinds) {
    for (int r = 0; r < kind->shots.count; ++r) {
      const ShotPoolRow& row = kind->shots.rows[r];
      // A row matches on both the kind and the start address of the group's reset row. Every row
      // of every kind is scanned, so matches found in several kinds are all returned.
      if (row.kind == group.reset.kind && StartOf(row) == StartOf(group.reset)) rows.emplace_back(kind, &row);
    }
  }
  // Empty when no kind parks the pool. The parking test asserts against that case, and the
  // reset-once test requires exactly one entry.
  return rows;
}

// The stage reset parks most ships at (-500, 2550), the jet carriers, jet
// bombers and squadrons at (-500, -500).
TEST_F(EnemyShotGroupsTest, ShotsOfParkedOwnersAreFreedByTheMoveOfTheFrameThatArmsThem) {
  // Each group is tried with its owners at the spot where the stage reset parks them. That spot is
  // read from the owning kind rather than written per group.
  for (const GroupCase& group : kGroups) {
    // Uses the same match as the reset-once test, so both tests fail together when a group's row
    // is missing from every kind.
    const auto rows = RowsOf(group);
    // ASSERT stops the whole loop at the first group that no kind's reset list names. Without a
    // row there is no owner to read parkedY from.
    ASSERT_FALSE(rows.empty()) << group.name;
    // Takes the first owner only. The reset-once test requires it to be the only one, so while
    // that test passes this choice is not arbitrary.
    const KindInfo* owner = rows[0].first;
    // Adds the parking height to the trace, so a failure shows both the group and the y it was
    // tried at, such as 2550 or -500.
    SCOPED_TRACE(std::string(group.name) + " parked at y " + std::to_string(owner->parkedY));
    SetUp();
    // Every owner, not just this group's, sits at x -500 and the kind's parked y. Alive and dying
    // are both 0 here, rather than the exploding state used in the bomb test.
    PlaceAllOwners(-500, owner->parkedY, 0, 0);
    // Arming and moving happen in one frame with no check in between. The expected 0 therefore
    // means this very move frees shots that started from the parked owner, not some later frame.
    group.arm();
    group.move();
    // This test never raises the bomb flag, so the expected 0 applies to keeping groups as well as
    // clearing ones.
    EXPECT_EQ(group.active(), 0);
  }
}

// Every shot pool in the kinds' reset lists has its group in the table above,
// so the bomb and parking tests reach every group.
TEST(EnemyShotGroups, EveryShotPoolOfTheKindsHasItsGroupInTheTable) {
  // Runs in the opposite direction to RowsOf, from each reset row of each kind to the table. A
  // pool that a kind parks but the table lacks is caught here.
  for (const KindInfo* kind : kEnemyKinds) {
    for (int r = 0; r < kind->shots.count; ++r) {
      const ShotPoolRow& row = kind->shots.rows[r];
      // Counts every matching table entry rather than stopping at the first, so a group listed
      // twice shows up as 2 instead of passing.
      int groups = 0;
      for (const GroupCase& group : kGroups)
        groups += group.reset.kind == row.kind && StartOf(group.reset) == StartOf(row) ? 1 : 0;
      // A count of 0 means the pool is missing from kGroups and escapes the bomb and parking
      // tests. A count of 2 or more means a duplicate row. The message names the kind and the row
      // index r.
      EXPECT_EQ(groups, 1) << kind->name << " shot pool " << r;
    }
  }
}

// The stage reset parks each group's pool once.
TEST(EnemyShotGroups, TheStageResetParksEachGroupOnce) {
  // Together with the test above, this makes table groups and reset rows correspond one to one.
  // Size 0 means no kind parks the pool. Size 2 means two rows park it, which would leave the
  // parking test's choice of the rows[0] owner in doubt.
  for (const GroupCase& group : kGroups) EXPECT_EQ(RowsOf(group).size(), 1u) << group.name;
}

// Frame of one slot in the row's start array, read through the same pointers StartOf compares. It
// reads the live pool, including whatever the latest ResetStageObjects call left in it.
int FrameOfSlot(const ShotPoolRow& row, int slot) {
  switch (row.kind) {
    case ShotRecordKind::Drop:
      return row.start.drop[slot].frame;
    case ShotRecordKind::Aimed:
      return row.start.aimed[slot].frame;
    case ShotRecordKind::Curl:
      return row.start.curl[slot].frame;
    case ShotRecordKind::Curve:
    // Curve and ArmStrike records are not read for a frame here; they fall through to -1.
    case ShotRecordKind::ArmStrike:
      break;
  }
  // -1 is below every expected top, so a group whose slots all end here keeps its highest at -1.
  return -1;
}

// The frame the stage reset gives a parked shot: frame 0 for the pools of
// these groups, a draw of 0 to 6 for the next ones, 0 to 9 for all others.
const std::set<std::string> kFrameZeroGroups = {
    "TrackerBAimedShot1",  "SlowDropperAimedShot1", "JetCarrierDropShot1",   "JetCarrierDropShot2",
    "JetCarrierDropShot3", "CrosserLeftAimedFan1",  "CrosserRightAimedFan1",
};
// Membership is by the exact name string in kGroups, so renaming a table row means renaming it in
// whichever set holds it.
const std::set<std::string> kFrameBelowSevenGroups = {
    "GunshipLeftAimedFan1",      "GunshipLeftAimedFan2",      "GunshipLeftAimedFan3",     "GunshipRightAimedFan1",
    "GunshipRightAimedFan2",     "GunshipRightAimedFan3",     "CruiserAAimedFan1",        "CruiserAAimedFan2",
    "CruiserAAimedFan3",         "CruiserATwinDrop1",         "CruiserASplitDrop1",       "CruiserAAimedFan4",
    "CruiserAAimedFan5",         "CruiserAAimedFan6",         "CruiserBTwinDrop1",        "CruiserBSplitDrop1",
    "CruiserBAimedFan1",         "CruiserBAimedRing1",        "HoverShipLeftSpinStream1", "HoverShipLeftSpinStream2",
    "HoverShipRightSpinStream1", "HoverShipRightSpinStream2",
};

// Over 200 resets every slot's frames reach the top of their range and never
// pass it; the seeds are spread so that even a one-slot pool sees many values.
using EnemyShotGroupsReset = HeadlessTest;

// Slot frames are folded into a per-group maximum across all resets. The test therefore checks the
// top of each range only, not its bottom or how often each value appears.
TEST_F(EnemyShotGroupsReset, TheStageResetDrawsEachPoolsFramesOverItsOwnRange) {
  // One entry per table row, indexed like kGroups. Entries start at -1, so a group with no slots
  // or no readable frames stays below any expected top.
  std::vector<int> highest(std::size(kGroups), -1);
  // Any nonzero start works. The three shifts below map a nonzero 32-bit state to another nonzero
  // one, so the generator never produces calendar time 0.
  std::uint32_t seed = 2463534242u;
  for (int reset = 0; reset < 200; ++reset) {
    seed ^= seed << 13;  // xorshift: seeds unrelated to the game's own generator
    seed ^= seed >> 17;
    seed ^= seed << 5;
    // The seed, not the loop index, spreads the calendar times across the 32-bit range, so
    // consecutive resets run under unrelated times.
    plat::headless::SetCalendarTime(static_cast<std::time_t>(seed));
    // Runs the stage reset under that time. The frames are read straight after it, with no move in
    // between to change them.
    ResetStageObjects();
    // Reads all reset.count slots of every group. A group that draws from 0 to 9 needs only one
    // slot to reach 9 in one of the 200 resets.
    for (std::size_t g = 0; g < std::size(kGroups); ++g)
      for (int s = 0; s < kGroups[g].reset.count; ++s)
        highest[g] = std::max(highest[g], FrameOfSlot(kGroups[g].reset, s));
  }
  // Counts how many table groups were found in each name set; the counts are checked against the
  // set sizes at the end.
  std::size_t zero = 0, belowSeven = 0;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const std::string name = kGroups[g].name;
    // Default top for groups in neither set, matching the 0-to-9 draw.
    int top = 9;
    // Frame-zero names are checked first. A name put in both sets is treated as frame zero, and
    // the below-seven count then comes up one short.
    if (kFrameZeroGroups.count(name) != 0) {
      top = 0;
      ++zero;
    } else if (kFrameBelowSevenGroups.count(name) != 0) {
      top = 6;
      ++belowSeven;
    }
    // Exact equality tests both ends of the range. For example, a below-seven group whose highest
    // is 5 never reached 6 in 200 resets, and one whose highest is 7 drew outside its range.
    EXPECT_EQ(highest[g], top) << name;
  }
  // A name in the set that is missing from kGroups or misspelled is never counted, so the count
  // falls short of the set size.
  EXPECT_EQ(zero, kFrameZeroGroups.size());  // every name above is a group of the table
  EXPECT_EQ(belowSeven, kFrameBelowSevenGroups.size());
}

}  // namespace
