// The five-ship squadrons and the lockable squadrons: their info rows, their
// rows of the enemy-kind template and their operations. Ship k enters on the
// 30·(k + 1)th Schedule call of a 150-call cycle, so ship 4, whose key is the
// wrap value, never enters. The five-ship squadrons draw a sheet cell that
// follows the phase; the lockable ones one picture, in the guarded form, with
// their lock sights.
#include "enemies/kinds/squadrons.h"

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/squadron_shot_pools.h"
#include "engine/layout.h"
#include "game/shot_parking.h"

namespace {

// The kinds marked restart start a ship's timer again when it enters.
constexpr EntrySchedule kRestartingEntries = {150, TimerWrap::kAtWrap, 30, EntryTimer::kRestartsOnEntry};
// Same 150-call cycle and 30-call step as above, but an entering ship's timer keeps running. The
// dip, climb and two lower lockable kinds use this; the other six kinds use kRestartingEntries.
constexpr EntrySchedule kRunningEntries = {150, TimerWrap::kAtWrap, 30, EntryTimer::kRunsOn};

// Every squadron's five legs cover the same phase ranges; the gaps between
// them (10 to 11, ..., 40 to 41, 100 to 101) match none. The phase starts
// again at 0 once it reaches 101.
struct LegRange {
  // Phase bounds of one leg, handed unchanged to SpeedLeg as its from and to.
  float from, to;
};
// Indexed by Leg's n, so n must be 0 to 4; in the constexpr leg tables an index out of range stops
// compilation. Legs 0 to 3 each span about ten phase units while leg 4 spans 59, so a ship spends
// most of its cycle on its last leg.
constexpr LegRange kLegs[] = {{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 100}};
// One above leg 4's end, so the unmatched gap 100 to 101 is the last stretch before the phase
// returns to 0; a value below 100 would cut leg 4 short.
constexpr float kPhaseWrap = 101;

// Builds a leg from the shared range table, so each kind's table gives only its speeds and an
// optional fire hook; callers that omit fire pass a default LegFire {}. Example: Leg(1, 110, 220)
// covers phase 11 to 20 at speeds 110 and 220.
constexpr PathLeg Leg(int n, float vx, float vy, LegFire fire = {}) {
  return SpeedLeg(kLegs[n].from, kLegs[n].to, vx, vy, fire);
}
template <int N>
constexpr PhasePath Legs(float rate, const PathLeg (&legs)[N]) {
  return PhaseScript(rate, SpeedStep::kBeforeClock, kPhaseWrap, legs);
}

// Five-ship squadrons: a new ship stands still for its first Move (its
// speeds are 0) and is parked once past an exit bound.
constexpr SpawnTerms StartAt(int x, int y) { return {Fixed(x), Fixed(y), Fixed(0), Fixed(0)}; }
// Bounded at x FieldLeft + 440 and y 600, with the other two sides given as kOpen.
// SquadronTopLeft, SquadronBottomLeft and DipSquadronLeft share it, so a change moves the exits of
// all three kinds.
constexpr LeaveRow kLeavesBelowOrRight = LeavesBox(-kOpen, FieldLeft + 440, -kOpen, 600, kParkedX);
// Bounded at x FieldLeft - 100 and y 600; shared by SquadronTopRight, SquadronBottomRight and
// DipSquadronRight.
constexpr LeaveRow kLeavesBelowOrLeft = LeavesBox(FieldLeft - 100, kOpen, -kOpen, 600, kParkedX);
// Bounded at x FieldLeft + 440 and y -100; only ClimbSquadronLeft uses it.
constexpr LeaveRow kLeavesAboveOrRight = LeavesBox(-kOpen, FieldLeft + 440, -100, kOpen, kParkedX);
// Bounded at x FieldLeft - 100 and y -100; only ClimbSquadronRight uses it.
constexpr LeaveRow kLeavesAboveOrLeft = LeavesBox(FieldLeft - 100, kOpen, -100, kOpen, kParkedX);
// One value for every PhaseSheet row here, so all eight non-lockable kinds change together. The
// top and bottom kinds read the sheet with kPhaseForward, and the dip and climb kinds with
// kPhaseReverse.
constexpr int kSheetCell = 100;

// With EffectsFlag 0 every squadron shows one blast cell at its corner.
constexpr ExplosionRow kDebrisExplosion =
    Explodes(Pieces(kDebrisBurst), Pieces(kSingleBlast), 8, FreedGuard::kUntouched);
// Differs from kDebrisExplosion in its piece set and in asking for
// WreckSpeeds::kClearedWithEffects; only the two dip kinds use it.
constexpr ExplosionRow kDiveExplosion =
    Explodes(Pieces(kDiveCluster), Pieces(kSingleBlast), 8, FreedGuard::kUntouched, WreckSpeeds::kClearedWithEffects);
// Same form as kDiveExplosion but with the climb cluster; only the two climbing kinds use it.
constexpr ExplosionRow kClimbExplosion =
    Explodes(Pieces(kClimbCluster), Pieces(kSingleBlast), 8, FreedGuard::kUntouched, WreckSpeeds::kClearedWithEffects);

// Lockable squadrons: out on any side, parked at x 160; a sight left outside
// the area x -30 to B, y -70 to 600 is then unlocked and put at (190, 0).
constexpr LeaveRow kLockSquadronLeave = LeavesBox(FieldLeft - 120, FieldLeft + 440, -120, 600, FieldLeft + 160);
// Shared by the OwnSights rows of all four lockable kinds.
constexpr SightDraw kLockSquadronSight = {30, 30, 0};
// Only the right bound varies, and the four lockable kinds pass 440 to 443. Example: LockArea(440)
// gives x FieldLeft - 30 to FieldLeft + 440 and y -70 to 600, with FieldLeft + 190 as the reset x.
constexpr StraySight LockArea(int right) { return {FieldLeft - 30, FieldLeft + right, -70, 600, FieldLeft + 190}; }
// Used for both sizes of every lockable kind's Ship picture.
constexpr int kLockShipSize = 119;
// Uses the five-blast cluster, with the same count of eight, guard and wreck-speed setting as the
// dip and climb explosions.
constexpr ExplosionRow kLockExplosion = Explodes(Pieces(kFiveBlastCluster), Pieces(kSingleBlast), 8,
                                                 FreedGuard::kUntouched, WreckSpeeds::kClearedWithEffects);

// Hit boxes that several kinds share.
// The plain and dipping squadrons.
constexpr TargetBox kSquadronBox = HitBox().SeenFrom(-30, -30).X({0, 40}, {0, 80}).Y(-60, 50).Pays(100, 50, 50);
// The lock squadrons.
constexpr TargetBox kLockSquadronBox = HitBox().SeenFrom(-30, -30).X({0, 60}, {0, 100}).Y(-60, 50).Pays(250, 250, 250);

}  // namespace

