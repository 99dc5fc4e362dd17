// The cruisers and the large single ships, one slot each: their info rows,
// their rows of the enemy-kind template and their operations. Their
// explosions burn at fixed places on the hull, counted in animFrame, and move
// with the ship, which Move carries on; EffectsFlag does not change them.
#include "enemies/kinds/cruisers_single_ships.h"

#include "enemies/enemy_hits.h"
#include "enemies/enemy_pools.h"
#include "enemies/kind_info.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/shots/shot_reset_rows.h"
#include "enemies/squadron_shot_pools.h"
#include "engine/layout.h"
#include "game/shot_parking.h"

namespace {

// All ten kinds in this file pass their blast table through this one row, so changing a field here
// changes every one of their explosions. The same table is given for both piece lists.
constexpr ExplosionRow HullExplosion(PieceList pieces) {
  return {pieces, pieces, 8, WreckSpeeds::kKept, &EnemyRecord::animFrame, FreedGuard::kUntouched};
}
// Eight cells over and beside the hull: CruiserA's all from ImgZbak3b; the
// other cruisers' and the single ships' fifth to seventh from ImgZbak2b.
constexpr ExplosionPiece kCruiserABlast[] = {FixedPiece(ImgZbak3b, -25, 35), FixedPiece(ImgZbak3b, 135, 35),
                                             FixedPiece(ImgZbak3b, 55, -45), FixedPiece(ImgZbak3b, 55, 115),
                                             FixedPiece(ImgZbak3b, -2, -22), FixedPiece(ImgZbak3b, 112, -22),
                                             FixedPiece(ImgZbak3b, -2, 92),  FixedPiece(ImgZbak3b, 112, 92)};
// Used by CruiserSpare, CruiserB, both hover ships, both whip ships and DiveShipLeft. Its first
// four cells and its last cell match kCruiserABlast's.
constexpr ExplosionPiece kHullBlast[] = {FixedPiece(ImgZbak3b, -25, 35), FixedPiece(ImgZbak3b, 135, 35),
                                         FixedPiece(ImgZbak3b, 55, -45), FixedPiece(ImgZbak3b, 55, 115),
                                         FixedPiece(ImgZbak2b, -2, -22), FixedPiece(ImgZbak2b, 112, -22),
                                         FixedPiece(ImgZbak2b, -2, 92),  FixedPiece(ImgZbak3b, 112, 92)};
// DiveShipRight's last four stand one pixel further out; the heavy hover ship
// burns those eight and the same again 100 px right and down.
constexpr ExplosionPiece kDiveShipRightBlast[] = {FixedPiece(ImgZbak3b, -25, 35), FixedPiece(ImgZbak3b, 135, 35),
                                                  FixedPiece(ImgZbak3b, 55, -45), FixedPiece(ImgZbak3b, 55, 115),
                                                  FixedPiece(ImgZbak2b, -3, -23), FixedPiece(ImgZbak2b, 113, -23),
                                                  FixedPiece(ImgZbak2b, -3, 93),  FixedPiece(ImgZbak3b, 113, 93)};
// The last eight cells are the first eight moved by (100, 100). Across, -25 becomes 75, 135
// becomes 235, -3 becomes 97 and 113 becomes 213; down, -45 becomes 55 and 115 becomes 215.
constexpr ExplosionPiece kHeavyHoverShipBlast[] = {
    FixedPiece(ImgZbak3b, -25, 35),  FixedPiece(ImgZbak3b, 135, 35), FixedPiece(ImgZbak3b, 55, -45),
    FixedPiece(ImgZbak3b, 55, 115),  FixedPiece(ImgZbak2b, -3, -23), FixedPiece(ImgZbak2b, 113, -23),
    FixedPiece(ImgZbak2b, -3, 93),   FixedPiece(ImgZbak3b, 113, 93), FixedPiece(ImgZbak3b, 75, 135),
    FixedPiece(ImgZbak3b, 235, 135), FixedPiece(ImgZbak3b, 155, 55), FixedPiece(ImgZbak3b, 155, 215),
    FixedPiece(ImgZbak2b, 97, 77),   FixedPiece(ImgZbak2b, 213, 77), FixedPiece(ImgZbak2b, 97, 193),
    FixedPiece(ImgZbak3b, 213, 193)};

// A cruiser sinks from a random column until its top edge passes y 600.
constexpr LeaveRow kCruiserLeave = LeavesBox(FieldLeft - 80, kOpen, -kOpen, 600, kParkedX);
// x is FieldLeft plus a random part over columns, y is the fixed top, and the last term is 60 plus
// a random part over 60. Each cruiser passes minus its drawn height as top: -120, -220 and -160
// for heights 120, 220 and 160. Columns plus drawn width comes to 440 for all three: 300 + 140,
// 200 + 240 and 240 + 200.
constexpr SpawnTerms CruiserEntry(int columns, int top) {
  return {PlusRand(FieldLeft, columns), Fixed(top), Unwritten(), PlusRand(60, 60)};
}

// The single ships enter at 200 px/s across and leave at 280 px/s.
constexpr SpawnTerms SingleShipEntry(int x, SpawnTerm y) { return {Fixed(x), y, Fixed(200), Fixed(280)}; }
// The box runs from FieldLeft - 200 to FieldLeft + right across and from -160 to 600 down; -200
// and -160 are the negatives of kSingleShipWidth and kSingleShipHeight. Each ship's entry x lies
// on an edge of its box: the left ships enter at FieldLeft - 200, and the right ones at FieldLeft
// + right, which is 440, or 460 for WhipShipRight.
constexpr LeaveRow SingleShipLeave(int right) {
  return LeavesBox(FieldLeft - 200, FieldLeft + right, -160, 600, kParkedX);
}
// The drawn size of every hover, whip and dive ship; the heavy hover ship draws at 300 by 300.
constexpr int kSingleShipWidth = 200, kSingleShipHeight = 160;
// Their legs: StepLeg(from, to, step across, step down) moves the ship by
// ±vx or ±vy or a fixed speed; HoldLeg stops it across (vx 0) and fires.
// The path starts again at phase 121 with the speeds the ship has then: vx
// is 0, so the entering leg no longer moves it across.
constexpr float kPathWrap = 121;
// kPathWrap is one past phase 120, where every single ship's last leg ends. Hover and whip paths
// run at kHoverRate, and the dive paths at kDiveRate.
constexpr float kHoverRate = 45, kDiveRate = 40;

// Hit boxes that several kinds share.
// The hover, whip and dive ships.
constexpr TargetBox kSingleShipBox = HitBox().SeenFrom(-30, -30).X({60, 80}, {40, 140}).Y(-60, 50).Pays(300, 300, 300);

}  // namespace

