#include "stages/stage2/stage2_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/script_conditions.h"
#include "stages/stage2/boss2_body.h"
#include "stages/stage2/stage2_boss_phase.h"
#include "stages/stage2/stage2_waves.h"
#include "stages/stage5/boss5_body.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(130, 130), Layer(ScrollBackdropLayer2)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(150, 150)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the missile salvos at level 3, then every homing
// weapon that can fly in this stage. There is no lock-on block.
constexpr StageCall kHoming[] = {
    Block(kMissileSalvos),
    Block(kHomingAtCrossersAndSweepers),
    Block(kHomingAtCornerDivers),
    Block(kHomingAtLockSquadrons),
    {MoveLeftHomingLaserAtBoss5, kAlways},
    {MoveRightHomingLaserAtBoss5, kAlways},
    {MoveLeftHomingLaserAtBoss2, kAlways},
    {MoveRightHomingLaserAtBoss2, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kStage2 = {
    "MIDI/ZKMG2.MID",
    18,  // stage-clock units per second
    FirstFrame::kLeftAsIs,
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kStage2Boss,
    5,  // the scene its boss's defeat opens
    kStage2Enemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kStage2BossShots,
    kStage2EnemyShots,
    SidePanels::kNone,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kNone,
};
