#include "stages/spare/spare_c_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/script_conditions.h"
#include "stages/spare/alt_boss5_body.h"
#include "stages/spare/spare_c_boss_phase.h"
#include "stages/spare/spare_c_waves.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(300, 300)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the homing weapons that can fly here.
constexpr StageCall kHoming[] = {
    Block(kHomingAtCrossersAndSweepers),
    Block(kHomingAtCornerDivers),
    {MoveLeftHomingLaserAtAltBoss5, kAlways},
    {MoveRightHomingLaserAtAltBoss5, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kSpareStageC = {
    nullptr,  // no music
    20,       // stage-clock units per second
    FirstFrame::kLeftAsIs,
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kSpareStageCBoss,
    10,  // the scene its boss's defeat opens
    kSpareStageCEnemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kSpareStageCBossShots,
    kSpareStageCEnemyShots,
    SidePanels::kNone,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kRuns,
    MusicStart::kSilent,
    SpecialWeapon::kRuns,
    BossShotLayer::kUnderShip,
};