// SquadronTopLeft
void HitSquadronTopLeft(int slot) { HitEnemySlot(SquadronTopLeftPool, slot); }
// ResetRow makes one reset entry per stream, and ShotsOf hands the array to the kind's info with
// stream 1 first.
const ShotPoolRow kSquadronTopLeftShots[] = {
    ResetRow(kSquadronTopLeftAimedStream1),
    ResetRow(kSquadronTopLeftAimedStream2),
};
// Ties the name, pool, hit handler, parked position, shot rows and hit box into the record that
// Listed reads for the kind row below. It must be declared before that row, since Listed takes it
// as a template argument.
const KindInfo kSquadronTopLeftInfo = Kind("SquadronTopLeft", SquadronTopLeftPool, HitSquadronTopLeft, kParkedAbove,
                                           ShotsOf(kSquadronTopLeftShots), kSquadronBox);

// Each row gives the x and y speeds for one phase range. Only legs 1 and 2 carry fire hooks, for
// stream 1 and then stream 2, and on leg 4 the y speed is 0.
constexpr PathLeg kSquadronTopLeftLegs[] = {
    Leg(0, 0, 220),
    Leg(1, 110, 220, Fires(FireSquadronTopLeftAimedStream1)),
    Leg(2, 210, 220, Fires(FireSquadronTopLeftAimedStream2)),
    Leg(3, 310, 220),
    Leg(4, 410, 0),
};
// Rate 25, the same as the other three top and bottom squadron kinds.
constexpr PhasePath kSquadronTopLeftPath = Legs(25, kSquadronTopLeftLegs);
// Starts at x FieldLeft + 5, y -100 with restarting entries and no sights; the drawn cell comes
// from ImgSzak30, chosen by phase and read forward.
const EnemyKindRow kSquadronTopLeftKind = {
    Listed<kSquadronTopLeftInfo>(),
    BySchedule(StartAt(FieldLeft + 5, -100), kRestartingEntries),
    Follows(kSquadronTopLeftPath),
    kLeavesBelowOrRight,
    kNoSights,
    Plain(PhaseSheet(ImgSzak30, kSheetCell, ShipCells::kPhaseForward)),
    kDebrisExplosion,
};
// These four calls hand this row to the shared template, so all of the kind's behaviour lives in
// kSquadronTopLeftKind and its tables.
void SpawnSquadronTopLeftSlot(int slot) { SpawnKindSlot(kSquadronTopLeftKind, slot); }
void ScheduleSquadronTopLeft() { ScheduleKind(kSquadronTopLeftKind); }
void MoveSquadronTopLeft() { MoveKind(kSquadronTopLeftKind); }
void DrawSquadronTopLeft() { DrawKind(kSquadronTopLeftKind); }