// CruiserSpare: complete, though nothing spawns, moves or draws it; the
// player's shots still test it, their pool shots with the narrower
// neighbour's range.
void HitCruiserSpare() { HitEnemySlot(CruiserSparePool, 0); }
// kNoShots gives it no shot groups to reset. Its box keeps the single ships' SeenFrom(-30, -30)
// and Y(-60, 50), but its X ranges are {60, 80} and {40, 80}, and it pays 100, 50, 50 like the
// cruisers.
const KindInfo kCruiserSpareInfo = Kind("CruiserSpare", CruiserSparePool, HitCruiserSpare, kParkedBelow, kNoShots,
                                        HitBox().SeenFrom(-30, -30).X({60, 80}, {40, 80}).Y(-60, 50).Pays(100, 50, 50));

// clang-format off
const EnemyKindRow kCruiserSpareKind = {
    Listed<kCruiserSpareInfo>(),
    EveryFreeSlot(CruiserEntry(300, -120)),
    Falls(),
    kCruiserLeave,
    kNoSights,
    Plain(Ship(ImgSzak50, 140, 120)),
    HullExplosion(Pieces(kHullBlast)),
};
// clang-format on
void SpawnCruiserSpare() { SpawnKind(kCruiserSpareKind); }
void MoveCruiserSpare() { MoveKind(kCruiserSpareKind); }
void DrawCruiserSpare() { DrawKind(kCruiserSpareKind); }

// CruiserA
void HitCruiserA() { HitEnemySlot(CruiserAPool, 0); }
// Listed in the reset's parking order, which does not follow the fan numbers: fans 1 to 3, then
// the two drops, then fans 4 to 6.
const ShotPoolRow kCruiserAShots[] = {
    ResetRow(kCruiserAAimedFan1), ResetRow(kCruiserAAimedFan2),  ResetRow(kCruiserAAimedFan3),
    ResetRow(kCruiserATwinDrop1), ResetRow(kCruiserASplitDrop1), ResetRow(kCruiserAAimedFan4),
    ResetRow(kCruiserAAimedFan5), ResetRow(kCruiserAAimedFan6),
};
// Seen from (-30, 5) like CruiserB, but with wider X ranges: {60, 120} and {40, 180} against
// CruiserB's {60, 80} and {40, 140}.
const KindInfo kCruiserAInfo = Kind("CruiserA", CruiserAPool, HitCruiserA, kParkedBelow, ShotsOf(kCruiserAShots),
                                    HitBox().SeenFrom(-30, 5).X({60, 120}, {40, 180}).Y(-60, 50).Pays(100, 50, 50));

