#include "stages/stage3/boss3_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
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
constexpr BossKeyframe kWideRuns[] = {
    {AtLeast(240), AtMost(250), PlaceAt(FieldLeft + 0, 0)}, {AtLeast(250), AtMost(260), Velocity(150, 0)},
    {AtLeast(261), AtMost(280), Velocity(-150, 0)},         {AtLeast(281), AtMost(290), Velocity(150, 0)},
    {AtLeast(291), AtMost(300), Velocity(200, 100)},        {AtLeast(301), AtMost(310), Velocity(-200, -100)},
    {AtLeast(311), AtMost(320), Velocity(-200, 100)},       {AtLeast(321), AtMost(330), Velocity(200, -100)},
};
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kDiamondRun.rows, kWideRuns);
constexpr const auto& kKeyframes = kTable.rows;

// The lower pair slides down only 19 px a cell.
constexpr BossPicture kSpot = {&ImgZbak3b, 80, 80};
constexpr BurningSpot kSpots[] = {
    {90, kSpot, 140, 70, 28},
    {90, kSpot, 220, 70, 28},
    {70, kSpot, 60, 150, 19},
    {70, kSpot, 300, 150, 19},
};

}  // namespace

const BossBody kBoss3Body = {
    &kBoss3Info,
    {&ImgBoss41, 440, 380},
    kNoFlyby,
    Keyframes(kKeyframes, 331, 80),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    // Explosions (picture, cells, x range and offset, y range), the music's
    // stop window, the end, the transition's steps and the next scene.
    {{{&ImgBbak1b, 160, 160}, 4, 440, -100, 320}, {{&ImgZbak1b, 60, 60}, 10, 440, -40, 310}, 50, 60, 70, 30, 6},
};

void MoveBoss3() { MoveBoss(kBoss3Body); }
void DrawBoss3() { DrawBoss(kBoss3Body); }
void RunBoss3Defeat() { RunBossDefeat(kBoss3Body); }
