// The risers, crossers and sweepers, the lockable ordinary kinds: their info
// rows, their rows of the enemy-kind template and their operations. All draw
// in the guarded form, each slot with its own lock sight.
#include "enemies/kinds/risers_crossers_sweepers.h"

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/sweeper_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/squadron_shot_pools.h"
#include "engine/layout.h"

namespace {
// Passed as the last three arguments of SwingingLasers: the small riser gives L, L, R and the
// large one R, R, L, each the other's mirror.
constexpr int L = -1, R = 1;  // the side a swinging laser leaves to

// A riser's sight that lies outside these bounds when its ship leaves is
// unlocked; the crossers and sweepers test x only, from further left.
constexpr StraySight kRiserStraySight = {FieldLeft - 30, FieldLeft + 440, -70, 600, FieldLeft + 190};
// Shared by all four crosser and sweeper rows. Against kRiserStraySight, its left bound lies 40
// further left (FieldLeft - 70 against FieldLeft - 30), and its y bounds are kOpenBelow and
// kOpenAbove in place of -70 and 600. Its other two x values are the same as the riser's.
constexpr StraySight kCrosserStraySight = {FieldLeft - 70, FieldLeft + 440, kOpenBelow, kOpenAbove, FieldLeft + 190};

// The crossers and sweepers leave below (without the sight test) or sideways.
constexpr LeaveRow kCrosserLeave = LeavesBelowThenSideways(FieldLeft - 90, FieldLeft + 440, 600, FieldLeft + 180);

// Seven pieces: a main image and six debris offsets. The crossers give it as their first Explodes
// argument, where the risers give kSingleBlast and the sweepers kFiveBlastCluster.
constexpr ExplosionPiece kCrosserBlast[] = {MainPiece(ImgZbak2b), Debris(-4, -6), Debris(-1, 7), Debris(-7, -1),
                                            Debris(-6, 3),        Debris(7, 6),   Debris(5, -8)};
// Hit boxes that several kinds share.
// Both crossers.
constexpr TargetBox kCrosserBox =
    HitBox().SeenFrom(-60, -60).X({-40, 60}, {-60, 80}, {-20, 80}).Y(-60, 50).Pays(150, 50, 50);
// Both sweepers.
constexpr TargetBox kSweeperBox =
    HitBox().SeenFrom(-30, -30).X({-40, 60}, {-60, 80}, {-20, 80}).Y(-60, 50).Pays(200, 50, 50);

}  // namespace

// RiserSmall
void HitRiserSmall(int slot) { HitEnemySlot(RiserSmallPool, slot); }
// Carries no shot rows (kNoShots) and defines its box inline. Against the large riser, its lock
// box {20, 60, 40, 60} is 20 lower at the first and third values, and each of its x pairs ends at
// 60 rather than 80.
const KindInfo kRiserSmallInfo = Kind("RiserSmall", RiserSmallPool, HitRiserSmall, kParkedBelow, kNoShots,
                                      HitBox().SeenFrom(-30, -30).X({-40, 60}, {0, 60}).Y(-60, 60).Pays(250, 250, 250))
                                     .Lockable(RiserSmallLockMarkers, {20, 60, 40, 60})
                                     .SwingingLasers(RiserSmallLasers, L, L, R);

