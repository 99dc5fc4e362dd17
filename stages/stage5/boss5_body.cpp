/*
 * Builds the stage-5 boss's body row from a joined keyframe table, two pictures placed as four
 * burning spots and a standard defeat, then exposes it through thin wrappers. Move, Draw and
 * defeat hand the whole row to the shared boss routines, while the laser and lock-point wrappers
 * pass only the boss's info record and a side. Everything reads constant data, so changes to path,
 * spots or defeat go into the row's fields.
 */
#include "stages/stage5/boss5_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "stages/boss_keyframe_runs.h"

namespace {

// No flyby: the boss is put wholly above the field, slides down to its rest
// and then loops through three sideways and four diagonal moves, each pass
// starting from the rest.
constexpr BossKeyframe kEntry[] = {
    {Above(0), AtMost(31), PlaceAt(FieldLeft - 10, -380)},
    {AtLeast(31), AtMost(75), Velocity(0, 77)},
    {Above(75), AtMost(161), PlaceAt(FieldLeft - 10, 0)},
};
// The entry rows come first so the descent runs before the sway and diamond runs; JoinRuns takes
// the sway run whole but only the diamond run's rows.
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kDiamondRun.rows);
constexpr const auto& kKeyframes = kTable.rows;

constexpr BossPicture kUpper = {&ImgZbak3b, 80, 80};
constexpr BossPicture kLower = {&ImgZbak4b, 80, 80};
// The spots pair up: the upper pair's third values 150 and 230 and the lower pair's 70 and 310
// each sum to 380.
constexpr BurningSpot kSpots[] = {
    {90, kUpper, 150, 60, 28},
    {90, kUpper, 230, 60, 28},
    {70, kLower, 70, 10, 28},
    {70, kLower, 310, 10, 28},
};

}  // namespace

// The defeat reuses assets::kBoss5Body, the same handle given as the row's second field.
const BossBody kBoss5Body = {
    &kBoss5Info,
    assets::kBoss5Body,
    kNoFlyby,
    Keyframes(kKeyframes, 241, 160),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    StandardDefeat(assets::kBoss5Body).ExplodingDown(320),
};

void MoveBoss5() { MoveBoss(kBoss5Body); }
void DrawBoss5() { DrawBoss(kBoss5Body); }
void RunBoss5Defeat(int nextScene) { RunBossDefeat(kBoss5Body, nextScene); }

// These use kBoss5Info directly, the record whose address is the body row's first field, rather
// than the row itself.
void DrawLeftHomingLaserAtBoss5() { DrawBossLaser(kBoss5Info, kLeftSide); }
void DrawRightHomingLaserAtBoss5() { DrawBossLaser(kBoss5Info, kRightSide); }
void ArmLeftHomingLaserAtBoss5() { ArmBossLaser(kBoss5Info, kLeftSide); }
void ArmRightHomingLaserAtBoss5() { ArmBossLaser(kBoss5Info, kRightSide); }
void MoveLeftHomingLaserAtBoss5() { MoveBossLaser(kBoss5Info, kLeftSide); }
void MoveRightHomingLaserAtBoss5() { MoveBossLaser(kBoss5Info, kRightSide); }
void MarkLockedBoss5LeftPoint(int point) { LockBossPoint(kBoss5Info, kLeftSide, point); }
void MarkLockedBoss5RightPoint(int point) { LockBossPoint(kBoss5Info, kRightSide, point); }
