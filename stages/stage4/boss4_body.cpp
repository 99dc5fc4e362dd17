#include "stages/stage4/boss4_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "stages/boss_keyframe_runs.h"

namespace {

// The flyby rises through the field, then the boss comes down to the top,
// sways sideways and in small diagonal loops, and goes back into its hold.
constexpr BossKeyframe kEntry[] = {
    {AtLeast(0), AtMost(20), FlybyAt(FieldLeft - 20, 600, 400)},
    {Above(21), AtMost(59), FlybyRises(FieldLeft - 20, -480)},
    {Above(60), AtMost(90), PlaceAt(FieldLeft + 30, -460)},
    {AtLeast(91), AtMost(135), Velocity(0, 100)},
    {AtLeast(135), AtMost(162), PlaceAt(FieldLeft + 30, 0)},
};
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kDiamondRun.rows);
constexpr const auto& kKeyframes = kTable.rows;

// One threshold: all three spots burn together.
constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
constexpr BurningSpot kSpots[] = {
    {60, kSpot, 30, 20, 28},
    {60, kSpot, 270, 20, 28},
    {60, kSpot, 150, 100, 28},
};

}  // namespace

// The loop goes back into the hold, so the boss stands at the top until 162
// and then sways again.
const BossBody kBoss4Body = {
    &kBoss4Info,
    assets::kBoss4Body,
    assets::kBoss4Flyby,
    Keyframes(kKeyframes, 241, 151),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    StandardDefeat(assets::kBoss4Body).ExplodingDown(320),
};

void MoveBoss4() { MoveBoss(kBoss4Body); }
void DrawBoss4() { DrawBoss(kBoss4Body); }
void RunBoss4Defeat(int nextScene) { RunBossDefeat(kBoss4Body, nextScene); }

void DrawLeftHomingLaserAtBoss4() { DrawBossLaser(kBoss4Info, kLeftSide); }
void DrawRightHomingLaserAtBoss4() { DrawBossLaser(kBoss4Info, kRightSide); }
void ArmLeftHomingLaserAtBoss4() { ArmBossLaser(kBoss4Info, kLeftSide); }
void ArmRightHomingLaserAtBoss4() { ArmBossLaser(kBoss4Info, kRightSide); }
void MoveLeftHomingLaserAtBoss4() { MoveBossLaser(kBoss4Info, kLeftSide); }
void MoveRightHomingLaserAtBoss4() { MoveBossLaser(kBoss4Info, kRightSide); }
void MarkLockedBoss4LeftPoint(int point) { LockBossPoint(kBoss4Info, kLeftSide, point); }
void MarkLockedBoss4RightPoint(int point) { LockBossPoint(kBoss4Info, kRightSide, point); }