// clang-format off
const EnemyKindRow kCruiserAKind = {
    Listed<kCruiserAInfo>(),
    EveryFreeSlot(CruiserEntry(200, -220)),
    Falls(),
    kCruiserLeave,
    kNoSights,
    Plain(Ship(ImgSzak51, 240, 220)),
    HullExplosion(Pieces(kCruiserABlast)),
};
// clang-format on
void SpawnCruiserA() { SpawnKind(kCruiserAKind); }
void MoveCruiserA() { MoveKind(kCruiserAKind); }
void DrawCruiserA() { DrawKind(kCruiserAKind); }

// CruiserB
void HitCruiserB() { HitEnemySlot(CruiserBPool, 0); }
// Drops first, then the fan and the ring, in the order the reset parks them.
const ShotPoolRow kCruiserBShots[] = {
    ResetRow(kCruiserBTwinDrop1),
    ResetRow(kCruiserBSplitDrop1),
    ResetRow(kCruiserBAimedFan1),
    ResetRow(kCruiserBAimedRing1),
};
const KindInfo kCruiserBInfo = Kind("CruiserB", CruiserBPool, HitCruiserB, kParkedBelow, ShotsOf(kCruiserBShots),
                                    HitBox().SeenFrom(-30, 5).X({60, 80}, {40, 140}).Y(-60, 50).Pays(100, 50, 50));

// clang-format off
const EnemyKindRow kCruiserBKind = {
    Listed<kCruiserBInfo>(),
    EveryFreeSlot(CruiserEntry(240, -160)),
    Falls(),
    kCruiserLeave,
    kNoSights,
    Plain(Ship(ImgSzak52, 200, 160)),
    HullExplosion(Pieces(kHullBlast)),
};
// clang-format on
void SpawnCruiserB() { SpawnKind(kCruiserBKind); }
void MoveCruiserB() { MoveKind(kCruiserBKind); }
void DrawCruiserB() { DrawKind(kCruiserBKind); }

// HoverShipLeft
void HitHoverShipLeft() { HitEnemySlot(HoverShipLeftPool, 0); }
// Both hover ships reset two spin streams and a quad drop.
const ShotPoolRow kHoverShipLeftShots[] = {
    ResetRow(kHoverShipLeftSpinStream1),
    ResetRow(kHoverShipLeftSpinStream2),
    ResetRow(kHoverShipLeftQuadDrop1),
};
// kSingleShipBox is shared by the hover, whip and dive ships and pays 300 for each of its three
// values.
const KindInfo kHoverShipLeftInfo = Kind("HoverShipLeft", HoverShipLeftPool, HitHoverShipLeft, kParkedBelow,
                                         ShotsOf(kHoverShipLeftShots), kSingleShipBox);

// Phases 0 to 50 step the ship across by +vx, 200 px/s from its entry, with no motion down. Phases
// 51 to 70 hold it (vx 0) and fire the quad drop. Phases 71 to 120 step it across at 250 px/s and
// down by -vy.
constexpr PathLeg kHoverShipLeftLegs[] = {
    StepLeg(0, 50, BySpeed(+1), kStill),
    HoldLeg(51, 70, Fires(FireHoverShipLeftQuadDrop1)),
    StepLeg(71, 120, PerSecond(250), BySpeed(-1)),
};
constexpr PhasePath kHoverShipLeftPath = PhaseScript(kHoverRate, SpeedStep::kNone, kPathWrap, kHoverShipLeftLegs);
// Enters at FieldLeft - 200, the left edge of its leave box, at y 100 plus a random part over 60.
const EnemyKindRow kHoverShipLeftKind = {
    Listed<kHoverShipLeftInfo>(),
    EveryFreeSlot(SingleShipEntry(FieldLeft - 200, PlusRand(100, 60))),
    Follows(kHoverShipLeftPath),
    SingleShipLeave(440),
    kNoSights,
    Plain(Ship(ImgSzak53, kSingleShipWidth, kSingleShipHeight)),
    HullExplosion(Pieces(kHullBlast)),
};
void SpawnHoverShipLeft() { SpawnKind(kHoverShipLeftKind); }
void MoveHoverShipLeft() { MoveKind(kHoverShipLeftKind); }
void DrawHoverShipLeft() { DrawKind(kHoverShipLeftKind); }

