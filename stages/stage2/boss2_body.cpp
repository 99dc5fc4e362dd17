/*
 * Builds the stage-2 boss's body row from one keyframe table, four burning spots and its defeat,
 * and binds its named operations. Move, Draw and the defeat take the whole body row, while the
 * laser and lock-point operations take only kBoss2Info and a side. The table joins the entry, the
 * shared sway run and a flat-diamond run, in that order.
 */
#include "stages/stage2/boss2_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "stages/boss_keyframe_runs.h"

namespace {

// The flyby rises through the field, then the boss is put above it, comes
// down, and sways left and right at the top; the clock loops back into the
// hold, so the entry never runs twice.
constexpr BossKeyframe kEntry[] = {
    {AtLeast(0), AtMost(13), FlybyAt(FieldLeft - 30, 600, 500)},
    {Above(14), AtMost(59), FlybyRises(FieldLeft - 30, -480)},
    {Above(60), AtMost(90), PlaceAt(FieldLeft - 30, -400)},
    {AtLeast(91), AtMost(135), Velocity(0, 93)},
    {AtLeast(135), AtMost(162), PlaceAt(FieldLeft - 30, 0)},
};
// From 201 to 240 the boss goes right for 10 clock units at 100, left for 20, then right for 10,
// so it ends where it began. Row 241 to 250 then places it back at (FieldLeft - 30, 0), and 251 to
// 330 repeats the pattern with 20-unit legs.
constexpr BossKeyframe kFlatDiamond[] = {
    {AtLeast(201), AtMost(210), Velocity(100, 0)},           {AtLeast(211), AtMost(220), Velocity(-100, 0)},
    {AtLeast(221), AtMost(230), Velocity(-100, 0)},          {AtLeast(231), AtMost(240), Velocity(100, 0)},
    {AtLeast(241), AtMost(250), PlaceAt(FieldLeft - 30, 0)}, {AtLeast(251), AtMost(270), Velocity(100, 0)},
    {AtLeast(271), AtMost(290), Velocity(-100, 0)},          {AtLeast(291), AtMost(310), Velocity(-100, 0)},
    {AtLeast(311), AtMost(330), Velocity(100, 0)},
};
// JoinRuns keeps the three runs' rows in argument order; kKeyframes refers to the joined rows, not
// a copy.
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kFlatDiamond);
constexpr const auto& kKeyframes = kTable.rows;

constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
// The spot pairs sit symmetric about x 210: (150 + 270) / 2 and (90 + 330) / 2 both give 210.
constexpr BurningSpot kSpots[] = {
    {90, kSpot, 150, 70, 28},
    {90, kSpot, 270, 70, 28},
    {70, kSpot, 90, 0, 28},
    {70, kSpot, 330, 0, 28},
};

}  // namespace

// The 331 given to Keyframes is one past the flat diamond's last row end at 330.
const BossBody kBoss2Body = {
    &kBoss2Info,
    assets::kBoss2Body,
    assets::kBoss2Body,  // the flyby is a copy of the body
    Keyframes(kKeyframes, 331, 145),
    Spots(kSpots),
    SightOrder::kRightOnly,
    StandardDefeat(assets::kBoss2Body).ExplodingDown(350).SlowWipe(),
};

void MoveBoss2() { MoveBoss(kBoss2Body); }
void DrawBoss2() { DrawBoss(kBoss2Body); }
void RunBoss2Defeat(int nextScene) { RunBossDefeat(kBoss2Body, nextScene); }

// The laser and lock bindings go through kBoss2Info with kLeftSide or kRightSide, not through the
// body row.
void DrawLeftHomingLaserAtBoss2() { DrawBossLaser(kBoss2Info, kLeftSide); }
void DrawRightHomingLaserAtBoss2() { DrawBossLaser(kBoss2Info, kRightSide); }
void ArmLeftHomingLaserAtBoss2() { ArmBossLaser(kBoss2Info, kLeftSide); }
void ArmRightHomingLaserAtBoss2() { ArmBossLaser(kBoss2Info, kRightSide); }
void MoveLeftHomingLaserAtBoss2() { MoveBossLaser(kBoss2Info, kLeftSide); }
void MoveRightHomingLaserAtBoss2() { MoveBossLaser(kBoss2Info, kRightSide); }
void MarkLockedBoss2LeftPoint(int point) { LockBossPoint(kBoss2Info, kLeftSide, point); }
void MarkLockedBoss2RightPoint(int point) { LockBossPoint(kBoss2Info, kRightSide, point); }