// SquadronTopRight
void HitSquadronTopRight(int slot) { HitEnemySlot(SquadronTopRightPool, slot); }
const ShotPoolRow kSquadronTopRightShots[] = {
    ResetRow(kSquadronTopRightAimedStream1),
    ResetRow(kSquadronTopRightAimedStream2),
};
const KindInfo kSquadronTopRightInfo = Kind("SquadronTopRight", SquadronTopRightPool, HitSquadronTopRight, kParkedAbove,
                                            ShotsOf(kSquadronTopRightShots), kSquadronBox);

// Mirror of the top-left legs: each x speed is negated, while the y speeds and fire hooks are
// unchanged.
constexpr PathLeg kSquadronTopRightLegs[] = {
    Leg(0, 0, 220),
    Leg(1, -110, 220, Fires(FireSquadronTopRightAimedStream1)),
    Leg(2, -210, 220, Fires(FireSquadronTopRightAimedStream2)),
    Leg(3, -310, 220),
    Leg(4, -410, 0),
};
constexpr PhasePath kSquadronTopRightPath = Legs(25, kSquadronTopRightLegs);
// Starts at x FieldLeft + 335 rather than + 5, exits through kLeavesBelowOrLeft and draws from
// ImgSzak31.
const EnemyKindRow kSquadronTopRightKind = {
    Listed<kSquadronTopRightInfo>(),
    BySchedule(StartAt(FieldLeft + 335, -100), kRestartingEntries),
    Follows(kSquadronTopRightPath),
    kLeavesBelowOrLeft,
    kNoSights,
    Plain(PhaseSheet(ImgSzak31, kSheetCell, ShipCells::kPhaseForward)),
    kDebrisExplosion,
};
// Thin forwards to the template, as for the top-left kind.
void SpawnSquadronTopRightSlot(int slot) { SpawnKindSlot(kSquadronTopRightKind, slot); }
void ScheduleSquadronTopRight() { ScheduleKind(kSquadronTopRightKind); }
void MoveSquadronTopRight() { MoveKind(kSquadronTopRightKind); }
void DrawSquadronTopRight() { DrawKind(kSquadronTopRightKind); }

// SquadronBottomLeft
void HitSquadronBottomLeft(int slot) { HitEnemySlot(SquadronBottomLeftPool, slot); }
// The same two stream rows as the top kinds, for this kind's own pools.
const ShotPoolRow kSquadronBottomLeftShots[] = {
    ResetRow(kSquadronBottomLeftAimedStream1),
    ResetRow(kSquadronBottomLeftAimedStream2),
};
const KindInfo kSquadronBottomLeftInfo = Kind("SquadronBottomLeft", SquadronBottomLeftPool, HitSquadronBottomLeft,
                                              kParkedAbove, ShotsOf(kSquadronBottomLeftShots), kSquadronBox);

