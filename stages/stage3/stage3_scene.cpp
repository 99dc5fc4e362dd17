#include "stages/stage3/stage3_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/script_conditions.h"
#include "stages/stage3/boss3_body.h"
#include "stages/stage3/stage3_boss_phase.h"
#include "stages/stage3/stage3_waves.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(200, 150), Layer(ScrollBackdropLayer3)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(200, 150)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the salvos at level 3, then every homing weapon
// that can fly in this stage.
constexpr StageCall kHoming[] = {
    Block(kMissileSalvos),         Block(kHomingAtCrossersAndSweepers),   Block(kHomingAtCornerDivers),
    Block(kHomingAtLockSquadrons), {MoveLeftHomingLaserAtBoss3, kAlways}, {MoveRightHomingLaserAtBoss3, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kStage3 = {
    "MIDI/ZKMG3.MID",
    16,                     // stage-clock units per second
    FirstFrame::kLeftAsIs,  // the resets before the stage leave nothing to set up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kStage3Boss,
    6,  // the scene its boss's defeat opens
    kStage3Enemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kStage3BossShots,
    kStage3EnemyShots,
    SidePanels::kNone,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kRuns,
};
