// The gunships, the divers and the diagonal squadrons that enter ship by ship:
// their info rows, their rows of the enemy-kind template and their
// operations. The side divers share the corner divers' lock sights, which the
// corner divers' info rows hold.
#include "enemies/kinds/divers_gunships.h"

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kind_shot_pools.h"
#include "enemies/kinds/corner_diver_shots.h"
#include "enemies/kinds/diagonal_squadron_shots.h"
#include "enemies/kinds/gunship_shots.h"
#include "enemies/kinds/side_diver_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/squadron_shot_pools.h"
#include "engine/layout.h"
#include "game/shot_parking.h"

namespace {
// Passed three times to SwingingLasers. The left corner diver gives L for every laser and the
// right one gives R, so the sign alone picks the side.
constexpr int L = -1, R = 1;  // the side a swinging laser leaves to

// Eight blast cells at fixed places on the gunship, which flies on while they
// burn; GunshipRight's seventh comes from ImgZbak2b.
// clang-format off
constexpr ExplosionPiece kGunshipLeftBlast[] = {
    FixedPiece(ImgZbak2b, -25, 35), FixedPiece(ImgZbak3b, 135, 35), FixedPiece(ImgZbak2b, 55, -45),
    FixedPiece(ImgZbak2b, 55, 115), FixedPiece(ImgZbak2b, -2, -22), FixedPiece(ImgZbak2b, 112, -22),
    FixedPiece(ImgZbak3b, -2, 92),  FixedPiece(ImgZbak3b, 112, 92)};
// Apart from its seventh cell, this array matches kGunshipLeftBlast piece for piece. Moving a cell
// on one gunship usually means moving it on both.
constexpr ExplosionPiece kGunshipRightBlast[] = {
    FixedPiece(ImgZbak2b, -25, 35), FixedPiece(ImgZbak3b, 135, 35), FixedPiece(ImgZbak2b, 55, -45),
    FixedPiece(ImgZbak2b, 55, 115), FixedPiece(ImgZbak2b, -2, -22), FixedPiece(ImgZbak2b, 112, -22),
    FixedPiece(ImgZbak2b, -2, 92),  FixedPiece(ImgZbak3b, 112, 92)};
// Both gunships build their explosion here, so they share the count 8, FreedGuard::kUntouched and
// WreckSpeeds::kKept; only the cell list differs. The diver rows call Explodes directly and give
// no wreck-speed argument.
constexpr ExplosionRow GunshipExplosion(PieceList pieces) {
  // The one list goes into both piece places. Side divers and diagonal squadrons instead give
  // their own list first and kSingleBlast second.
  return Explodes(pieces, pieces, 8, FreedGuard::kUntouched, WreckSpeeds::kKept);
}
// clang-format on
constexpr LeaveRow kGunshipLeave = LeavesBox(-kOpen, kOpen, -kOpen, 600, kParkedX);

// A diver leaves on any side, parked at x 175; then its sight is tested.
constexpr LeaveRow kDiverLeave = LeavesBox(FieldLeft - 90, FieldLeft + 440, -90, 600, FieldLeft + 175);
// The stray-sight box sits inside kDiverLeave on the left (FieldLeft - 30 against - 90) and at the
// top (-70 against -90), with the same right and bottom edges. It parks at FieldLeft + 190, which
// is 15 to the right of the leave park.
constexpr StraySight kDiverStraySight = {FieldLeft - 30, FieldLeft + 440, -70, 600, FieldLeft + 190};
// One sight drawing shared by all four diver rows that carry sights; the diagonal squadrons take
// kNoSights instead.
constexpr SightDraw kDiverSight = {15, 15, 0};
// A main piece plus six debris offsets. The corner divers use kSingleBlast instead, and
// kDiagonalSquadronBlast repeats these values.
constexpr ExplosionPiece kSideDiverBlast[] = {MainPiece(ImgZbak2b), Debris(-4, -6), Debris(1, 7), Debris(7, -1),
                                              Debris(-6, 3),        Debris(7, 6),   Debris(5, -8)};

// The diagonal squadrons: one ship every 100 Schedule calls; the timers wrap
// only once past 500, so slot 4's key 500 fires.
constexpr EntrySchedule kDiagonalEntries = {500, TimerWrap::kAboveWrap, 100, EntryTimer::kRunsOn};
// The same box as kDiverLeave, but it parks at kParkedX as the gunships do; the rows that use it
// carry no sights.
constexpr LeaveRow kDiagonalLeave = LeavesBox(FieldLeft - 90, FieldLeft + 440, -90, 600, kParkedX);
// Equal to kSideDiverBlast but kept as its own array, so changing one kind's blast leaves the
// other untouched.
constexpr ExplosionPiece kDiagonalSquadronBlast[] = {MainPiece(ImgZbak2b), Debris(-4, -6), Debris(1, 7), Debris(7, -1),
                                                     Debris(-6, 3),        Debris(7, 6),   Debris(5, -8)};
// Hit boxes that several kinds share.
// Both gunships.
constexpr TargetBox kGunshipBox = HitBox().SeenFrom(-30, 5).X({0, 140}, {0, 180}).Y(-60, 50).Pays(100, 50, 50);
// The corner and side divers and the diagonal squadrons, both sides.
constexpr TargetBox kDiverBox =
    HitBox().SeenFrom(-30, -30).X({0, 30}, {0, 70}).Y(-60, 50).Pays(20, 50, 50).PaidInEveryMode(kPassB);

}  // namespace

