#include "stages/stage1/stage1_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/script_conditions.h"
#include "stages/stage1/boss1_body.h"
#include "stages/stage1/stage1_boss_phase.h"
#include "stages/stage1/stage1_waves.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(80, 80), Layer(ScrollBackdropLayer1)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(80, 80)};

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};

// After the player's shots: every homing weapon that can fly in this stage.
constexpr StageCall kHoming[] = {
    {MoveHomingLaserAtRiserSmall, kAlways}, {MoveHomingLaserAtRiserLarge, kAlways},
    Block(kHomingAtCrossersAndSweepers),    Block(kHomingAtCornerDivers),
    Block(kHomingAtLockSquadrons),          {MoveLeftHomingLaserAtBoss1, kAlways},
    {MoveRightHomingLaserAtBoss1, kAlways},
};

}  // namespace

// Built at start-up from the stage's enemy side and boss phase, whose lists
// are constants of their own files.
const StageRow kStage1 = {
    "MIDI/ZKMG1.MID",
    20,  // stage-clock units per second
    FirstFrame::kSetUp,
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kStage1Boss,
    3,  // the scene its boss's defeat opens
    kStage1Enemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kStage1BossShots,
    kStage1EnemyShots,
    SidePanels::kNone,
    BombSchedule::kAfterFireA,
    Calls(kHoming),
    LockOnBlock::kRuns,
};