// HoverShipRight
void HitHoverShipRight() { HitEnemySlot(HoverShipRightPool, 0); }
const ShotPoolRow kHoverShipRightShots[] = {
    ResetRow(kHoverShipRightSpinStream1),
    ResetRow(kHoverShipRightSpinStream2),
    ResetRow(kHoverShipRightQuadDrop1),
};
const KindInfo kHoverShipRightInfo = Kind("HoverShipRight", HoverShipRightPool, HitHoverShipRight, kParkedBelow,
                                          ShotsOf(kHoverShipRightShots), kSingleShipBox);

// The mirror of the left legs: -vx on the way in, then -250 px/s across on the way out.
constexpr PathLeg kHoverShipRightLegs[] = {
    StepLeg(0, 50, BySpeed(-1), kStill),
    HoldLeg(51, 70, Fires(FireHoverShipRightQuadDrop1)),
    StepLeg(71, 120, PerSecond(-250), BySpeed(-1)),
};
constexpr PhasePath kHoverShipRightPath = PhaseScript(kHoverRate, SpeedStep::kNone, kPathWrap, kHoverShipRightLegs);
// Enters at FieldLeft + 440, the right edge of SingleShipLeave(440).
const EnemyKindRow kHoverShipRightKind = {
    Listed<kHoverShipRightInfo>(),
    EveryFreeSlot(SingleShipEntry(FieldLeft + 440, PlusRand(100, 60))),
    Follows(kHoverShipRightPath),
    SingleShipLeave(440),
    kNoSights,
    Plain(Ship(ImgSzak53, kSingleShipWidth, kSingleShipHeight)),
    HullExplosion(Pieces(kHullBlast)),
};
void SpawnHoverShipRight() { SpawnKind(kHoverShipRightKind); }
void MoveHoverShipRight() { MoveKind(kHoverShipRightKind); }
void DrawHoverShipRight() { DrawKind(kHoverShipRightKind); }

// WhipShipLeft
void HitWhipShipLeft() { HitEnemySlot(WhipShipLeftPool, 0); }
const ShotPoolRow kWhipShipLeftShots[] = {
    ResetRow(kWhipShipLeftWhip1),
    ResetRow(kWhipShipLeftWhip2),
    ResetRow(kWhipShipLeftQuadDrop1),
};
const KindInfo kWhipShipLeftInfo =
    Kind("WhipShipLeft", WhipShipLeftPool, HitWhipShipLeft, kParkedBelow, ShotsOf(kWhipShipLeftShots), kSingleShipBox);

// The hover ship's legs, except that the hold also fires both whips when
// PlayCondition::kDifficulty2OrExtra holds; the quad drop carries no condition.
constexpr PathLeg kWhipShipLeftLegs[] = {
    StepLeg(0, 50, BySpeed(+1), kStill),
    HoldLeg(51, 70, Fires(FireWhipShipLeftQuadDrop1), Fires(FireWhipShipLeftWhip1, PlayCondition::kDifficulty2OrExtra),
            Fires(FireWhipShipLeftWhip2, PlayCondition::kDifficulty2OrExtra)),
    StepLeg(71, 120, PerSecond(250), BySpeed(-1)),
};
constexpr PhasePath kWhipShipLeftPath = PhaseScript(kHoverRate, SpeedStep::kNone, kPathWrap, kWhipShipLeftLegs);
// Whip ships enter higher than hover ships, at y 50 plus a random part over 50 against 100 plus
// one over 60, and draw with ImgSzak50.
const EnemyKindRow kWhipShipLeftKind = {
    Listed<kWhipShipLeftInfo>(),
    EveryFreeSlot(SingleShipEntry(FieldLeft - 200, PlusRand(50, 50))),
    Follows(kWhipShipLeftPath),
    SingleShipLeave(440),
    kNoSights,
    Plain(Ship(ImgSzak50, kSingleShipWidth, kSingleShipHeight)),
    HullExplosion(Pieces(kHullBlast)),
};
void SpawnWhipShipLeft() { SpawnKind(kWhipShipLeftKind); }
void MoveWhipShipLeft() { MoveKind(kWhipShipLeftKind); }
void DrawWhipShipLeft() { DrawKind(kWhipShipLeftKind); }