// GunshipLeft
void HitGunshipLeft(int slot) { HitEnemySlot(GunshipLeftPool, slot); }
// clang-format off
const ShotPoolRow kGunshipLeftShots[] = {
    ResetRow(kGunshipLeftAimedFan1),
    ResetRow(kGunshipLeftAimedFan2),
    ResetRow(kGunshipLeftAimedFan3),
    ResetRow(kGunshipLeftDropShot1),
    ResetRow(kGunshipLeftDropShot2),
    ResetRow(kGunshipLeftDropShot3),
    ResetRow(kGunshipLeftDropShot4),
    ResetRow(kGunshipLeftDropShot5),
};
// clang-format on
const KindInfo kGunshipLeftInfo =
    Kind("GunshipLeft", GunshipLeftPool, HitGunshipLeft, kParkedBelow, ShotsOf(kGunshipLeftShots), kGunshipBox);

// Fills every free slot with start values FieldLeft - 200 and -160, leaves the third unwritten and
// takes PlusRand(80, 80) for the fourth, then dives through Dives45(kRightward). It carries no
// sights, and its ship is drawn Plain rather than Guarded.
const EnemyKindRow kGunshipLeftKind = {
    Listed<kGunshipLeftInfo>(),
    EveryFreeSlot({Fixed(FieldLeft - 200), Fixed(-160), Unwritten(), PlusRand(80, 80)}),
    Dives45(kRightward),
    kGunshipLeave,
    kNoSights,
    Plain(Ship(ImgSzak52, 200, 160)),
    GunshipExplosion(Pieces(kGunshipLeftBlast)),
};
// Spawn, Move and Draw hand the row to the shared template, so everything kind-specific lives in
// kGunshipLeftKind.
void SpawnGunshipLeft() { SpawnKind(kGunshipLeftKind); }
void MoveGunshipLeft() { MoveKind(kGunshipLeftKind); }
void DrawGunshipLeft() { DrawKind(kGunshipLeftKind); }

// GunshipRight
void HitGunshipRight(int slot) { HitEnemySlot(GunshipRightPool, slot); }
// clang-format off
const ShotPoolRow kGunshipRightShots[] = {
    ResetRow(kGunshipRightAimedFan1),
    ResetRow(kGunshipRightAimedFan2),
    ResetRow(kGunshipRightAimedFan3),
    ResetRow(kGunshipRightDropShot1),
    ResetRow(kGunshipRightDropShot2),
    ResetRow(kGunshipRightDropShot3),
    ResetRow(kGunshipRightDropShot4),
    ResetRow(kGunshipRightDropShot5),
};
// clang-format on
const KindInfo kGunshipRightInfo =
    Kind("GunshipRight", GunshipRightPool, HitGunshipRight, kParkedBelow, ShotsOf(kGunshipRightShots), kGunshipBox);

// Mirror of kGunshipLeftKind: it starts at FieldLeft + 440 and dives leftward. It shares the
// picture, size, leave box and hit box, and differs only in its blast array.
const EnemyKindRow kGunshipRightKind = {
    Listed<kGunshipRightInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 440), Fixed(-160), Unwritten(), PlusRand(80, 80)}),
    Dives45(kLeftward),
    kGunshipLeave,
    kNoSights,
    Plain(Ship(ImgSzak52, 200, 160)),
    GunshipExplosion(Pieces(kGunshipRightBlast)),
};
// The same three forwards as the left gunship, applied to this kind's row.
void SpawnGunshipRight() { SpawnKind(kGunshipRightKind); }
void MoveGunshipRight() { MoveKind(kGunshipRightKind); }
void DrawGunshipRight() { DrawKind(kGunshipRightKind); }

