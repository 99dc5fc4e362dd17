#include "stages/stage1/stage1_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/stage1/boss1_body.h"
#include "stages/stage1/stage1_boss_phase.h"
#include "stages/stage1/stage1_waves.h"
#include "stages/stage_frame.h"

namespace {

constexpr PlayCondition kAlways = PlayCondition::kAlways;

constexpr BackdropDraw kBackdropMode0[] = {Layer(ScrollBackdropLayer8), Stars(80, 80), Layer(ScrollBackdropLayer1)};
constexpr BackdropDraw kBackdropMode1[] = {Stars(80, 80)};

constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};

// After the player's shots: every homing weapon that can fly in this stage.
constexpr StageCall kHoming[] = {
    {MoveHomingLaserAtRiserSmall, kAlways},
    {MoveHomingLaserAtRiserLarge, kAlways},
    {MoveMissilesAtCrosserLeft, kAlways},
    {MoveMissilesAtCrosserRight, kAlways},
    {MoveMissilesAtSweeperLeft, kAlways},
    {MoveMissilesAtSweeperRight, kAlways},
    {MoveHomingLaserAtCornerDiverLeft, kAlways},
    {MoveHomingLaserAtCornerDiverRight, kAlways},
    {MoveHomingLaserAtLockSquadronTopLeft, kAlways},
    {MoveHomingLaserAtLockSquadronTopRight, kAlways},
    {MoveHomingLaserAtLockSquadronBottomLeft, kAlways},
    {MoveHomingLaserAtLockSquadronBottomRight, kAlways},
    {MoveLeftHomingLaserAtBoss1, kAlways},
    {MoveRightHomingLaserAtBoss1, kAlways},
};

}  // namespace

// Built at start-up from the stage's enemy side and boss phase, whose lists
// are constants of their own files.
const StageRow kStage1 = {
    2,                 // scene
    "MIDI/ZKMG1.MID",  // music
    20,                // stage-clock units per second
    true,              // first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    kStage1Boss,
    kStage1Enemies,
    Windows(kPowerUpWindows),
    false,  // the power-up is drawn before it moves
    kStage1BossShots,
    kStage1EnemyShots,
    false,  // no side panels
    true,   // the bomb's schedule waits for FireReadyA 0
    Calls(kHoming),
    true,  // lock-on block
};

void RunStage1Scene() { RunStageFrame(kStage1); }
