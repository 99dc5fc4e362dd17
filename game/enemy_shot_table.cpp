/*
 * Lists each enemy kind's shot pools as ShotPoolRow entries built by PoolRow, in the order given
 * by the existing comment. A second argument of kFrameZero or kFrameRandom7 sets a row's frame
 * choice; rows without one take PoolRow's default. Because the random frames are taken in row
 * order, inserting, removing or moving a row changes which random value every later row receives.
 */
#include "game/enemy_shot_table.h"

#include "enemies/kind_shot_pools.h"
#include "enemies/squadron_shot_pools.h"

// Kind by kind, and each kind's groups in order: the order of the random frames.
const ShotPoolRow kEnemyShotPools[] = {
    // JetDropper
    PoolRow(JetDropperWhip1Pool),
    PoolRow(JetDropperWhip2Pool),
    PoolRow(JetDropperShotColumn1Pool),
    // LaneDiverLeft
    PoolRow(LaneDiverLeftAimedShot1Pool),
    // LaneDiverRight
    PoolRow(LaneDiverRightAimedShot1Pool),
    // TrackerA
    PoolRow(TrackerAAimedShot1Pool),
    // TrackerB
    PoolRow(TrackerBAimedShot1Pool, kFrameZero),
    // SlowDropper
    PoolRow(SlowDropperAimedShot1Pool, kFrameZero),
    // JetCarrier
    PoolRow(JetCarrierShotColumn1Pool),
    PoolRow(JetCarrierDropShot1Pool, kFrameZero),
    PoolRow(JetCarrierDropShot2Pool, kFrameZero),
    PoolRow(JetCarrierDropShot3Pool, kFrameZero),
    // CrosserLeft
    PoolRow(CrosserLeftAimedStream1Pool),
    PoolRow(CrosserLeftAimedStream2Pool),
    PoolRow(CrosserLeftAimedStream3Pool),
    PoolRow(CrosserLeftDropShot1Pool),
    PoolRow(CrosserLeftDropShot2Pool),
    PoolRow(CrosserLeftDropShot3Pool),
    PoolRow(CrosserLeftAimedFan1Pool, kFrameZero),
    // CrosserRight
    PoolRow(CrosserRightAimedStream1Pool),
    PoolRow(CrosserRightAimedStream2Pool),
    PoolRow(CrosserRightAimedStream3Pool),
    PoolRow(CrosserRightDropShot1Pool),
    PoolRow(CrosserRightDropShot2Pool),
    PoolRow(CrosserRightDropShot3Pool),
    PoolRow(CrosserRightAimedFan1Pool, kFrameZero),
    // JetBomber
    PoolRow(JetBomberDropShot1Pool),
    PoolRow(JetBomberDropShot2Pool),
    PoolRow(JetBomberDropShot3Pool),
    PoolRow(JetBomberDropShot4Pool),
    PoolRow(JetBomberDropShot5Pool),
    PoolRow(JetBomberShotColumn1Pool),
    PoolRow(JetBomberShotColumn2Pool),
    PoolRow(JetBomberShotColumn3Pool),
    PoolRow(JetBomberShotColumn4Pool),
    PoolRow(JetBomberShotColumn5Pool),
    // SweeperLeft
    PoolRow(SweeperLeftAimedShot1Pool),
    PoolRow(SweeperLeftAimedStream1Pool),
    PoolRow(SweeperLeftAimedStream2Pool),
    PoolRow(SweeperLeftDropShot1Pool),
    PoolRow(SweeperLeftDropShot2Pool),
    PoolRow(SweeperLeftDropShot3Pool),
    // SweeperRight
    PoolRow(SweeperRightAimedShot1Pool),
    PoolRow(SweeperRightAimedStream1Pool),
    PoolRow(SweeperRightAimedStream2Pool),
    PoolRow(SweeperRightDropShot1Pool),
    PoolRow(SweeperRightDropShot2Pool),
    PoolRow(SweeperRightDropShot3Pool),
    // GunshipLeft
    PoolRow(GunshipLeftAimedFan1Pool, kFrameRandom7),
    PoolRow(GunshipLeftAimedFan2Pool, kFrameRandom7),
    PoolRow(GunshipLeftAimedFan3Pool, kFrameRandom7),
    PoolRow(GunshipLeftDropShot1Pool),
    PoolRow(GunshipLeftDropShot2Pool),
    PoolRow(GunshipLeftDropShot3Pool),
    PoolRow(GunshipLeftDropShot4Pool),
    PoolRow(GunshipLeftDropShot5Pool),
    // GunshipRight
    PoolRow(GunshipRightAimedFan1Pool, kFrameRandom7),
    PoolRow(GunshipRightAimedFan2Pool, kFrameRandom7),
    PoolRow(GunshipRightAimedFan3Pool, kFrameRandom7),
    PoolRow(GunshipRightDropShot1Pool),
    PoolRow(GunshipRightDropShot2Pool),
    PoolRow(GunshipRightDropShot3Pool),
    PoolRow(GunshipRightDropShot4Pool),
    PoolRow(GunshipRightDropShot5Pool),
    // CornerDiverLeft
    PoolRow(CornerDiverLeftShotColumn1Pool),
    PoolRow(CornerDiverLeftDropShot1Pool),
    PoolRow(CornerDiverLeftDropShot2Pool),
    PoolRow(CornerDiverLeftDropShot3Pool),
    PoolRow(CornerDiverLeftDropShot4Pool),
    PoolRow(CornerDiverLeftDropShot5Pool),
    // SideDiverLeft
    PoolRow(SideDiverLeftShotColumn1Pool),
    PoolRow(SideDiverLeftDropShot1Pool),
    PoolRow(SideDiverLeftDropShot2Pool),
    PoolRow(SideDiverLeftDropShot3Pool),
    PoolRow(SideDiverLeftDropShot4Pool),
    PoolRow(SideDiverLeftDropShot5Pool),
    // DiagonalSquadronLeft
    PoolRow(DiagonalSquadronLeftDropShot1Pool),
    PoolRow(DiagonalSquadronLeftDropShot2Pool),
    PoolRow(DiagonalSquadronLeftDropShot3Pool),
    PoolRow(DiagonalSquadronLeftDropShot4Pool),
    PoolRow(DiagonalSquadronLeftDropShot5Pool),
    // CornerDiverRight
    PoolRow(CornerDiverRightShotColumn1Pool),
    PoolRow(CornerDiverRightDropShot1Pool),
    PoolRow(CornerDiverRightDropShot2Pool),
    PoolRow(CornerDiverRightDropShot3Pool),
    PoolRow(CornerDiverRightDropShot4Pool),
    PoolRow(CornerDiverRightDropShot5Pool),
    // SideDiverRight
    PoolRow(SideDiverRightShotColumn1Pool),
    PoolRow(SideDiverRightDropShot1Pool),
    PoolRow(SideDiverRightDropShot2Pool),
    PoolRow(SideDiverRightDropShot3Pool),
    PoolRow(SideDiverRightDropShot4Pool),
    PoolRow(SideDiverRightDropShot5Pool),
    // DiagonalSquadronRight
    PoolRow(DiagonalSquadronRightDropShot1Pool),
    PoolRow(DiagonalSquadronRightDropShot2Pool),
    PoolRow(DiagonalSquadronRightDropShot3Pool),
    PoolRow(DiagonalSquadronRightDropShot4Pool),
    PoolRow(DiagonalSquadronRightDropShot5Pool),
    // SquadronTopLeft
    PoolRow(SquadronTopLeftAimedStream1Pool),
    PoolRow(SquadronTopLeftAimedStream2Pool),
    // SquadronTopRight
    PoolRow(SquadronTopRightAimedStream1Pool),
    PoolRow(SquadronTopRightAimedStream2Pool),
    // SquadronBottomLeft
    PoolRow(SquadronBottomLeftAimedStream1Pool),
    PoolRow(SquadronBottomLeftAimedStream2Pool),
    // SquadronBottomRight
    PoolRow(SquadronBottomRightAimedStream1Pool),
    PoolRow(SquadronBottomRightAimedStream2Pool),
    // DipSquadronLeft
    PoolRow(DipSquadronLeftAimedShot1Pool),
    // DipSquadronRight
    PoolRow(DipSquadronRightAimedShot1Pool),
    // ClimbSquadronLeft
    PoolRow(ClimbSquadronLeftAimedShot1Pool),
    // ClimbSquadronRight
    PoolRow(ClimbSquadronRightAimedShot1Pool),
    // LockSquadronTopLeft
    PoolRow(LockSquadronTopLeftAimedStream1Pool),
    PoolRow(LockSquadronTopLeftAimedStream2Pool),
    // LockSquadronTopRight
    PoolRow(LockSquadronTopRightAimedStream1Pool),
    PoolRow(LockSquadronTopRightAimedStream2Pool),
    // CruiserA
    PoolRow(CruiserAAimedFan1Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan2Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan3Pool, kFrameRandom7),
    PoolRow(CruiserATwinDrop1Pool, kFrameRandom7),
    PoolRow(CruiserASplitDrop1Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan4Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan5Pool, kFrameRandom7),
    PoolRow(CruiserAAimedFan6Pool, kFrameRandom7),
    // CruiserB
    PoolRow(CruiserBTwinDrop1Pool, kFrameRandom7),
    PoolRow(CruiserBSplitDrop1Pool, kFrameRandom7),
    PoolRow(CruiserBAimedFan1Pool, kFrameRandom7),
    PoolRow(CruiserBAimedRing1Pool, kFrameRandom7),
    // HoverShipLeft
    PoolRow(HoverShipLeftSpinStream1Pool, kFrameRandom7),
    PoolRow(HoverShipLeftSpinStream2Pool, kFrameRandom7),
    PoolRow(HoverShipLeftQuadDrop1Pool),
    // HoverShipRight
    PoolRow(HoverShipRightSpinStream1Pool, kFrameRandom7),
    PoolRow(HoverShipRightSpinStream2Pool, kFrameRandom7),
    PoolRow(HoverShipRightQuadDrop1Pool),
    // WhipShipLeft
    PoolRow(WhipShipLeftWhip1Pool),
    PoolRow(WhipShipLeftWhip2Pool),
    PoolRow(WhipShipLeftQuadDrop1Pool),
    // WhipShipRight
    PoolRow(WhipShipRightWhip1Pool),
    PoolRow(WhipShipRightWhip2Pool),
    PoolRow(WhipShipRightQuadDrop1Pool),
    // DiveShipLeft
    PoolRow(DiveShipLeftSpreadDrop1Pool),
    // DiveShipRight
    PoolRow(DiveShipRightSpreadDrop1Pool),
    // HeavyHoverShip
    PoolRow(HeavyHoverShipSpreadDrop1Pool),
};

// Taken from the array's size here, where its full type is known, so the count follows rows that
// are added or removed.
const int kEnemyShotPoolCount = static_cast<int>(sizeof(kEnemyShotPools) / sizeof(kEnemyShotPools[0]));
