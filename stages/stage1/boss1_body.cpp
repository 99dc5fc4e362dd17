/*
 * Describes the stage-1 boss as one constant BossBody row and binds that row to the shared boss
 * routines. MoveBoss1, DrawBoss1 and RunBoss1Defeat each pass the whole row. The laser and
 * lock-point wrappers pass only kBoss1Info with a side. All behaviour lives in the shared
 * routines, so changing this boss means editing the data here.
 */
#include "stages/stage1/boss1_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"

namespace {

// The flyby rises through the field, then the boss is put above it, comes
// down and holds at the top for the rest of the fight.
constexpr BossKeyframe kKeyframes[] = {
    {AtLeast(0), AtMost(20), FlybyAt(FieldLeft - 20, 600, 400)},
    {Above(21), AtMost(59), FlybyRises(FieldLeft - 20, -480)},
    {Above(60), AtMost(90), PlaceAt(FieldLeft + 0, -360)},
    {AtLeast(91), AtMost(135), Velocity(0, 80)},
    {AtLeast(135), AtMost(162), PlaceAt(FieldLeft + 0, 0)},
};

constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
// The second and third values pair up mirrored about 180: 140 and 220 at 50, and 60 and 300 at
// 100. Each pair also shares its first value.
constexpr BurningSpot kSpots[] = {
    {90, kSpot, 140, 50, 28},
    {90, kSpot, 220, 50, 28},
    {70, kSpot, 60, 100, 28},
    {70, kSpot, 300, 100, 28},
};

}  // namespace

const BossBody kBoss1Body = {
    &kBoss1Info,
    assets::kBoss1Body,
    assets::kBoss1Flyby,
    Keyframes(kKeyframes, 160, 138),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    StandardDefeat(assets::kBoss1Body).ExplodingDown(360),
};

void MoveBoss1() { MoveBoss(kBoss1Body); }
void DrawBoss1() { DrawBoss(kBoss1Body); }
void RunBoss1Defeat(int nextScene) { RunBossDefeat(kBoss1Body, nextScene); }

// Each left and right variant differs only in its side constant, and takes kBoss1Info rather than
// the whole body row.
void DrawLeftHomingLaserAtBoss1() { DrawBossLaser(kBoss1Info, kLeftSide); }
void DrawRightHomingLaserAtBoss1() { DrawBossLaser(kBoss1Info, kRightSide); }
void ArmLeftHomingLaserAtBoss1() { ArmBossLaser(kBoss1Info, kLeftSide); }
void ArmRightHomingLaserAtBoss1() { ArmBossLaser(kBoss1Info, kRightSide); }
void MoveLeftHomingLaserAtBoss1() { MoveBossLaser(kBoss1Info, kLeftSide); }
void MoveRightHomingLaserAtBoss1() { MoveBossLaser(kBoss1Info, kRightSide); }
void MarkLockedBoss1LeftPoint(int point) { LockBossPoint(kBoss1Info, kLeftSide, point); }
void MarkLockedBoss1RightPoint(int point) { LockBossPoint(kBoss1Info, kRightSide, point); }

