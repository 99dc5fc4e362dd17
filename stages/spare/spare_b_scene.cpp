#include "stages/spare/spare_b_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/script_conditions.h"
#include "stages/spare/alt_boss4_body.h"
#include "stages/spare/spare_b_boss_phase.h"
#include "stages/spare/spare_b_waves.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollSwayBackdropA)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(180, 180)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the homing weapons that can fly here.
constexpr StageCall kHoming[] = {
    {MoveHomingLaserAtRiserSmall, kAlways},
    {MoveHomingLaserAtRiserLarge, kAlways},
    Block(kHomingAtCrossersAndSweepers),
    Block(kHomingAtCornerDivers),
    Block(kHomingAtLockSquadrons),
    {MoveLeftHomingLaserAtAltBoss4, kAlways},
    {MoveRightHomingLaserAtAltBoss4, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kSpareStageB = {
    "XQ5.MID",  // from the program's own folder
    13,         // stage-clock units per second
    FirstFrame::kLeftAsIs,
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kSpareStageBBoss,
    8,  // the scene its boss's defeat opens
    kSpareStageBEnemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kDrawThenMove,
    kSpareStageBBossShots,
    kSpareStageBEnemyShots,
    SidePanels::kNone,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kRuns,
    MusicStart::kOnSceneChange,
    SpecialWeapon::kRuns,
    BossShotLayer::kOverShip,
};