// Top-left legs with every y speed negated. Both fire hooks carry PlayCondition::kExtraAttacks1,
// which the top kinds' hooks lack.
constexpr PathLeg kSquadronBottomLeftLegs[] = {
    Leg(0, 0, -220),
    Leg(1, 110, -220, Fires(FireSquadronBottomLeftAimedStream1, PlayCondition::kExtraAttacks1)),
    Leg(2, 210, -220, Fires(FireSquadronBottomLeftAimedStream2, PlayCondition::kExtraAttacks1)),
    Leg(3, 310, -220),
    Leg(4, 410, 0),
};
constexpr PhasePath kSquadronBottomLeftPath = Legs(25, kSquadronBottomLeftLegs);
// Starts at y 600 instead of -100 and draws from ImgSzak32.
const EnemyKindRow kSquadronBottomLeftKind = {
    Listed<kSquadronBottomLeftInfo>(),
    BySchedule(StartAt(FieldLeft + 5, 600), kRestartingEntries),
    Follows(kSquadronBottomLeftPath),
    kLeavesBelowOrRight,
    kNoSights,
    Plain(PhaseSheet(ImgSzak32, kSheetCell, ShipCells::kPhaseForward)),
    kDebrisExplosion,
};
void SpawnSquadronBottomLeftSlot(int slot) { SpawnKindSlot(kSquadronBottomLeftKind, slot); }
void ScheduleSquadronBottomLeft() { ScheduleKind(kSquadronBottomLeftKind); }
void MoveSquadronBottomLeft() { MoveKind(kSquadronBottomLeftKind); }
void DrawSquadronBottomLeft() { DrawKind(kSquadronBottomLeftKind); }

// SquadronBottomRight
void HitSquadronBottomRight(int slot) { HitEnemySlot(SquadronBottomRightPool, slot); }
const ShotPoolRow kSquadronBottomRightShots[] = {
    ResetRow(kSquadronBottomRightAimedStream1),
    ResetRow(kSquadronBottomRightAimedStream2),
};
const KindInfo kSquadronBottomRightInfo = Kind("SquadronBottomRight", SquadronBottomRightPool, HitSquadronBottomRight,
                                               kParkedAbove, ShotsOf(kSquadronBottomRightShots), kSquadronBox);

// Negates both speeds of the top-left legs, and its fire hooks are gated by kExtraAttacks1 like
// those of its mirror.
constexpr PathLeg kSquadronBottomRightLegs[] = {
    Leg(0, 0, -220),
    Leg(1, -110, -220, Fires(FireSquadronBottomRightAimedStream1, PlayCondition::kExtraAttacks1)),
    Leg(2, -210, -220, Fires(FireSquadronBottomRightAimedStream2, PlayCondition::kExtraAttacks1)),
    Leg(3, -310, -220),
    Leg(4, -410, 0),
};
constexpr PhasePath kSquadronBottomRightPath = Legs(25, kSquadronBottomRightLegs);
// Starts at (FieldLeft + 335, 600) and draws from ImgSzak33.
const EnemyKindRow kSquadronBottomRightKind = {
    Listed<kSquadronBottomRightInfo>(),
    BySchedule(StartAt(FieldLeft + 335, 600), kRestartingEntries),
    Follows(kSquadronBottomRightPath),
    kLeavesBelowOrLeft,
    kNoSights,
    Plain(PhaseSheet(ImgSzak33, kSheetCell, ShipCells::kPhaseForward)),
    kDebrisExplosion,
};
void SpawnSquadronBottomRightSlot(int slot) { SpawnKindSlot(kSquadronBottomRightKind, slot); }
void ScheduleSquadronBottomRight() { ScheduleKind(kSquadronBottomRightKind); }
void MoveSquadronBottomRight() { MoveKind(kSquadronBottomRightKind); }
void DrawSquadronBottomRight() { DrawKind(kSquadronBottomRightKind); }

// DipSquadronLeft
void HitDipSquadronLeft(int slot) { HitEnemySlot(DipSquadronLeftPool, slot); }
// A single aimed-shot group here, not a pair of streams.
const ShotPoolRow kDipSquadronLeftShots[] = {ResetRow(kDipSquadronLeftAimedShot1)};
// Shares kSquadronBox, and so its pay values, with the four top and bottom kinds.
const KindInfo kDipSquadronLeftInfo = Kind("DipSquadronLeft", DipSquadronLeftPool, HitDipSquadronLeft, kParkedAbove,
                                           ShotsOf(kDipSquadronLeftShots), kSquadronBox);

