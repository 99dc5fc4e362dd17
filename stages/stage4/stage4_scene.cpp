#include "stages/stage4/stage4_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/script_conditions.h"
#include "stages/stage4/boss4_body.h"
#include "stages/stage4/stage4_boss_phase.h"
#include "stages/stage4/stage4_waves.h"

namespace {

// In play two strip layers and no star field.
constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer3), Layer(ScrollBackdropLayer1)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(220, 200)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the missile salvos at level 3, then every homing
// weapon that can fly in this stage.
constexpr StageCall kHoming[] = {
    Block(kMissileSalvos),         Block(kHomingAtCrossersAndSweepers),   Block(kHomingAtCornerDivers),
    Block(kHomingAtLockSquadrons), {MoveLeftHomingLaserAtBoss4, kAlways}, {MoveRightHomingLaserAtBoss4, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kStage4 = {
    "MIDI/ZKMG4.MID",
    14,  // stage-clock units per second
    FirstFrame::kLeftAsIs,
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kStage4Boss,
    8,  // the scene its boss's defeat opens
    kStage4Enemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kStage4BossShots,
    kStage4EnemyShots,
    SidePanels::kNone,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kRuns,
};