// WhipShipRight
void HitWhipShipRight() { HitEnemySlot(WhipShipRightPool, 0); }
const ShotPoolRow kWhipShipRightShots[] = {
    ResetRow(kWhipShipRightWhip1),
    ResetRow(kWhipShipRightWhip2),
    ResetRow(kWhipShipRightQuadDrop1),
};
const KindInfo kWhipShipRightInfo = Kind("WhipShipRight", WhipShipRightPool, HitWhipShipRight, kParkedBelow,
                                         ShotsOf(kWhipShipRightShots), kSingleShipBox);

// The mirror of the left whip legs, with the same conditions on the whips.
constexpr PathLeg kWhipShipRightLegs[] = {
    StepLeg(0, 50, BySpeed(-1), kStill),
    HoldLeg(51, 70, Fires(FireWhipShipRightQuadDrop1),
            Fires(FireWhipShipRightWhip1, PlayCondition::kDifficulty2OrExtra),
            Fires(FireWhipShipRightWhip2, PlayCondition::kDifficulty2OrExtra)),
    StepLeg(71, 120, PerSecond(-250), BySpeed(-1)),
};
constexpr PhasePath kWhipShipRightPath = PhaseScript(kHoverRate, SpeedStep::kNone, kPathWrap, kWhipShipRightLegs);
// The one single ship whose entry x and leave edge sit at 460 rather than 440.
const EnemyKindRow kWhipShipRightKind = {
    Listed<kWhipShipRightInfo>(),
    EveryFreeSlot(SingleShipEntry(FieldLeft + 460, PlusRand(50, 50))),
    Follows(kWhipShipRightPath),
    SingleShipLeave(460),
    kNoSights,
    Plain(Ship(ImgSzak50, kSingleShipWidth, kSingleShipHeight)),
    HullExplosion(Pieces(kHullBlast)),
};
void SpawnWhipShipRight() { SpawnKind(kWhipShipRightKind); }
void MoveWhipShipRight() { MoveKind(kWhipShipRightKind); }
void DrawWhipShipRight() { DrawKind(kWhipShipRightKind); }

// DiveShipLeft
void HitDiveShipLeft() { HitEnemySlot(DiveShipLeftPool, 0); }
// Each dive ship resets a single spread drop.
const ShotPoolRow kDiveShipLeftShots[] = {ResetRow(kDiveShipLeftSpreadDrop1)};
const KindInfo kDiveShipLeftInfo =
    Kind("DiveShipLeft", DiveShipLeftPool, HitDiveShipLeft, kParkedBelow, ShotsOf(kDiveShipLeftShots), kSingleShipBox);

// Phases 0 to 40 step across by +vx and down at 170 px/s. The hold, 41 to 70, starts ten phases
// earlier than the hover ships' and fires the spread drop. Phases 71 to 120 step across at 150
// px/s and down by +vy, where the hover legs use -vy.
constexpr PathLeg kDiveShipLeftLegs[] = {
    StepLeg(0, 40, BySpeed(+1), PerSecond(170)),
    HoldLeg(41, 70, Fires(FireDiveShipLeftSpreadDrop1)),
    StepLeg(71, 120, PerSecond(150), BySpeed(+1)),
};
constexpr PhasePath kDiveShipLeftPath = PhaseScript(kDiveRate, SpeedStep::kNone, kPathWrap, kDiveShipLeftLegs);
// Enters at a fixed y of -150 rather than at a random height.
const EnemyKindRow kDiveShipLeftKind = {
    Listed<kDiveShipLeftInfo>(),
    EveryFreeSlot(SingleShipEntry(FieldLeft - 200, Fixed(-150))),
    Follows(kDiveShipLeftPath),
    SingleShipLeave(440),
    kNoSights,
    Plain(Ship(ImgSzak54, kSingleShipWidth, kSingleShipHeight)),
    HullExplosion(Pieces(kHullBlast)),
};
void SpawnDiveShipLeft() { SpawnKind(kDiveShipLeftKind); }
void MoveDiveShipLeft() { MoveKind(kDiveShipLeftKind); }
void DrawDiveShipLeft() { DrawKind(kDiveShipLeftKind); }