// Listed<kRiserSmallInfo>() names the info as a template argument, so that info must be a static
// object declared above this row. The large riser's row differs by 20 in step with its Ship sizes
// (100 and 120 against 80 and 100). It has a spawn range of 340 against 360 and MinusRand 80
// against 100. Its first and third leave values are 20 lower, and its last leave value is 170
// against 180.
const EnemyKindRow kRiserSmallKind = {
    Listed<kRiserSmallInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 0, 360), Fixed(480), Fixed(0), MinusRand(-120, 100)}),
    Slides(kLeftward),
    LeavesBox(FieldLeft - 80, FieldLeft + 440, -100, 600, FieldLeft + 180),
    OwnSights({10, 20, 500}, SpawnSight::kUnlocks, kRiserStraySight),
    Guarded(Ship(ImgSzak3, 80, 100)),
    Explodes(Pieces(kSingleBlast), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
// Spawn, Move and Draw forward the kind row. MarkLocked forwards the info row, where Lockable
// attached the lock markers.
void SpawnRiserSmall() { SpawnKind(kRiserSmallKind); }
void MoveRiserSmall() { MoveKind(kRiserSmallKind); }
void DrawRiserSmall() { DrawKind(kRiserSmallKind); }
void MarkLockedRiserSmall(int slot) { LockSight(kRiserSmallInfo, slot); }

// RiserLarge
void HitRiserLarge(int slot) { HitEnemySlot(RiserLargePool, slot); }
// Same box shape and Pays(250, 250, 250) as the small riser, but with the x reach at 80 instead of
// 60; like the small riser, it carries no shot rows.
const KindInfo kRiserLargeInfo = Kind("RiserLarge", RiserLargePool, HitRiserLarge, kParkedBelow, kNoShots,
                                      HitBox().SeenFrom(-30, -30).X({-40, 80}, {0, 80}).Y(-60, 60).Pays(250, 250, 250))
                                     .Lockable(RiserLargeLockMarkers, {40, 60, 60, 60})
                                     .SwingingLasers(RiserLargeLasers, R, R, L);

// Uses sight {20, 30, 0} where the small riser has {10, 20, 500}. Both risers spawn with
// SpawnSight::kUnlocks, where the crossers and sweepers use kLeavesAsIs.
const EnemyKindRow kRiserLargeKind = {
    Listed<kRiserLargeInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft + 0, 340), Fixed(480), Fixed(0), MinusRand(-120, 80)}),
    Slides(kLeftward),
    LeavesBox(FieldLeft - 100, FieldLeft + 440, -120, 600, FieldLeft + 170),
    OwnSights({20, 30, 0}, SpawnSight::kUnlocks, kRiserStraySight),
    Guarded(Ship(ImgSzak4, 100, 120)),
    Explodes(Pieces(kSingleBlast), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnRiserLarge() { SpawnKind(kRiserLargeKind); }
void MoveRiserLarge() { MoveKind(kRiserLargeKind); }
void DrawRiserLarge() { DrawKind(kRiserLargeKind); }
void MarkLockedRiserLarge(int slot) { LockSight(kRiserLargeInfo, slot); }

// CrosserLeft
void HitCrosserLeft(int slot) { HitEnemySlot(CrosserLeftPool, slot); }
// clang-format off
const ShotPoolRow kCrosserLeftShots[] = {
    ResetRow(kCrosserLeftAimedStream1),
    ResetRow(kCrosserLeftAimedStream2),
    ResetRow(kCrosserLeftAimedStream3),
    ResetRow(kCrosserLeftDropShot1),
    ResetRow(kCrosserLeftDropShot2),
    ResetRow(kCrosserLeftDropShot3),
    ResetRow(kCrosserLeftAimedFan1),
};
// clang-format on
const KindInfo kCrosserLeftInfo =
    Kind("CrosserLeft", CrosserLeftPool, HitCrosserLeft, kParkedBelow, ShotsOf(kCrosserLeftShots), kCrosserBox)
        .Lockable(CrosserLeftLockMarkers, {20, 60, 20, 60})
        .Missiles(CrosserLeftMissiles, CrosserLeftSalvoCounters, LaunchCurve::kLeftward, ArmTurn::kTurnsRound);

// Starts at x FieldLeft - 90, the first value kCrosserLeave gets, and slides rightward; the right
// crosser mirrors it from FieldLeft + 440, kCrosserLeave's second value. Among the four missile
// kinds here, only this one's info passes ArmTurn::kTurnsRound; the other three keep heading.
const EnemyKindRow kCrosserLeftKind = {
    Listed<kCrosserLeftInfo>(),
    EveryFreeSlot({Fixed(FieldLeft - 90), PlusRand(0, 100), MinusRand(100, 50), MinusRand(90, 50)}),
    Slides(kRightward),
    kCrosserLeave,
    OwnSights({10, 10, 0}, SpawnSight::kLeavesAsIs, kCrosserStraySight),
    Guarded(Ship(ImgSzak6, 80, 80)),
    Explodes(Pieces(kCrosserBlast), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnCrosserLeft() { SpawnKind(kCrosserLeftKind); }
void MoveCrosserLeft() { MoveKind(kCrosserLeftKind); }
void DrawCrosserLeft() { DrawKind(kCrosserLeftKind); }
void MarkLockedCrosserLeft(int slot) { LockSight(kCrosserLeftInfo, slot); }

// CrosserRight
void HitCrosserRight(int slot) { HitEnemySlot(CrosserRightPool, slot); }
// clang-format off
const ShotPoolRow kCrosserRightShots[] = {
    ResetRow(kCrosserRightAimedStream1),
    ResetRow(kCrosserRightAimedStream2),
    ResetRow(kCrosserRightAimedStream3),
    ResetRow(kCrosserRightDropShot1),
    ResetRow(kCrosserRightDropShot2),
    ResetRow(kCrosserRightDropShot3),
    ResetRow(kCrosserRightAimedFan1),
};
// clang-format on
const KindInfo kCrosserRightInfo =
    Kind("CrosserRight", CrosserRightPool, HitCrosserRight, kParkedBelow, ShotsOf(kCrosserRightShots), kCrosserBox)
        .Lockable(CrosserRightLockMarkers, {20, 60, 20, 60})
        .Missiles(CrosserRightMissiles, CrosserRightSalvoCounters, LaunchCurve::kRightward, ArmTurn::kKeepsHeading);

// Mirrors the left crosser in start x and slide direction and shares its leave row, sight, ship
// and explosion, so a change to any shared constant moves both.
const EnemyKindRow kCrosserRightKind = {
    Listed<kCrosserRightInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 440), PlusRand(0, 100), MinusRand(100, 50), MinusRand(90, 50)}),
    Slides(kLeftward),
    kCrosserLeave,
    OwnSights({10, 10, 0}, SpawnSight::kLeavesAsIs, kCrosserStraySight),
    Guarded(Ship(ImgSzak6, 80, 80)),
    Explodes(Pieces(kCrosserBlast), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnCrosserRight() { SpawnKind(kCrosserRightKind); }
void MoveCrosserRight() { MoveKind(kCrosserRightKind); }
void DrawCrosserRight() { DrawKind(kCrosserRightKind); }
void MarkLockedCrosserRight(int slot) { LockSight(kCrosserRightInfo, slot); }

// SweeperLeft
void HitSweeperLeft(int slot) { HitEnemySlot(SweeperLeftPool, slot); }
// Six reset rows, handed to Kind through ShotsOf. They begin with a single aimed shot; the
// crossers list seven, ending with an aimed fan the sweepers lack.
const ShotPoolRow kSweeperLeftShots[] = {
    ResetRow(kSweeperLeftAimedShot1), ResetRow(kSweeperLeftAimedStream1), ResetRow(kSweeperLeftAimedStream2),
    ResetRow(kSweeperLeftDropShot1),  ResetRow(kSweeperLeftDropShot2),    ResetRow(kSweeperLeftDropShot3),
};
// kSweeperBox is seen from (-30, -30) and pays 200 first, against the crossers' (-60, -60) and
// 150, with the same x and y ranges. Its lock box has 0 where the crossers' has 20.
const KindInfo kSweeperLeftInfo =
    Kind("SweeperLeft", SweeperLeftPool, HitSweeperLeft, kParkedBelow, ShotsOf(kSweeperLeftShots), kSweeperBox)
        .Lockable(SweeperLeftLockMarkers, {20, 60, 0, 60})
        .Missiles(SweeperLeftMissiles, SweeperLeftSalvoCounters, LaunchCurve::kLeftward, ArmTurn::kKeepsHeading);

// Unlike the crossers, it moves by Sweeps and spreads its second spawn value over PlusRand(0, 200)
// rather than 100. It leaves the fourth value Unwritten(), uses ship ImgSzak13 at 80 by 60, and
// explodes as kFiveBlastCluster.
const EnemyKindRow kSweeperLeftKind = {
    Listed<kSweeperLeftInfo>(),
    EveryFreeSlot({Fixed(FieldLeft - 90), PlusRand(0, 200), PlusRand(50, 50), Unwritten()}),
    Sweeps(kRightward),
    kCrosserLeave,
    OwnSights({10, 10, 0}, SpawnSight::kLeavesAsIs, kCrosserStraySight),
    Guarded(Ship(ImgSzak13, 80, 60)),
    Explodes(Pieces(kFiveBlastCluster), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnSweeperLeft() { SpawnKind(kSweeperLeftKind); }
void MoveSweeperLeft() { MoveKind(kSweeperLeftKind); }
void DrawSweeperLeft() { DrawKind(kSweeperLeftKind); }
void MarkLockedSweeperLeft(int slot) { LockSight(kSweeperLeftInfo, slot); }

// SweeperRight
void HitSweeperRight(int slot) { HitEnemySlot(SweeperRightPool, slot); }
const ShotPoolRow kSweeperRightShots[] = {
    ResetRow(kSweeperRightAimedShot1), ResetRow(kSweeperRightAimedStream1), ResetRow(kSweeperRightAimedStream2),
    ResetRow(kSweeperRightDropShot1),  ResetRow(kSweeperRightDropShot2),    ResetRow(kSweeperRightDropShot3),
};
const KindInfo kSweeperRightInfo =
    Kind("SweeperRight", SweeperRightPool, HitSweeperRight, kParkedBelow, ShotsOf(kSweeperRightShots), kSweeperBox)
        .Lockable(SweeperRightLockMarkers, {20, 60, 0, 60})
        .Missiles(SweeperRightMissiles, SweeperRightSalvoCounters, LaunchCurve::kRightward, ArmTurn::kKeepsHeading);

// Mirrors the left sweeper in start x and sweep direction; its info row otherwise differs only by
// LaunchCurve::kRightward.
const EnemyKindRow kSweeperRightKind = {
    Listed<kSweeperRightInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 440), PlusRand(0, 200), PlusRand(50, 50), Unwritten()}),
    Sweeps(kLeftward),
    kCrosserLeave,
    OwnSights({10, 10, 0}, SpawnSight::kLeavesAsIs, kCrosserStraySight),
    Guarded(Ship(ImgSzak13, 80, 60)),
    Explodes(Pieces(kFiveBlastCluster), Pieces(kSingleBlast), 8, FreedGuard::kCleared),
};
void SpawnSweeperRight() { SpawnKind(kSweeperRightKind); }
void MoveSweeperRight() { MoveKind(kSweeperRightKind); }
void DrawSweeperRight() { DrawKind(kSweeperRightKind); }
void MarkLockedSweeperRight(int slot) { LockSight(kSweeperRightInfo, slot); }