// The squadron legs with x and y swapped: the x speed stays 220 through legs 0 to 3 while y grows
// 0, 110, 210, 310, and leg 4 moves only in y, at 410. Only leg 1 fires.
constexpr PathLeg kDipSquadronLeftLegs[] = {
    Leg(0, 220, 0), Leg(1, 220, 110, Fires(FireDipSquadronLeftAimedShot1)), Leg(2, 220, 210), Leg(3, 220, 310),
    Leg(4, 0, 410),
};
constexpr PhasePath kDipSquadronLeftPath = Legs(30, kDipSquadronLeftLegs);
// Enters at x FieldLeft - 100, y 100 with a running timer, and reads its sheet in reverse phase
// order.
const EnemyKindRow kDipSquadronLeftKind = {
    Listed<kDipSquadronLeftInfo>(),
    BySchedule(StartAt(FieldLeft - 100, 100), kRunningEntries),
    Follows(kDipSquadronLeftPath),
    kLeavesBelowOrRight,
    kNoSights,
    Plain(PhaseSheet(ImgSzak30, kSheetCell, ShipCells::kPhaseReverse)),
    kDiveExplosion,
};
void SpawnDipSquadronLeftSlot(int slot) { SpawnKindSlot(kDipSquadronLeftKind, slot); }
void ScheduleDipSquadronLeft() { ScheduleKind(kDipSquadronLeftKind); }
void MoveDipSquadronLeft() { MoveKind(kDipSquadronLeftKind); }
void DrawDipSquadronLeft() { DrawKind(kDipSquadronLeftKind); }

// DipSquadronRight: its phase rate is 25 where its mirror image's is 30.
void HitDipSquadronRight(int slot) { HitEnemySlot(DipSquadronRightPool, slot); }
const ShotPoolRow kDipSquadronRightShots[] = {ResetRow(kDipSquadronRightAimedShot1)};
const KindInfo kDipSquadronRightInfo = Kind("DipSquadronRight", DipSquadronRightPool, HitDipSquadronRight, kParkedAbove,
                                            ShotsOf(kDipSquadronRightShots), kSquadronBox);

// Mirror of the left dip legs, with the x speeds negated.
constexpr PathLeg kDipSquadronRightLegs[] = {
    Leg(0, -220, 0), Leg(1, -220, 110, Fires(FireDipSquadronRightAimedShot1)), Leg(2, -220, 210), Leg(3, -220, 310),
    Leg(4, 0, 410),
};
constexpr PhasePath kDipSquadronRightPath = Legs(25, kDipSquadronRightLegs);
// Enters from x FieldLeft + 440 at the same y of 100.
const EnemyKindRow kDipSquadronRightKind = {
    Listed<kDipSquadronRightInfo>(),
    BySchedule(StartAt(FieldLeft + 440, 100), kRunningEntries),
    Follows(kDipSquadronRightPath),
    kLeavesBelowOrLeft,
    kNoSights,
    Plain(PhaseSheet(ImgSzak31, kSheetCell, ShipCells::kPhaseReverse)),
    kDiveExplosion,
};
void SpawnDipSquadronRightSlot(int slot) { SpawnKindSlot(kDipSquadronRightKind, slot); }
void ScheduleDipSquadronRight() { ScheduleKind(kDipSquadronRightKind); }
void MoveDipSquadronRight() { MoveKind(kDipSquadronRightKind); }
void DrawDipSquadronRight() { DrawKind(kDipSquadronRightKind); }

// ClimbSquadronLeft
void HitClimbSquadronLeft(int slot) { HitEnemySlot(ClimbSquadronLeftPool, slot); }
const ShotPoolRow kClimbSquadronLeftShots[] = {ResetRow(kClimbSquadronLeftAimedShot1)};
// A second SeenFrom on the shared box gives this kind alone -32, -32 in place of the shared -30,
// -30; ClimbSquadronRight keeps the shared values.
const KindInfo kClimbSquadronLeftInfo =
    Kind("ClimbSquadronLeft", ClimbSquadronLeftPool, HitClimbSquadronLeft, kParkedAbove,
         ShotsOf(kClimbSquadronLeftShots), kSquadronBox.SeenFrom(-32, -32));