// DiveShipRight
void HitDiveShipRight() { HitEnemySlot(DiveShipRightPool, 0); }
const ShotPoolRow kDiveShipRightShots[] = {ResetRow(kDiveShipRightSpreadDrop1)};
const KindInfo kDiveShipRightInfo = Kind("DiveShipRight", DiveShipRightPool, HitDiveShipRight, kParkedBelow,
                                         ShotsOf(kDiveShipRightShots), kSingleShipBox);

// Mirrors the left legs across; the down steps keep their signs.
constexpr PathLeg kDiveShipRightLegs[] = {
    StepLeg(0, 40, BySpeed(-1), PerSecond(170)),
    HoldLeg(41, 70, Fires(FireDiveShipRightSpreadDrop1)),
    StepLeg(71, 120, PerSecond(-150), BySpeed(+1)),
};
constexpr PhasePath kDiveShipRightPath = PhaseScript(kDiveRate, SpeedStep::kNone, kPathWrap, kDiveShipRightLegs);
// Differs from DiveShipLeft in its mirrored path, its entry side and its blast table,
// kDiveShipRightBlast.
const EnemyKindRow kDiveShipRightKind = {
    Listed<kDiveShipRightInfo>(),
    EveryFreeSlot(SingleShipEntry(FieldLeft + 440, Fixed(-150))),
    Follows(kDiveShipRightPath),
    SingleShipLeave(440),
    kNoSights,
    Plain(Ship(ImgSzak54, kSingleShipWidth, kSingleShipHeight)),
    HullExplosion(Pieces(kDiveShipRightBlast)),
};
void SpawnDiveShipRight() { SpawnKind(kDiveShipRightKind); }
void MoveDiveShipRight() { MoveKind(kDiveShipRightKind); }
void DrawDiveShipRight() { DrawKind(kDiveShipRightKind); }

// HeavyHoverShip
void HitHeavyHoverShip() { HitEnemySlot(HeavyHoverShipPool, 0); }
const ShotPoolRow kHeavyHoverShipShots[] = {ResetRow(kHeavyHoverShipSpreadDrop1)};
// The largest box here: X ranges {60, 180} and {40, 240}, Y(-60, 200), paying 500 for each value.
// No other kind in this file sets ByContact.
const KindInfo kHeavyHoverShipInfo =
    Kind("HeavyHoverShip", HeavyHoverShipPool, HitHeavyHoverShip, kParkedBelow, ShotsOf(kHeavyHoverShipShots),
         HitBox().SeenFrom(-30, -30).X({60, 180}, {40, 240}).Y(-60, 200).Pays(500, 500, 500))
        .ByContact();

// Frames 1 to 20 sink it at 130 px/s, 21 to 50 hold it firing, 51 to 60 sink
// it at 60 px/s; from 61 it counts on from 8, so later steps are 9 to 20.
constexpr PathLeg kHeavyHoverShipLegs[] = {
    StepLeg(1, 20, kStill, PerSecond(130)),
    HoldLeg(21, 50, Fires(FireHeavyHoverShipSpreadDrop1)),
    StepLeg(51, 60, kStill, PerSecond(60)),
};
// After frame 60 the count goes back to 8 and runs on. Each later pass therefore sinks at 130 px/s
// only for frames 9 to 20, twelve frames instead of twenty, then holds and fires for 21 to 50 and
// sinks at 60 px/s for 51 to 60.
constexpr PhasePath kHeavyHoverShipPath = FrameScript(61, 8, kHeavyHoverShipLegs);
// x is FieldLeft plus a random part over 140, and 140 plus the 300-px width is 440, the right edge
// of its leave box. The entry y of -300 is minus its height and matches the box top.
const EnemyKindRow kHeavyHoverShipKind = {
    Listed<kHeavyHoverShipInfo>(),
    EveryFreeSlot({PlusRand(FieldLeft, 140), Fixed(-300), Fixed(80), Fixed(80)}),
    Follows(kHeavyHoverShipPath),
    LeavesBox(FieldLeft - 300, FieldLeft + 440, -300, 600, kParkedX),
    kNoSights,
    Plain(Ship(ImgSzak60, 300, 300)),
    HullExplosion(Pieces(kHeavyHoverShipBlast)),
};
void SpawnHeavyHoverShip() { SpawnKind(kHeavyHoverShipKind); }
void MoveHeavyHoverShip() { MoveKind(kHeavyHoverShipKind); }
void DrawHeavyHoverShip() { DrawKind(kHeavyHoverShipKind); }
