#include "stages/spare/alt_boss2_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "stages/boss_keyframe_runs.h"

namespace {

// Unlike the played bosses it loops back to its entry: placed above the
// field, it slides down, makes a diamond and a sideways sweep, and is put
// above the field again.
constexpr BossKeyframe kEntry[] = {
    {Above(0), AtMost(30), PlaceAt(FieldLeft + 0, -380)},
    {AtLeast(31), AtMost(75), Velocity(0, 78)},
    {AtLeast(75), AtMost(100), PlaceAt(FieldLeft + 0, 0)},
};
constexpr KeyframeTable<4> kDiamond = DiamondAfter(100);
constexpr BossKeyframe kSlowSway[] = {
    {AtLeast(141), AtMost(160), PlaceAt(FieldLeft + 0, 0)},
    {AtLeast(161), AtMost(190), Velocity(40, 0)},
    {AtLeast(191), AtMost(250), Velocity(-40, 0)},
    {AtLeast(251), AtMost(280), Velocity(40, 0)},
};
constexpr auto kTable = JoinRuns(kEntry, kDiamond.rows, kSlowSway);
constexpr const auto& kKeyframes = kTable.rows;

constexpr BossPicture kSpot = {&ImgZbak4b, 80, 80};
constexpr BurningSpot kSpots[] = {
    {90, kSpot, 140, 70, 28},
    {90, kSpot, 220, 70, 28},
    {70, kSpot, 60, 20, 28},
    {70, kSpot, 300, 20, 28},
};

// No load fills the body's handle: it draws from the engine's work surface.
}  // namespace

const BossBody kAltBoss2Body = {
    &kAltBoss2Info,
    assets::kAltBoss2Body,
    kNoFlyby,
    Keyframes(kKeyframes, 281, 0),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    StandardDefeat(assets::kAltBoss2Body).ExplodingDown(280),
};

void MoveAltBoss2() { MoveBoss(kAltBoss2Body); }
void DrawAltBoss2() { DrawBoss(kAltBoss2Body); }
void RunAltBoss2Defeat(int nextScene) { RunBossDefeat(kAltBoss2Body, nextScene); }

void DrawLeftHomingLaserAtAltBoss2() { DrawBossLaser(kAltBoss2Info, kLeftSide); }
void DrawRightHomingLaserAtAltBoss2() { DrawBossLaser(kAltBoss2Info, kRightSide); }
void ArmLeftHomingLaserAtAltBoss2() { ArmBossLaser(kAltBoss2Info, kLeftSide); }
void ArmRightHomingLaserAtAltBoss2() { ArmBossLaser(kAltBoss2Info, kRightSide); }
void MoveLeftHomingLaserAtAltBoss2() { MoveBossLaser(kAltBoss2Info, kLeftSide); }
void MoveRightHomingLaserAtAltBoss2() { MoveBossLaser(kAltBoss2Info, kRightSide); }
void MarkLockedAltBoss2LeftPoint(int point) { LockBossPoint(kAltBoss2Info, kLeftSide, point); }
void MarkLockedAltBoss2RightPoint(int point) { LockBossPoint(kAltBoss2Info, kRightSide, point); }