// CornerDiverLeft
void HitCornerDiverLeft(int slot) { HitEnemySlot(CornerDiverLeftPool, slot); }
// clang-format off
const ShotPoolRow kCornerDiverLeftShots[] = {
    ResetRow(kCornerDiverLeftShotColumn1), ResetRow(kCornerDiverLeftDropShot1),
    ResetRow(kCornerDiverLeftDropShot2),   ResetRow(kCornerDiverLeftDropShot3),
    ResetRow(kCornerDiverLeftDropShot4),   ResetRow(kCornerDiverLeftDropShot5),
};
// clang-format on
const KindInfo kCornerDiverLeftInfo = Kind("CornerDiverLeft", CornerDiverLeftPool, HitCornerDiverLeft, kParkedBelow,
                                           ShotsOf(kCornerDiverLeftShots), kDiverBox)
                                          .Lockable(CornerDiverLeftLockMarkers, {30, 60, 30, 60})
                                          .SwingingLasers(CornerDiverLeftLasers, L, L, L);

// Starts at FieldLeft - 90, y -90, with third and fourth values PlusRand(60, 70) and PlusRand(70,
// 70), then slides rightward. It owns its sights, with SpawnSight::kUnlocks, and passes
// kSingleBlast as both explosion lists.
const EnemyKindRow kCornerDiverLeftKind = {
    Listed<kCornerDiverLeftInfo>(),
    EveryFreeSlot({Fixed(FieldLeft - 90), Fixed(-90), PlusRand(60, 70), PlusRand(70, 70)}),
    Slides(kRightward),
    kDiverLeave,
    OwnSights(kDiverSight, SpawnSight::kUnlocks, kDiverStraySight),
    Guarded(Ship(ImgSzak21, 90, 90)),
    Explodes(Pieces(kSingleBlast), Pieces(kSingleBlast), 8, FreedGuard::kUntouched),
};
// Forwards to the shared template; the locking below goes through the info row instead.
void SpawnCornerDiverLeft() { SpawnKind(kCornerDiverLeftKind); }
void MoveCornerDiverLeft() { MoveKind(kCornerDiverLeftKind); }
void DrawCornerDiverLeft() { DrawKind(kCornerDiverLeftKind); }
// Marks this slot's sight as locked through kCornerDiverLeftInfo. The left side divers draw on
// that info's markers too.
void MarkLockedCornerDiverLeft(int slot) { LockSight(kCornerDiverLeftInfo, slot); }

// SideDiverLeft
void HitSideDiverLeft(int slot) { HitEnemySlot(SideDiverLeftPool, slot); }
// The same six reset rows as the corner diver's list, column first and then drops 1 to 5, each on
// this kind's own pools.
const ShotPoolRow kSideDiverLeftShots[] = {
    ResetRow(kSideDiverLeftShotColumn1), ResetRow(kSideDiverLeftDropShot1), ResetRow(kSideDiverLeftDropShot2),
    ResetRow(kSideDiverLeftDropShot3),   ResetRow(kSideDiverLeftDropShot4), ResetRow(kSideDiverLeftDropShot5),
};
// Unlike kCornerDiverLeftInfo, this info has no Lockable or SwingingLasers. The row reaches lock
// markers through SightsOf instead.
const KindInfo kSideDiverLeftInfo =
    Kind("SideDiverLeft", SideDiverLeftPool, HitSideDiverLeft, kParkedBelow, ShotsOf(kSideDiverLeftShots), kDiverBox);

// Side diver slot k uses CornerDiverLeft's marker k: whichever kind resets,
// moves or draws it last decides where it is.
static_assert(kSideDiverSlots <= kEnemyLockMarkers, "a side diver slot without a marker");
// Enters at y 60 instead of the corner diver's -90, with its own PlusRand values, and gives
// kSideDiverBlast as its first explosion list.
const EnemyKindRow kSideDiverLeftKind = {
    Listed<kSideDiverLeftInfo>(),
    EveryFreeSlot({Fixed(FieldLeft - 90), Fixed(60), PlusRand(70, 80), PlusRand(80, 80)}),
    Slides(kRightward),
    kDiverLeave,
    SightsOf(kCornerDiverLeftInfo, kDiverSight, SpawnSight::kUnlocks, kDiverStraySight),
    Guarded(Ship(ImgSzak21, 90, 90)),
    Explodes(Pieces(kSideDiverBlast), Pieces(kSingleBlast), 8, FreedGuard::kUntouched),
};
// Plain forwards; this kind has no MarkLocked of its own.
void SpawnSideDiverLeft() { SpawnKind(kSideDiverLeftKind); }
void MoveSideDiverLeft() { MoveKind(kSideDiverLeftKind); }
void DrawSideDiverLeft() { DrawKind(kSideDiverLeftKind); }

