#include "stages/spare/alt_boss5_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"

namespace {

// It waits above the field, slides down, rests and sways, then goes back to
// its rest and sways again.
constexpr BossKeyframe kKeyframes[] = {
    {Above(0), AtMost(30), PlaceAt(FieldLeft - 20, -400)},  {AtLeast(31), AtMost(74), Velocity(0, 86)},
    {AtLeast(75), AtMost(100), PlaceAt(FieldLeft - 20, 0)}, {AtLeast(101), AtMost(130), Velocity(40, 0)},
    {AtLeast(131), AtMost(190), Velocity(-40, 0)},          {AtLeast(191), AtMost(220), Velocity(40, 0)},
};

constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
constexpr BurningSpot kSpots[] = {
    {90, kSpot, 180, 130, 28},
    {90, kSpot, 220, 130, 28},
    {70, kSpot, 120, 70, 28},
    {70, kSpot, 280, 70, 28},
};

// No load fills the body's handle: it draws from the engine's work surface,
// which in the windowed build is narrower than the body, so the blit is
// refused wherever the clip leaves it wider than 440.
}  // namespace

const BossBody kAltBoss5Body = {
    &kAltBoss5Info,
    assets::kAltBoss5Body,
    kNoFlyby,
    Keyframes(kKeyframes, 221, 80),
    Spots(kSpots),
    SightOrder::kRightOnly,
    StandardDefeat(assets::kAltBoss5Body).ExplodingDown(320).SlowWipe(),
};

void MoveAltBoss5() { MoveBoss(kAltBoss5Body); }
void DrawAltBoss5() { DrawBoss(kAltBoss5Body); }
void RunAltBoss5Defeat(int nextScene) { RunBossDefeat(kAltBoss5Body, nextScene); }

void DrawLeftHomingLaserAtAltBoss5() { DrawBossLaser(kAltBoss5Info, kLeftSide); }
void DrawRightHomingLaserAtAltBoss5() { DrawBossLaser(kAltBoss5Info, kRightSide); }
void ArmLeftHomingLaserAtAltBoss5() { ArmBossLaser(kAltBoss5Info, kLeftSide); }
void ArmRightHomingLaserAtAltBoss5() { ArmBossLaser(kAltBoss5Info, kRightSide); }
void MoveLeftHomingLaserAtAltBoss5() { MoveBossLaser(kAltBoss5Info, kLeftSide); }
void MoveRightHomingLaserAtAltBoss5() { MoveBossLaser(kAltBoss5Info, kRightSide); }
void MarkLockedAltBoss5LeftPoint(int point) { LockBossPoint(kAltBoss5Info, kLeftSide, point); }
void MarkLockedAltBoss5RightPoint(int point) { LockBossPoint(kAltBoss5Info, kRightSide, point); }