// Dip legs with the y speeds negated. Its single fire hook needs
// PlayCondition::kDifficulty2OrExtra.
constexpr PathLeg kClimbSquadronLeftLegs[] = {
    Leg(0, 220, 0),    Leg(1, 220, -110, Fires(FireClimbSquadronLeftAimedShot1, PlayCondition::kDifficulty2OrExtra)),
    Leg(2, 220, -210), Leg(3, 220, -310),
    Leg(4, 0, -410),
};
// Rate 30, the same as ClimbSquadronRight.
constexpr PhasePath kClimbSquadronLeftPath = Legs(30, kClimbSquadronLeftLegs);
// Enters at x FieldLeft - 100, y 240, where the dip kinds use y 100.
const EnemyKindRow kClimbSquadronLeftKind = {
    Listed<kClimbSquadronLeftInfo>(),
    BySchedule(StartAt(FieldLeft - 100, 240), kRunningEntries),
    Follows(kClimbSquadronLeftPath),
    kLeavesAboveOrRight,
    kNoSights,
    Plain(PhaseSheet(ImgSzak32, kSheetCell, ShipCells::kPhaseReverse)),
    kClimbExplosion,
};
void SpawnClimbSquadronLeftSlot(int slot) { SpawnKindSlot(kClimbSquadronLeftKind, slot); }
void ScheduleClimbSquadronLeft() { ScheduleKind(kClimbSquadronLeftKind); }
void MoveClimbSquadronLeft() { MoveKind(kClimbSquadronLeftKind); }
void DrawClimbSquadronLeft() { DrawKind(kClimbSquadronLeftKind); }

// ClimbSquadronRight
void HitClimbSquadronRight(int slot) { HitEnemySlot(ClimbSquadronRightPool, slot); }
const ShotPoolRow kClimbSquadronRightShots[] = {ResetRow(kClimbSquadronRightAimedShot1)};
const KindInfo kClimbSquadronRightInfo = Kind("ClimbSquadronRight", ClimbSquadronRightPool, HitClimbSquadronRight,
                                              kParkedAbove, ShotsOf(kClimbSquadronRightShots), kSquadronBox);

constexpr PathLeg kClimbSquadronRightLegs[] = {
    Leg(0, -220, 0),    Leg(1, -220, -110, Fires(FireClimbSquadronRightAimedShot1, PlayCondition::kDifficulty2OrExtra)),
    Leg(2, -220, -210), Leg(3, -220, -310),
    Leg(4, 0, -410),
};
constexpr PhasePath kClimbSquadronRightPath = Legs(30, kClimbSquadronRightLegs);
// Enters from x FieldLeft + 440, y 240.
const EnemyKindRow kClimbSquadronRightKind = {
    Listed<kClimbSquadronRightInfo>(),
    BySchedule(StartAt(FieldLeft + 440, 240), kRunningEntries),
    Follows(kClimbSquadronRightPath),
    kLeavesAboveOrLeft,
    kNoSights,
    Plain(PhaseSheet(ImgSzak33, kSheetCell, ShipCells::kPhaseReverse)),
    kClimbExplosion,
};
void SpawnClimbSquadronRightSlot(int slot) { SpawnKindSlot(kClimbSquadronRightKind, slot); }
void ScheduleClimbSquadronRight() { ScheduleKind(kClimbSquadronRightKind); }
void MoveClimbSquadronRight() { MoveKind(kClimbSquadronRightKind); }
void DrawClimbSquadronRight() { DrawKind(kClimbSquadronRightKind); }

// LockSquadronTopLeft
void HitLockSquadronTopLeft(int slot) { HitEnemySlot(LockSquadronTopLeftPool, slot); }
// Two lockable streams, reset in the same order as the plain squadrons' streams.
const ShotPoolRow kLockSquadronTopLeftShots[] = {
    ResetRow(kLockSquadronTopLeftAimedStream1),
    ResetRow(kLockSquadronTopLeftAimedStream2),
};
// Lockable adds lock markers with the extent {40, 80, 40, 80} that every lockable kind shares, and
// StraightLasers adds its laser pool. The last two arguments are 0, 10 here, then 1, 9; 2, 9 and
// 3, 8 for the other three lockable kinds.
const KindInfo kLockSquadronTopLeftInfo = Kind("LockSquadronTopLeft", LockSquadronTopLeftPool, HitLockSquadronTopLeft,
                                               kParkedAbove, ShotsOf(kLockSquadronTopLeftShots), kLockSquadronBox)
                                              .Lockable(LockSquadronTopLeftLockMarkers, {40, 80, 40, 80})
                                              .StraightLasers(LockSquadronTopLeftLasers, 0, 10);

