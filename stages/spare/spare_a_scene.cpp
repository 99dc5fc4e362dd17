#include "stages/spare/spare_a_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "stages/kind_blocks/homing.h"
#include "stages/script_conditions.h"
#include "stages/spare/alt_boss2_body.h"
#include "stages/spare/spare_a_boss_phase.h"
#include "stages/spare/spare_a_waves.h"

namespace {

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(100, 100)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(120, 120)};
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}};

// After the player's shots: the homing weapons that can fly here.
constexpr StageCall kHoming[] = {
    Block(kHomingAtCrossersAndSweepers),
    Block(kHomingAtCornerDivers),
    Block(kHomingAtLockSquadrons),
    {MoveLeftHomingLaserAtAltBoss2, kAlways},
    {MoveRightHomingLaserAtAltBoss2, kAlways},
};

}  // namespace

// Built at start-up from the stage's waves and boss phase, whose lists are
// constants of their own files.
const StageRow kSpareStageA = {
    "QLMD3.MID",  // from the program's own folder
    20,           // stage-clock units per second
    FirstFrame::kLeftAsIs,
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kSpareStageABoss,
    5,  // the scene its boss's defeat opens
    kSpareStageAEnemies,
    Windows(kPowerUpWindows),
    PowerUpOrder::kMoveThenDraw,
    kSpareStageABossShots,
    kSpareStageAEnemyShots,
    SidePanels::kDrawn,
    BombSchedule::kWhileBombActive,
    Calls(kHoming),
    LockOnBlock::kNone,
    MusicStart::kOnSceneChange,
    SpecialWeapon::kNone,
    BossShotLayer::kOverShip,
};
