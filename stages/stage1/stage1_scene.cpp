#include "stages/stage1/stage1_scene.h"

#include "engine/blits.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/backdrop.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "game/stage_clock.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/bomb.h"
#include "player/boss_lasers.h"
#include "player/shots.h"
#include "stages/stage_frame.h"

namespace {

constexpr float kStage1UnitsPerSecond = 20.0f;

// Closed windows of the stage clock in which a power-up is released.
constexpr StageWindow kPowerUpWindows[] = {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}};

void DrawStage1Backdrop() {
  if (BackdropMode == 0) {
    ScrollBackdropLayer8();
    DrawStarField(80, 80);
    ScrollBackdropLayer1();
  } else if (BackdropMode == 1) {
    DrawStarField(80, 80);
  }
}

}  // namespace

void RunStage1Scene() {
  if (SceneChanged == 1) StartStageFrame();
  if (Paused != 0) {
    ContinueOnYKey(kContinueBombStock);
    return;
  }
  AdvanceStageMusic("MIDI/ZKMG1.MID");
  engDraw::ClearScreen();
  StageTimeline += FrameSeconds * kStage1UnitsPerSecond;
  DrawStage1Backdrop();
  DrawBombs();
  // The boss phase, the enemy kinds and their waves take their places here
  // as they are built.
  DrawPlayerShots();
  DrawPowerUp();
  MovePowerUp();
  for (const StageWindow& w : kPowerUpWindows) {
    if (InClosedWindow(StageTimeline, w)) SpawnPowerUp();
  }
  UpdatePlayerShip();
  // The boss's shot patterns and the enemy shot groups take their places here.
  EndStageFrame();
  MovePlayerShip();
  RunBombStep();
  if (SpecialWeaponActive == 1) RunSpecialWeapon();
  ProcessPlayerShots();
  MoveEnemyHomingWeapons();
  MoveLeftHomingLaserAtBoss1();
  MoveRightHomingLaserAtBoss1();
  RunLockOnBlock();
}