// The fire hooks sit on legs 0 and 1, one leg earlier than on the plain squadrons, and leg 4 moves
// at x speed 180 rather than 410.
constexpr PathLeg kLockSquadronTopLeftLegs[] = {
    Leg(0, 0, 220, Fires(FireLockSquadronTopLeftAimedStream1)),
    Leg(1, 110, 220, Fires(FireLockSquadronTopLeftAimedStream2)),
    Leg(2, 210, 220),
    Leg(3, 310, 220),
    Leg(4, 180, 0),
};
// Rate 40, against 25 for every other lockable kind.
constexpr PhasePath kLockSquadronTopLeftPath = Legs(40, kLockSquadronTopLeftLegs);
// Starts at (FieldLeft + 25, -120). Its sights unlock on spawn and are checked against
// LockArea(440), and the ship picture is drawn guarded at size 119.
const EnemyKindRow kLockSquadronTopLeftKind = {
    Listed<kLockSquadronTopLeftInfo>(),
    BySchedule(StartAt(FieldLeft + 25, -120), kRestartingEntries),
    Follows(kLockSquadronTopLeftPath),
    kLockSquadronLeave,
    OwnSights(kLockSquadronSight, SpawnSight::kUnlocks, LockArea(440)),
    Guarded(Ship(ImgSzak40, kLockShipSize, kLockShipSize)),
    kLockExplosion,
};
// Thin forwards to the template, with MarkLocked below for sight locking.
void SpawnLockSquadronTopLeftSlot(int slot) { SpawnKindSlot(kLockSquadronTopLeftKind, slot); }
void ScheduleLockSquadronTopLeft() { ScheduleKind(kLockSquadronTopLeftKind); }
void MoveLockSquadronTopLeft() { MoveKind(kLockSquadronTopLeftKind); }
void DrawLockSquadronTopLeft() { DrawKind(kLockSquadronTopLeftKind); }
// Hands the slot and this kind's info, which holds the markers set by Lockable, to LockSight.
void MarkLockedLockSquadronTopLeft(int slot) { LockSight(kLockSquadronTopLeftInfo, slot); }

// LockSquadronTopRight
void HitLockSquadronTopRight(int slot) { HitEnemySlot(LockSquadronTopRightPool, slot); }
const ShotPoolRow kLockSquadronTopRightShots[] = {
    ResetRow(kLockSquadronTopRightAimedStream1),
    ResetRow(kLockSquadronTopRightAimedStream2),
};
const KindInfo kLockSquadronTopRightInfo =
    Kind("LockSquadronTopRight", LockSquadronTopRightPool, HitLockSquadronTopRight, kParkedAbove,
         ShotsOf(kLockSquadronTopRightShots), kLockSquadronBox)
        .Lockable(LockSquadronTopRightLockMarkers, {40, 80, 40, 80})
        .StraightLasers(LockSquadronTopRightLasers, 1, 9);

// The top-left lockable legs with the x speeds negated.
constexpr PathLeg kLockSquadronTopRightLegs[] = {
    Leg(0, 0, 220, Fires(FireLockSquadronTopRightAimedStream1)),
    Leg(1, -110, 220, Fires(FireLockSquadronTopRightAimedStream2)),
    Leg(2, -210, 220),
    Leg(3, -310, 220),
    Leg(4, -180, 0),
};
constexpr PhasePath kLockSquadronTopRightPath = Legs(25, kLockSquadronTopRightLegs);
// Starts at x FieldLeft + 315 and uses LockArea(441) and ImgSzak41.
const EnemyKindRow kLockSquadronTopRightKind = {
    Listed<kLockSquadronTopRightInfo>(),
    BySchedule(StartAt(FieldLeft + 315, -120), kRestartingEntries),
    Follows(kLockSquadronTopRightPath),
    kLockSquadronLeave,
    OwnSights(kLockSquadronSight, SpawnSight::kUnlocks, LockArea(441)),
    Guarded(Ship(ImgSzak41, kLockShipSize, kLockShipSize)),
    kLockExplosion,
};
void SpawnLockSquadronTopRightSlot(int slot) { SpawnKindSlot(kLockSquadronTopRightKind, slot); }
void ScheduleLockSquadronTopRight() { ScheduleKind(kLockSquadronTopRightKind); }
void MoveLockSquadronTopRight() { MoveKind(kLockSquadronTopRightKind); }
void DrawLockSquadronTopRight() { DrawKind(kLockSquadronTopRightKind); }
void MarkLockedLockSquadronTopRight(int slot) { LockSight(kLockSquadronTopRightInfo, slot); }

