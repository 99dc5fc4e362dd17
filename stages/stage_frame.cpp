/*
 * Runs one stage frame from a constant StageRow. RunStageFrame walks the row's lists in a fixed
 * order through the recursive RunCalls and RunSteps and runs the boss phase with its attack
 * counter. After the frame is shown, it does the player's moves, bombs and weapons. Because the
 * frame is presented first, anything moved after EndFrame shows only on the next frame.
 */
#include "stages/stage_frame.h"

#include "engine/blits.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/midi.h"
#include "game/backdrop.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score.h"
#include "game/stage_clock.h"
#include "game/time_limit.h"
#include "player/bomb.h"
#include "player/bomb_state.h"
#include "player/boss_lasers.h"
#include "player/boss_lock_points.h"
#include "player/enemy_lasers.h"
#include "player/lock_on_state.h"
#include "player/power_up.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"

namespace {

// At this count the counter starts over, so the music is started again.
constexpr int kMusicRestartCount = 100999999;

// An entry whose condition fails is skipped whole, including every entry inside a block. A block
// entry recurses; otherwise run is called and then `then`, so a MoveDraw draws after its move. A
// non-block entry needs a non-null run.
void RunCalls(const CallList& list) {
  for (int i = 0; i < list.count; ++i) {
    const StageCall& call = list.calls[i];
    if (!PlayConditionHolds(call.when)) continue;
    if (call.block.calls) {
      RunCalls(call.block);
    } else {
      call.run();
      if (call.then) call.then();
    }
  }
}

// A kInWindow step outside its open window skips both its calls and its block. A kEveryFrame step
// ignores its window, and its block runs after its calls.
void RunSteps(const StepList& list) {
  for (int i = 0; i < list.count; ++i) {
    const StageStep& step = list.steps[i];
    if (step.runs == StepRuns::kInWindow && !InOpenWindow(StageTimeline, step.window)) continue;
    RunCalls(step.calls);
    RunSteps(step.block);
  }
}

void DrawBackdrop(const StageRow& stage) {
  if (BackdropMode != 0 && BackdropMode != 1) return;
  const BackdropList& list = stage.backdrop[BackdropMode];
  for (int i = 0; i < list.count; ++i) {
    const BackdropDraw& draw = list.draws[i];
    if (draw.layer) {
      draw.layer();
    } else {
      DrawStarField(draw.starsA, draw.starsB);
    }
  }
}

// Runs, in list order, the windows that hold `value`, both ends in.
template <class Value>
void RunWindowsHolding(const AttackList& list, Value value) {
  for (int i = 0; i < list.count; ++i) {
    const AttackWindow& w = list.windows[i];
    if (w.from <= value && value <= w.to) RunCalls(w.calls);
  }
}

void RunAttackStep(const StageBoss& boss, BossState& state) {
  if (!(state.hitPoints > 0 && state.hitPoints < boss.attackBelow)) return;
  state.attackCounter += 1;
  RunWindowsHolding(boss.attacks, state.attackCounter);
  RunWindowsHolding(boss.hitPointWindows, state.hitPoints);
  // PlayLevel 2 or 3 with WrapsFromLevelAt(2, 4390) gives a limit of 4390; level 1, or any level
  // above 3, falls back to attackWrap. WrapsAt sets both limits equal.
  int wrap = PlayLevel >= boss.attackWrapLevel3From && PlayLevel <= 3 ? boss.attackWrapLevel3 : boss.attackWrap;
  // The reset comes after the windows run, so they see the limit value once. The next frame then
  // counts from 1, so a window that starts at 0 never sees the value 0.
  if (state.attackCounter >= wrap) state.attackCounter = 0;
}

void RunBossPhase(const StageBoss& boss, int nextScene) {
  // Because the window is open, nothing here runs at exactly its ends.
  if (!boss.info || !boss.move || !InOpenWindow(StageTimeline, boss.window)) return;
  BossState& state = *boss.info->state;
  boss.move();
  boss.draw();
  boss.defeat(nextScene);
  RunAttackStep(boss, state);
  // The hit points are zeroed and defeat is called a second time in the same frame, after the
  // attack step. The zero also keeps the attack step idle on later frames.
  if (InClosedWindow(StageTimeline, boss.forcedEnd)) {
    state.hitPoints = 0;
    boss.defeat(nextScene);
  }
}

void RunPowerUp(const StageRow& stage) {
  if (stage.powerUp == PowerUpOrder::kMoveThenDraw) {
    MovePowerUp();
    DrawPowerUp();
  } else {
    DrawPowerUp();
    MovePowerUp();
  }
  for (int i = 0; i < stage.powerUps.count; ++i) {
    if (InClosedWindow(StageTimeline, stage.powerUps.windows[i])) SpawnPowerUp();
  }
}

// Repeat shots, arming at the lockable kinds, the boss lock points and every
// boss's lasers; the same block in every stage that has one.
void RunLockOnBlock() {
  if (LockOnEnabled != 1) return;
  if (ShipType == 1) RepeatShotA();
  if (ShipType == 2) RepeatShotB();
  ArmEnemyLasers();
  LockBossPoints();
  ArmBossLasers();
}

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

void RunStageFrame(const StageRow& stage) {
  if (stage.firstFrame == FirstFrame::kSetUp && SceneChanged == 1) StartStageFrame();
  if (stage.musicStart == MusicStart::kOnSceneChange && SceneChanged == 1) engSound::PlayMidi(stage.music, 1);
  // While paused, the clock does not advance and nothing is drawn; only the continue handling
  // runs.
  if (Paused != 0) {
    ContinueOnYKey(stage.continueBombStock);
    return;
  }
  if (stage.musicStart == MusicStart::kCounted) AdvanceStageMusic(stage.music);
  engDraw::ClearScreen();
  StageTimeline += FrameSeconds * stage.clockRate;
  DrawBackdrop(stage);
  DrawBombs();
  RunBossPhase(stage.boss, stage.nextScene);
  DrawPlayerShots();
  if (stage.bossShotLayer == BossShotLayer::kUnderShip) RunCalls(stage.bossShots);
  RunSteps(stage.enemies);
  RunPowerUp(stage);
  UpdatePlayerShip();
  if (stage.bossShotLayer == BossShotLayer::kOverShip) RunCalls(stage.bossShots);
  RunCalls(stage.enemyShots);
  DrawScorePanel();
  ShowContinuePrompt();
  if (stage.sidePanels == SidePanels::kDrawn) DrawSidePanels();
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();

  MovePlayerShip();
  if (BombActive == 1 && (stage.bombSchedule == BombSchedule::kWhileBombActive || FireReadyA == 0)) ScheduleBomb();
  MoveBombsAndCollide();
  if (stage.specialWeapon == SpecialWeapon::kRuns && SpecialWeaponActive == 1) RunSpecialWeapon();
  ProcessPlayerShots();
  RunCalls(stage.homing);
  if (stage.lockOn == LockOnBlock::kRuns) RunLockOnBlock();
}