// DiagonalSquadronLeft
void HitDiagonalSquadronLeft(int slot) { HitEnemySlot(DiagonalSquadronLeftPool, slot); }
// Five drop rows and no shot column, in the parking order listed in the shots header.
const ShotPoolRow kDiagonalSquadronLeftShots[] = {
    ResetRow(kDiagonalSquadronLeftDropShot1), ResetRow(kDiagonalSquadronLeftDropShot2),
    ResetRow(kDiagonalSquadronLeftDropShot3), ResetRow(kDiagonalSquadronLeftDropShot4),
    ResetRow(kDiagonalSquadronLeftDropShot5),
};
// No lock markers or lasers here; the row below uses kNoSights.
const KindInfo kDiagonalSquadronLeftInfo =
    Kind("DiagonalSquadronLeft", DiagonalSquadronLeftPool, HitDiagonalSquadronLeft, kParkedBelow,
         ShotsOf(kDiagonalSquadronLeftShots), kDiverBox);

// Every start value is Fixed, so each ship on this side enters at FieldLeft - 90, y 20 with 200
// and 200. Only kDiagonalEntries spaces the ships apart in time.
const EnemyKindRow kDiagonalSquadronLeftKind = {
    Listed<kDiagonalSquadronLeftInfo>(),
    BySchedule({Fixed(FieldLeft - 90), Fixed(20), Fixed(200), Fixed(200)}, kDiagonalEntries),
    Slides(kRightward),
    kDiagonalLeave,
    kNoSights,
    Guarded(Ship(ImgSzak21, 90, 90)),
    Explodes(Pieces(kDiagonalSquadronBlast), Pieces(kSingleBlast), 8, FreedGuard::kUntouched),
};
// Spawns one given slot, whereas the EveryFreeSlot kinds spawn through SpawnKind.
void SpawnDiagonalSquadronLeftSlot(int slot) { SpawnKindSlot(kDiagonalSquadronLeftKind, slot); }
// Each call is one tick of kDiagonalEntries' timers, so the rate of calls sets how quickly ships
// enter.
void ScheduleDiagonalSquadronLeft() { ScheduleKind(kDiagonalSquadronLeftKind); }
void MoveDiagonalSquadronLeft() { MoveKind(kDiagonalSquadronLeftKind); }
void DrawDiagonalSquadronLeft() { DrawKind(kDiagonalSquadronLeftKind); }

// CornerDiverRight
void HitCornerDiverRight(int slot) { HitEnemySlot(CornerDiverRightPool, slot); }
// clang-format off
const ShotPoolRow kCornerDiverRightShots[] = {
    ResetRow(kCornerDiverRightShotColumn1), ResetRow(kCornerDiverRightDropShot1),
    ResetRow(kCornerDiverRightDropShot2),   ResetRow(kCornerDiverRightDropShot3),
    ResetRow(kCornerDiverRightDropShot4),   ResetRow(kCornerDiverRightDropShot5),
};
// clang-format on
const KindInfo kCornerDiverRightInfo = Kind("CornerDiverRight", CornerDiverRightPool, HitCornerDiverRight, kParkedBelow,
                                            ShotsOf(kCornerDiverRightShots), kDiverBox)
                                           .Lockable(CornerDiverRightLockMarkers, {30, 60, 30, 60})
                                           .SwingingLasers(CornerDiverRightLasers, R, R, R);

// Mirror of the left corner diver: it starts at FieldLeft + 440, slides leftward and draws
// ImgSzak22, and its lasers swing to R.
const EnemyKindRow kCornerDiverRightKind = {
    Listed<kCornerDiverRightInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 440), Fixed(-90), PlusRand(60, 70), PlusRand(70, 70)}),
    Slides(kLeftward),
    kDiverLeave,
    OwnSights(kDiverSight, SpawnSight::kUnlocks, kDiverStraySight),
    Guarded(Ship(ImgSzak22, 90, 90)),
    Explodes(Pieces(kSingleBlast), Pieces(kSingleBlast), 8, FreedGuard::kUntouched),
};
void SpawnCornerDiverRight() { SpawnKind(kCornerDiverRightKind); }
void MoveCornerDiverRight() { MoveKind(kCornerDiverRightKind); }
void DrawCornerDiverRight() { DrawKind(kCornerDiverRightKind); }
// Locks through kCornerDiverRightInfo, whose markers the right side divers share.
void MarkLockedCornerDiverRight(int slot) { LockSight(kCornerDiverRightInfo, slot); }

