#include "stages/stage1/stage1_scene.h"

#include "game/backdrop.h"
#include "game/score.h"
#include "player/boss_lasers.h"
#include "player/enemy_lasers.h"
#include "player/missiles.h"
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

// The enemy kinds and their waves, the boss's body, attack windows and shot
// patterns, and the enemy shot groups take their places in this row as they
// are built.
const StageRow kStage1 = {
    2,                 // scene
    "MIDI/ZKMG1.MID",  // music
    20,                // stage-clock units per second
    true,              // first-frame set-up
    kContinueBombStock,
    {Backdrop(kBackdropMode0), Backdrop(kBackdropMode1)},
    // Boss: its window, no body yet, attacks below 1010 hit points with the
    // counter wrapping at 4300, forced end from T 10000.
    {&kBoss1Info, {1100, 10100}, nullptr, nullptr, 1010, 4300, 4300, kNoAttacks, {10000, 10100}, nullptr},
    kNoSteps,  // enemy kinds and waves
    Windows(kPowerUpWindows),
    false,     // the power-up is drawn before it moves
    kNoCalls,  // boss shot patterns
    kNoCalls,  // enemy shot groups
    false,     // no side panels
    true,      // the bomb's schedule waits for FireReadyA 0
    Calls(kHoming),
    true,  // lock-on block
};

void RunStage1Scene() { RunStageFrame(kStage1); }
