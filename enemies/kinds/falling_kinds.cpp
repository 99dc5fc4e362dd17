// The falling kinds (the jet dropper, the lane divers, the trackers, the slow
// dropper, the jet carrier and the jet bomber): their info rows, their rows of
// the enemy-kind template and their operations. All draw in the plain form
// and leave below the field.
#include "enemies/kinds/falling_kinds.h"

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/squadron_shot_pools.h"
#include "engine/layout.h"
#include "game/shot_parking.h"

namespace {
// Every kind in this file except the jet bomber uses this one leave row. The bounds given as kOpen
// sit on both sides and the top, so 600 is the only finite edge, and kinds that leave are sent to
// kParkedX.
constexpr LeaveRow kLeavesBelow = LeavesBox(-kOpen, kOpen, -kOpen, 600, kParkedX);
// Hit boxes that several kinds share.
// The trackers, the slow dropper, the jet carrier and the jet bomber.
constexpr TargetBox kFallingShipBox =
    HitBox().SeenFrom(-30, -30).X({-40, 60}, {-60, 80}, {-20, 80}).Y(-60, 50).Pays(100, 50, 50);
// Both lane divers.
constexpr TargetBox kLaneDiverBox =
    HitBox().SeenFrom(-50, -50).X({-40, 40}, {-60, 60}, {-20, 60}).Y(-60, 50).Pays(100, 50, 50);

}  // namespace

// JetDropper
void HitJetDropper(int slot) { HitEnemySlot(JetDropperPool, slot); }
// Shot groups tied to the jet dropper, handed to its info row through ShotsOf; the array's length
// is the group count, three here.
const ShotPoolRow kJetDropperShots[] = {
    ResetRow(kJetDropperWhip1),
    ResetRow(kJetDropperWhip2),
    ResetRow(kJetDropperShotColumn1),
};
// The jet dropper keeps its own hit box instead of a shared one. Its right X edges of 50, 70 and
// 70 sit between the lane divers' 40, 60, 60 and the falling ships' 60, 80, 80, and it is seen
// from -45 rather than -50 or -30.
const KindInfo kJetDropperInfo =
    Kind("JetDropper", JetDropperPool, HitJetDropper, kParkedBelow, ShotsOf(kJetDropperShots),
         HitBox().SeenFrom(-45, -45).X({-40, 50}, {-60, 70}, {-20, 70}).Y(-60, 50).Pays(100, 50, 50));

// The spawn entries follow one pattern across this file. Kinds that move with Falls() leave the
// third entry Unwritten(), while the sliding and tracking kinds give it PlusRand(0, 10). Every
// kind starts at a negative y (-60 to -100), on the side away from the 600 exit.
const EnemyKindRow kJetDropperKind = {
    Listed<kJetDropperInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 30, 310), Fixed(-80), Unwritten(), PlusRand(70, 60)}),
    Falls(),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak10, 70, 80, FlameOver(ImgZfire1, {25, -55}))),
    Explodes(Pieces(kFiveBlastCluster), Pieces(kFiveBlastCluster), 10, FreedGuard::kCleared),
};
// Spawn, Move and Draw only hand the row to the template's SpawnKind, MoveKind and DrawKind, so a
// kind's behaviour is changed in its row; the same holds for every kind below.
void SpawnJetDropper() { SpawnKind(kJetDropperKind); }
void MoveJetDropper() { MoveKind(kJetDropperKind); }
void DrawJetDropper() { DrawKind(kJetDropperKind); }

// LaneDiverLeft
void HitLaneDiverLeft(int slot) { HitEnemySlot(LaneDiverLeftPool, slot); }
const ShotPoolRow kLaneDiverLeftShots[] = {ResetRow(kLaneDiverLeftAimedShot1)};
const KindInfo kLaneDiverLeftInfo = Kind("LaneDiverLeft", LaneDiverLeftPool, HitLaneDiverLeft, kParkedBelow,
                                         ShotsOf(kLaneDiverLeftShots), kLaneDiverBox);

