/*
 * Builds AltBoss4's body row from a keyframe table, three burning spots and a defeat that explodes
 * downwards. It then binds the boss's move, draw and defeat, and the player's homing-laser and
 * lock operations, to that row. The body points to kAltBoss4Info, and each weapon binding passes
 * that same info row with a side.
 */
#include "stages/spare/alt_boss4_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "stages/boss_keyframe_runs.h"

namespace {

// It waits above the field, slides down, rests, sways and makes a diamond,
// then goes back to its rest and sways again.
constexpr BossKeyframe kEntry[] = {
    {AtLeast(0), AtMost(90), PlaceAt(FieldLeft - 10, -400)},
    {AtLeast(91), AtMost(135), Velocity(0, 80)},
    {AtLeast(135), AtMost(162), PlaceAt(FieldLeft - 10, 0)},
};
// Only the entry run is defined here. The sway run and the diamond table come from an included
// header, and the table is passed by its .rows.
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kDiamondRun.rows);
constexpr const auto& kKeyframes = kTable.rows;

// One threshold only: three spots from 70 hit points down.
constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
constexpr BurningSpot kSpots[] = {
    {70, kSpot, 70, 20, 28},
    {70, kSpot, 310, 20, 28},
    {70, kSpot, 190, 100, 28},
};

}  // namespace

// Keyframes gets 241 and 151 here, where AltBoss2 gets 281 and 0. The 151 falls inside the rest
// run, 135 to 162.
const BossBody kAltBoss4Body = {
    &kAltBoss4Info,
    assets::kAltBoss4Body,
    kNoFlyby,
    Keyframes(kKeyframes, 241, 151),
    Spots(kSpots),
    SightOrder::kRightOnly,
    StandardDefeat(assets::kAltBoss4Body).ExplodingDown(330),
};

void MoveAltBoss4() { MoveBoss(kAltBoss4Body); }
void DrawAltBoss4() { DrawBoss(kAltBoss4Body); }
void RunAltBoss4Defeat(int nextScene) { RunBossDefeat(kAltBoss4Body, nextScene); }

void DrawLeftHomingLaserAtAltBoss4() { DrawBossLaser(kAltBoss4Info, kLeftSide); }
void DrawRightHomingLaserAtAltBoss4() { DrawBossLaser(kAltBoss4Info, kRightSide); }
void ArmLeftHomingLaserAtAltBoss4() { ArmBossLaser(kAltBoss4Info, kLeftSide); }
void ArmRightHomingLaserAtAltBoss4() { ArmBossLaser(kAltBoss4Info, kRightSide); }
void MoveLeftHomingLaserAtAltBoss4() { MoveBossLaser(kAltBoss4Info, kLeftSide); }
void MoveRightHomingLaserAtAltBoss4() { MoveBossLaser(kAltBoss4Info, kRightSide); }
void MarkLockedAltBoss4LeftPoint(int point) { LockBossPoint(kAltBoss4Info, kLeftSide, point); }
void MarkLockedAltBoss4RightPoint(int point) { LockBossPoint(kAltBoss4Info, kRightSide, point); }