// LockSquadronBottomLeft: never fires.
void HitLockSquadronBottomLeft(int slot) { HitEnemySlot(LockSquadronBottomLeftPool, slot); }
// kNoShots takes the place of the shot rows, so no shot groups are listed for this kind.
const KindInfo kLockSquadronBottomLeftInfo = Kind("LockSquadronBottomLeft", LockSquadronBottomLeftPool,
                                                  HitLockSquadronBottomLeft, kParkedAbove, kNoShots, kLockSquadronBox)
                                                 .Lockable(LockSquadronBottomLeftLockMarkers, {40, 80, 40, 80})
                                                 .StraightLasers(LockSquadronBottomLeftLasers, 2, 9);

// Leg 0 moves at y speed -400, faster than the -220 of legs 1 to 3; no leg has a fire hook.
constexpr PathLeg kLockSquadronBottomLeftLegs[] = {
    Leg(0, 0, -400), Leg(1, 110, -220), Leg(2, 210, -220), Leg(3, 310, -220), Leg(4, 180, 0),
};
constexpr PhasePath kLockSquadronBottomLeftPath = Legs(25, kLockSquadronBottomLeftLegs);
// Enters at (FieldLeft + 5, 600) with a running timer, unlike the two top lockable kinds.
const EnemyKindRow kLockSquadronBottomLeftKind = {
    Listed<kLockSquadronBottomLeftInfo>(),
    BySchedule(StartAt(FieldLeft + 5, 600), kRunningEntries),
    Follows(kLockSquadronBottomLeftPath),
    kLockSquadronLeave,
    OwnSights(kLockSquadronSight, SpawnSight::kUnlocks, LockArea(442)),
    Guarded(Ship(ImgSzak40, kLockShipSize, kLockShipSize)),
    kLockExplosion,
};
void SpawnLockSquadronBottomLeftSlot(int slot) { SpawnKindSlot(kLockSquadronBottomLeftKind, slot); }
void ScheduleLockSquadronBottomLeft() { ScheduleKind(kLockSquadronBottomLeftKind); }
void MoveLockSquadronBottomLeft() { MoveKind(kLockSquadronBottomLeftKind); }
void DrawLockSquadronBottomLeft() { DrawKind(kLockSquadronBottomLeftKind); }
void MarkLockedLockSquadronBottomLeft(int slot) { LockSight(kLockSquadronBottomLeftInfo, slot); }

// LockSquadronBottomRight: never fires.
void HitLockSquadronBottomRight(int slot) { HitEnemySlot(LockSquadronBottomRightPool, slot); }
const KindInfo kLockSquadronBottomRightInfo = Kind("LockSquadronBottomRight", LockSquadronBottomRightPool,
                                                   HitLockSquadronBottomRight, kParkedAbove, kNoShots, kLockSquadronBox)
                                                  .Lockable(LockSquadronBottomRightLockMarkers, {40, 80, 40, 80})
                                                  .StraightLasers(LockSquadronBottomRightLasers, 3, 8);

// Mirror of the bottom-left lockable legs, with the x speeds negated.
constexpr PathLeg kLockSquadronBottomRightLegs[] = {
    Leg(0, 0, -400), Leg(1, -110, -220), Leg(2, -210, -220), Leg(3, -310, -220), Leg(4, -180, 0),
};
constexpr PhasePath kLockSquadronBottomRightPath = Legs(25, kLockSquadronBottomRightLegs);
// Enters at x FieldLeft + 335 and checks its sights against LockArea(443).
const EnemyKindRow kLockSquadronBottomRightKind = {
    Listed<kLockSquadronBottomRightInfo>(),
    BySchedule(StartAt(FieldLeft + 335, 600), kRunningEntries),
    Follows(kLockSquadronBottomRightPath),
    kLockSquadronLeave,
    OwnSights(kLockSquadronSight, SpawnSight::kUnlocks, LockArea(443)),
    Guarded(Ship(ImgSzak41, kLockShipSize, kLockShipSize)),
    kLockExplosion,
};
void SpawnLockSquadronBottomRightSlot(int slot) { SpawnKindSlot(kLockSquadronBottomRightKind, slot); }
void ScheduleLockSquadronBottomRight() { ScheduleKind(kLockSquadronBottomRightKind); }
void MoveLockSquadronBottomRight() { MoveKind(kLockSquadronBottomRightKind); }
void DrawLockSquadronBottomRight() { DrawKind(kLockSquadronBottomRightKind); }
// Like the other three MarkLocked calls, it passes only the slot and this kind's info.
void MarkLockedLockSquadronBottomRight(int slot) { LockSight(kLockSquadronBottomRightInfo, slot); }
