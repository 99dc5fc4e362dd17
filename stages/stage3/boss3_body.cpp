/*
 * Assembles the stage-3 boss's one BossBody row from its movement keyframes, four burning spots
 * and a defeat sequence, then forwards named operations to shared routines. MoveBoss3, DrawBoss3
 * and RunBoss3Defeat all pass that same kBoss3Body row, so an edit to any table here reaches
 * movement, drawing and defeat at once. The laser and lock wrappers pass only kBoss3Info and a
 * side, never the body row.
 */
#include "stages/stage3/boss3_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "stages/boss_keyframe_runs.h"

namespace {

// No flyby: the boss waits above the field, comes down to the top, bobs and
// holds there, then sways sideways and in small diagonal loops, and loops
// back into the hold for the rest of the fight.
constexpr BossKeyframe kEntry[] = {
    {Above(0), AtMost(30), PlaceAt(FieldLeft + 0, -480)}, {AtLeast(31), AtMost(75), Velocity(0, 104)},
    {AtLeast(75), AtMost(90), PlaceAt(FieldLeft + 0, 0)}, {AtLeast(91), AtMost(115), Velocity(0, 60)},
    {AtLeast(116), AtMost(140), Velocity(0, -60)},        {AtLeast(141), AtMost(162), PlaceAt(FieldLeft + 0, 0)},
};
// Each diagonal run is undone by the next one, which has equal length: (200, 100) is followed by
// (-200, -100), and (-200, 100) by (200, -100).
constexpr BossKeyframe kWideRuns[] = {
    {AtLeast(240), AtMost(250), PlaceAt(FieldLeft + 0, 0)}, {AtLeast(250), AtMost(260), Velocity(150, 0)},
    {AtLeast(261), AtMost(280), Velocity(-150, 0)},         {AtLeast(281), AtMost(290), Velocity(150, 0)},
    {AtLeast(291), AtMost(300), Velocity(200, 100)},        {AtLeast(301), AtMost(310), Velocity(-200, -100)},
    {AtLeast(311), AtMost(320), Velocity(-200, 100)},       {AtLeast(321), AtMost(330), Velocity(200, -100)},
};
// Rows keep argument order, so kEntry's rows, which end at 162, come first and kWideRuns' rows,
// which start at 240, come last, with the two shared runs between them.
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kDiamondRun.rows, kWideRuns);
constexpr const auto& kKeyframes = kTable.rows;

// The lower pair slides down only 19 px a cell.
constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
// The spots mirror about x 180: the upper pair sits at x 140 and 220 with y 70, and the lower pair
// at x 60 and 300 with y 150.
constexpr BurningSpot kSpots[] = {
    {90, kSpot, 140, 70, 28},
    {90, kSpot, 220, 70, 28},
    {70, kSpot, 60, 150, 19},
    {70, kSpot, 300, 150, 19},
};

}  // namespace

// The 331 passed with the keyframes is one past the last row's AtMost(330).
const BossBody kBoss3Body = {
    &kBoss3Info,
    assets::kBoss3Body,
    kNoFlyby,
    Keyframes(kKeyframes, 331, 80),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    StandardDefeat(assets::kBoss3Body).ExplodingDown(320).SmallExplodingDown(310),
};

void MoveBoss3() { MoveBoss(kBoss3Body); }
void DrawBoss3() { DrawBoss(kBoss3Body); }
void RunBoss3Defeat(int nextScene) { RunBossDefeat(kBoss3Body, nextScene); }

void DrawLeftHomingLaserAtBoss3() { DrawBossLaser(kBoss3Info, kLeftSide); }
void DrawRightHomingLaserAtBoss3() { DrawBossLaser(kBoss3Info, kRightSide); }
void ArmLeftHomingLaserAtBoss3() { ArmBossLaser(kBoss3Info, kLeftSide); }
void ArmRightHomingLaserAtBoss3() { ArmBossLaser(kBoss3Info, kRightSide); }
void MoveLeftHomingLaserAtBoss3() { MoveBossLaser(kBoss3Info, kLeftSide); }
void MoveRightHomingLaserAtBoss3() { MoveBossLaser(kBoss3Info, kRightSide); }
void MarkLockedBoss3LeftPoint(int point) { LockBossPoint(kBoss3Info, kLeftSide, point); }
void MarkLockedBoss3RightPoint(int point) { LockBossPoint(kBoss3Info, kRightSide, point); }
