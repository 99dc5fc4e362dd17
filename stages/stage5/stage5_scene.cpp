#include "stages/stage5/stage5_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/script_conditions.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage5/boss5_body.h"
#include "stages/stage5/stage5_boss_phase.h"
#include "stages/stage5/stage5_waves.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(160, 160), Layer(ScrollBackdropLayer3)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(200, 200)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the missiles and the homing lasers that can fly here
// (no salvo is fired in this stage).
constexpr StageCall kHoming[] = {
    Block(kHomingAtCrossersAndSweepers),   Block(kHomingAtCornerDivers),
    {MoveLeftHomingLaserAtBoss2, kAlways}, {MoveRightHomingLaserAtBoss2, kAlways},
    {MoveLeftHomingLaserAtBoss5, kAlways}, {MoveRightHomingLaserAtBoss5, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kStage5 = {
    "MIDI/ZKMG5.MID",
    20,                     // stage-clock units per second
    FirstFrame::kLeftAsIs,  // no set-up of its own
    kContinueBombStockStage5,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kStage5Boss,
    10,  // the scene its boss's defeat opens
    kStage5Enemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kStage5BossShots,
    kStage5EnemyShots,
    SidePanels::kNone,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kRuns,
};
