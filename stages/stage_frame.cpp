#include "stages/stage_frame.h"

#include "engine/end_frame.h"
#include "engine/midi.h"
#include "game/flow_state.h"
#include "game/score.h"
#include "game/stage_clock.h"
#include "game/time_limit.h"
#include "player/bomb.h"
#include "player/bomb_state.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "player/enemy_lasers.h"
#include "player/lock_on_state.h"
#include "player/missiles.h"
#include "player/shots.h"

namespace {
// At this count the counter starts over, so the music is started again.
constexpr int kMusicRestartCount = 100999999;
}  // namespace

void StartStageFrame() {
  Paused = 0;
  ContinuePromptUp = 0;
  TimeLimitMode = 0;
}

void AdvanceStageMusic(const char* midiFile) {
  StageMusicCounter += 1;
  if (StageMusicCounter == 1) engSound::PlayMidi(midiFile, 1);
  if (StageMusicCounter >= kMusicRestartCount) StageMusicCounter = 0;
}

void EndStageFrame() {
  DrawScorePanel();
  ShowContinuePrompt();
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
}

void MoveEnemyHomingWeapons() {
  MoveHomingLaserAtRiserSmall();
  MoveHomingLaserAtRiserLarge();
  MoveMissilesAtCrosserLeft();
  MoveMissilesAtCrosserRight();
  MoveMissilesAtSweeperLeft();
  MoveMissilesAtSweeperRight();
  MoveHomingLaserAtCornerDiverLeft();
  MoveHomingLaserAtCornerDiverRight();
  MoveHomingLaserAtLockSquadronTopLeft();
  MoveHomingLaserAtLockSquadronTopRight();
  MoveHomingLaserAtLockSquadronBottomLeft();
  MoveHomingLaserAtLockSquadronBottomRight();
}

void RunLockOnBlock() {
  if (LockOnEnabled != 1) return;
  if (ShipType == 1) RepeatShotA();
  if (ShipType == 2) RepeatShotB();
  ArmEnemyLasers();
  LockBossPoints();
  ArmBossLasers();
}

void RunBombStep() {
  if (BombActive == 1 && FireReadyA == 0) ScheduleBomb();
  MoveBombsAndCollide();
}