// SideDiverRight
void HitSideDiverRight(int slot) { HitEnemySlot(SideDiverRightPool, slot); }
// Same layout as the left side diver's list, on the right pools.
const ShotPoolRow kSideDiverRightShots[] = {
    ResetRow(kSideDiverRightShotColumn1), ResetRow(kSideDiverRightDropShot1), ResetRow(kSideDiverRightDropShot2),
    ResetRow(kSideDiverRightDropShot3),   ResetRow(kSideDiverRightDropShot4), ResetRow(kSideDiverRightDropShot5),
};
// Like the left side diver, this info has no Lockable; SightsOf in the row borrows the right
// corner diver's markers.
const KindInfo kSideDiverRightInfo = Kind("SideDiverRight", SideDiverRightPool, HitSideDiverRight, kParkedBelow,
                                          ShotsOf(kSideDiverRightShots), kDiverBox);

// Side diver slot k uses CornerDiverRight's marker k.
const EnemyKindRow kSideDiverRightKind = {
    Listed<kSideDiverRightInfo>(),
    EveryFreeSlot({Fixed(FieldLeft + 440), Fixed(60), PlusRand(70, 80), PlusRand(80, 80)}),
    Slides(kLeftward),
    kDiverLeave,
    SightsOf(kCornerDiverRightInfo, kDiverSight, SpawnSight::kUnlocks, kDiverStraySight),
    Guarded(Ship(ImgSzak22, 90, 90)),
    Explodes(Pieces(kSideDiverBlast), Pieces(kSingleBlast), 8, FreedGuard::kUntouched),
};
void SpawnSideDiverRight() { SpawnKind(kSideDiverRightKind); }
void MoveSideDiverRight() { MoveKind(kSideDiverRightKind); }
void DrawSideDiverRight() { DrawKind(kSideDiverRightKind); }

// DiagonalSquadronRight
void HitDiagonalSquadronRight(int slot) { HitEnemySlot(DiagonalSquadronRightPool, slot); }
// The right-side twin of kDiagonalSquadronLeftShots, in the same order.
const ShotPoolRow kDiagonalSquadronRightShots[] = {
    ResetRow(kDiagonalSquadronRightDropShot1), ResetRow(kDiagonalSquadronRightDropShot2),
    ResetRow(kDiagonalSquadronRightDropShot3), ResetRow(kDiagonalSquadronRightDropShot4),
    ResetRow(kDiagonalSquadronRightDropShot5),
};
// Shares kDiverBox with the divers and, like the left squadron, has no sights.
const KindInfo kDiagonalSquadronRightInfo =
    Kind("DiagonalSquadronRight", DiagonalSquadronRightPool, HitDiagonalSquadronRight, kParkedBelow,
         ShotsOf(kDiagonalSquadronRightShots), kDiverBox);

// Stored with its sign: vx -200 flies to the left.
const EnemyKindRow kDiagonalSquadronRightKind = {
    Listed<kDiagonalSquadronRightInfo>(),
    BySchedule({Fixed(FieldLeft + 440), Fixed(20), Fixed(-200), Fixed(200)}, kDiagonalEntries),
    Slides(kRightward),
    kDiagonalLeave,
    kNoSights,
    Guarded(Ship(ImgSzak22, 90, 90)),
    Explodes(Pieces(kDiagonalSquadronBlast), Pieces(kSingleBlast), 8, FreedGuard::kUntouched),
};
// As on the left, this kind is spawned slot by slot and paced by kDiagonalEntries. Its start
// values differ from the left squadron's only in x FieldLeft + 440 and vx -200.
void SpawnDiagonalSquadronRightSlot(int slot) { SpawnKindSlot(kDiagonalSquadronRightKind, slot); }
void ScheduleDiagonalSquadronRight() { ScheduleKind(kDiagonalSquadronRightKind); }
void MoveDiagonalSquadronRight() { MoveKind(kDiagonalSquadronRightKind); }
void DrawDiagonalSquadronRight() { DrawKind(kDiagonalSquadronRightKind); }