// The spawn x is fixed, with no random part. The left diver starts at FieldLeft + 40 and slides
// rightward, and the right one starts at FieldLeft + 340 and slides leftward. The pair therefore
// begins 300 apart and closes on each other, sharing kLaneDiverBox and the same picture.
const EnemyKindRow kLaneDiverLeftKind = {
    Listed<kLaneDiverLeftInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 40), Fixed(-60), PlusRand(0, 10), PlusRand(60, 180)}),
    Slides(kRightward),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak1, 60, 60)),
    Explodes(Pieces(kSingleBlast), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnLaneDiverLeft() { SpawnKind(kLaneDiverLeftKind); }
void MoveLaneDiverLeft() { MoveKind(kLaneDiverLeftKind); }
void DrawLaneDiverLeft() { DrawKind(kLaneDiverLeftKind); }

// LaneDiverRight
void HitLaneDiverRight(int slot) { HitEnemySlot(LaneDiverRightPool, slot); }
const ShotPoolRow kLaneDiverRightShots[] = {ResetRow(kLaneDiverRightAimedShot1)};
const KindInfo kLaneDiverRightInfo = Kind("LaneDiverRight", LaneDiverRightPool, HitLaneDiverRight, kParkedBelow,
                                          ShotsOf(kLaneDiverRightShots), kLaneDiverBox);

// Mirror of the left diver: only the name, pool, hit operation, shot group, fixed start x and
// slide direction differ.
const EnemyKindRow kLaneDiverRightKind = {
    Listed<kLaneDiverRightInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 340), Fixed(-60), PlusRand(0, 10), PlusRand(60, 180)}),
    Slides(kLeftward),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak1, 60, 60)),
    Explodes(Pieces(kSingleBlast), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnLaneDiverRight() { SpawnKind(kLaneDiverRightKind); }
void MoveLaneDiverRight() { MoveKind(kLaneDiverRightKind); }
void DrawLaneDiverRight() { DrawKind(kLaneDiverRightKind); }

// TrackerA
void HitTrackerA(int slot) { HitEnemySlot(TrackerAPool, slot); }
const ShotPoolRow kTrackerAShots[] = {ResetRow(kTrackerAAimedShot1)};
const KindInfo kTrackerAInfo =
    Kind("TrackerA", TrackerAPool, HitTrackerA, kParkedBelow, ShotsOf(kTrackerAShots), kFallingShipBox);

// Both Explodes entries use this same list: one main picture and three debris offsets, against
// five debris offsets in TrackerB's list.
constexpr ExplosionPiece kTrackerABlast[] = {MainPiece(ImgZbak2b), Debris(-5, -5), Debris(6, 6), Debris(-6, 4)};
// Tracks(50) and a fourth spawn entry based at 120 set TrackerA apart from TrackerB. TrackerB uses
// Tracks(55) and 140, with the same picture, box and spawn x.
const EnemyKindRow kTrackerAKind = {
    Listed<kTrackerAInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 0, 360), Fixed(-80), PlusRand(0, 10), PlusRand(120, 80)}),
    Tracks(50),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak6, 79, 79)),
    Explodes(Pieces(kTrackerABlast), Pieces(kTrackerABlast), 8, FreedGuard::kCleared),
};
void SpawnTrackerA() { SpawnKind(kTrackerAKind); }
void MoveTrackerA() { MoveKind(kTrackerAKind); }
void DrawTrackerA() { DrawKind(kTrackerAKind); }

// TrackerB
void HitTrackerB(int slot) { HitEnemySlot(TrackerBPool, slot); }
const ShotPoolRow kTrackerBShots[] = {ResetRow(kTrackerBAimedShot1)};
const KindInfo kTrackerBInfo =
    Kind("TrackerB", TrackerBPool, HitTrackerB, kParkedBelow, ShotsOf(kTrackerBShots), kFallingShipBox);

constexpr ExplosionPiece kTrackerBBlast[] = {MainPiece(ImgZbak2b), Debris(-4, -6), Debris(6, 5),
                                             Debris(-6, 3),        Debris(6, -6),  Debris(5, -5)};
const EnemyKindRow kTrackerBKind = {
    Listed<kTrackerBInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 0, 360), Fixed(-80), PlusRand(0, 10), PlusRand(140, 80)}),
    Tracks(55),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak6, 79, 79)),
    Explodes(Pieces(kTrackerBBlast), Pieces(kTrackerBBlast), 8, FreedGuard::kCleared),
};
void SpawnTrackerB() { SpawnKind(kTrackerBKind); }
void MoveTrackerB() { MoveKind(kTrackerBKind); }
void DrawTrackerB() { DrawKind(kTrackerBKind); }

