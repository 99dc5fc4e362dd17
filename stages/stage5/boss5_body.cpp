#include "stages/stage5/boss5_body.h"

#include "engine/layout.h"
#include "game/asset_handles.h"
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
constexpr auto kTable = JoinRuns(kEntry, kSwayRun, kDiamondRun.rows);
constexpr const auto& kKeyframes = kTable.rows;

constexpr BossPicture kUpper = {&ImgZbak3b, 80, 80};
constexpr BossPicture kLower = {&ImgZbak4b, 80, 80};
constexpr BurningSpot kSpots[] = {
    {90, kUpper, 150, 60, 28},
    {90, kUpper, 230, 60, 28},
    {70, kLower, 70, 10, 28},
    {70, kLower, 310, 10, 28},
};

}  // namespace

const BossBody kBoss5Body = {
    &kBoss5Info,
    {&ImgBoss31, 460, 380},
    kNoFlyby,
    Keyframes(kKeyframes, 241, 160),
    Spots(kSpots),
    SightOrder::kLeftAndRight,
    // Explosions (picture, cells, x range and offset, y range), the music's
    // stop window, the end, the transition's steps and the next scene.
    {{{&ImgBbak1b, 160, 160}, 4, 460, -100, 320}, {{&ImgZbak1b, 60, 60}, 10, 460, -40, 320}, 50, 60, 70, 30, 10},
};

void MoveBoss5() { MoveBoss(kBoss5Body); }
void DrawBoss5() { DrawBoss(kBoss5Body); }
void RunBoss5Defeat() { RunBossDefeat(kBoss5Body); }