// SlowDropper
void HitSlowDropper(int slot) { HitEnemySlot(SlowDropperPool, slot); }
const ShotPoolRow kSlowDropperShots[] = {ResetRow(kSlowDropperAimedShot1)};
const KindInfo kSlowDropperInfo =
    Kind("SlowDropper", SlowDropperPool, HitSlowDropper, kParkedBelow, ShotsOf(kSlowDropperShots), kFallingShipBox);

// Unlike the first five kinds, its two Explodes pieces differ (kDebrisBurst then kSingleBlast), a
// pair the jet carrier repeats. Its fourth spawn entry is based at 40, the lowest in this file.
const EnemyKindRow kSlowDropperKind = {
    Listed<kSlowDropperInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 0, 360), Fixed(-80), Unwritten(), PlusRand(40, 80)}),
    Falls(),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak6, 79, 79)),
    Explodes(Pieces(kDebrisBurst), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnSlowDropper() { SpawnKind(kSlowDropperKind); }
void MoveSlowDropper() { MoveKind(kSlowDropperKind); }
void DrawSlowDropper() { DrawKind(kSlowDropperKind); }

// JetCarrier
void HitJetCarrier(int slot) { HitEnemySlot(JetCarrierPool, slot); }
const ShotPoolRow kJetCarrierShots[] = {
    ResetRow(kJetCarrierShotColumn1),
    ResetRow(kJetCarrierDropShot1),
    ResetRow(kJetCarrierDropShot2),
    ResetRow(kJetCarrierDropShot3),
};
// The jet carrier and jet bomber are the only kinds here parked with kParkedAbove; the other six
// use kParkedBelow.
const KindInfo kJetCarrierInfo =
    Kind("JetCarrier", JetCarrierPool, HitJetCarrier, kParkedAbove, ShotsOf(kJetCarrierShots), kFallingShipBox);

const EnemyKindRow kJetCarrierKind = {
    Listed<kJetCarrierInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 0, 360), Fixed(-80), Unwritten(), PlusRand(50, 60)}),
    Falls(),
    kLeavesBelow,
    kNoSights,
    Plain(Ship(ImgSzak9, 80, 80, FlamesUnder(ImgZfire2, {5, -54}, {55, -54}))),
    Explodes(Pieces(kDebrisBurst), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnJetCarrier() { SpawnKind(kJetCarrierKind); }
void MoveJetCarrier() { MoveKind(kJetCarrierKind); }
void DrawJetCarrier() { DrawKind(kJetCarrierKind); }

// JetBomber
void HitJetBomber(int slot) { HitEnemySlot(JetBomberPool, slot); }
// Ten groups, five drop shots then five shot columns, the longest shot list in this file.
const ShotPoolRow kJetBomberShots[] = {
    ResetRow(kJetBomberDropShot1),   ResetRow(kJetBomberDropShot2),   ResetRow(kJetBomberDropShot3),
    ResetRow(kJetBomberDropShot4),   ResetRow(kJetBomberDropShot5),   ResetRow(kJetBomberShotColumn1),
    ResetRow(kJetBomberShotColumn2), ResetRow(kJetBomberShotColumn3), ResetRow(kJetBomberShotColumn4),
    ResetRow(kJetBomberShotColumn5),
};
const KindInfo kJetBomberInfo =
    Kind("JetBomber", JetBomberPool, HitJetBomber, kParkedAbove, ShotsOf(kJetBomberShots), kFallingShipBox);

// Its left exit only catches free slots that the stage reset left at x -500,
// y -500: a flying bomber never moves sideways.
const EnemyKindRow kJetBomberKind = {
    Listed<kJetBomberInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft - 20, 400), Fixed(-100), Unwritten(), PlusRand(52, 68)}),
    Falls(),
    LeavesBox(FieldLeft - 80, kOpen, -kOpen, 600, kParkedX),
    kNoSights,
    Plain(Ship(ImgSzak12, 80, 100, FlamesUnder(ImgZfire2, {1, -46}, {59, -46}))),
    Explodes(Pieces(kClimbCluster), Pieces(kClimbCluster), 8, FreedGuard::kCleared),
};
// The row above spawns from a base x of FieldLeft - 20 with a span of 400, and its left exit at
// FieldLeft - 80 lies 60 further out than that base. The bomber also starts highest of all the
// kinds, at y -100.
void SpawnJetBomber() { SpawnKind(kJetBomberKind); }
void MoveJetBomber() { MoveKind(kJetBomberKind); }
void DrawJetBomber() { DrawKind(kJetBomberKind); }
