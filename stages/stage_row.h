// One row per stage script: everything in which one stage's frame differs
// from another's. RunStageFrame walks a row in the fixed order of the stage
// frame, so a stage is a row, not a copy of the frame.
#pragma once

#include "enemies/boss_info.h"
#include "game/play_mode.h"

// A window of the stage clock (or of a boss's attack counter).
struct StageWindow {
  float from, to;
};

// Closed window: from <= t <= to.
inline bool InClosedWindow(float t, const StageWindow& w) { return t >= w.from && t <= w.to; }
// Open window: from < t < to.
inline bool InOpenWindow(float t, const StageWindow& w) { return t > w.from && t < w.to; }

struct StageCall;

struct CallList {
  const StageCall* calls;
  int count;
};
template <int N>
constexpr CallList Calls(const StageCall (&calls)[N]) {
  return {calls, N};
}

// One entry of a script, run in the play mode `when`: an operation; or a
// group's move and then its draw; or a named block of entries, in its order.
struct StageCall {
  void (*run)();
  PlayCondition when;
  void (*then)() = nullptr;  // run right after `run`
  CallList block = {nullptr, 0};
};
// A group moved and then drawn.
constexpr StageCall MoveDraw(void (*move)(), void (*draw)(), PlayCondition when = PlayCondition::kAlways) {
  return {move, when, draw, {nullptr, 0}};
}
// A named block of entries that several scripts share.
template <int N>
constexpr StageCall Block(const StageCall (&calls)[N], PlayCondition when = PlayCondition::kAlways) {
  return {nullptr, when, nullptr, {calls, N}};
}
constexpr CallList kNoCalls = {nullptr, 0};

struct StageStep;

struct StepList {
  const StageStep* steps;
  int count;
};
constexpr StepList kNoSteps = {nullptr, 0};

// A list of calls run on every frame, or only inside an open window of the
// stage clock, then the steps of a named block. A row that names two windows
// is two steps over one list.
enum class StepRuns { kEveryFrame, kInWindow };
struct StageStep {
  StepRuns runs;
  StageWindow window;  // kInWindow only
  CallList calls;
  StepList block = kNoSteps;
};
constexpr StageStep EveryFrame(CallList calls) { return {StepRuns::kEveryFrame, {0, 0}, calls}; }
constexpr StageStep During(float from, float to, CallList calls) { return {StepRuns::kInWindow, {from, to}, calls}; }
// A named block of steps that several scripts share, in its order.
template <int N>
constexpr StageStep StepBlock(const StageStep (&steps)[N]) {
  return {StepRuns::kEveryFrame, {0, 0}, kNoCalls, {steps, N}};
}
template <int N>
constexpr StepList Steps(const StageStep (&steps)[N]) {
  return {steps, N};
}

// A closed window of the boss's attack counter and the calls it arms.
struct AttackWindow {
  int from, to;
  CallList calls;
};

struct AttackList {
  const AttackWindow* windows;
  int count;
};
template <int N>
constexpr AttackList Attacks(const AttackWindow (&windows)[N]) {
  return {windows, N};
}
constexpr AttackList kNoAttacks = {nullptr, 0};

// The boss phase: inside its window the boss is moved and drawn and its
// defeat runs, handed the row's next scene (it acts once the hit points are
// gone); while its hit points lie above 0 and below `attackBelow` its attack
// counter advances and the attack windows that hold the new value run, then
// the windows that hold its hit points, then the counter wraps to 0 once it
// reaches its limit; inside the forced end its hit points go to 0 and its
// defeat runs again. A boss whose body (`move`) is not there yet has no
// phase. Built by name:
//   BossPhase(&kBoss1Info, MoveBoss1, DrawBoss1, RunBoss1Defeat).In(1100, 10100).AttacksBelow(1010)
//       .WrapsAt(4300).Attacks(kAttacks).ForcedEnd(10000, 10100)
struct StageBoss {
  const BossInfo* info = nullptr;  // also what the trace's boss_hp reads
  StageWindow window = {0, 0};     // open
  void (*move)() = nullptr;
  void (*draw)() = nullptr;
  float attackBelow = 0;
  int attackWrap = 0;
  int attackWrapLevel3 = 0;  // the limit from PlayLevel attackWrapLevel3From to 3
  AttackList attacks = kNoAttacks;
  StageWindow forcedEnd = {0, 0};  // closed
  void (*defeat)(int nextScene) = nullptr;
  AttackList hitPointWindows = kNoAttacks;  // closed windows of the hit points, not of the counter
  int attackWrapLevel3From = 3;

  constexpr StageBoss In(float from, float to) const {
    StageBoss b = *this;
    b.window = {from, to};
    return b;
  }
  constexpr StageBoss AttacksBelow(float hitPoints) const {
    StageBoss b = *this;
    b.attackBelow = hitPoints;
    return b;
  }
  // The counter's limit at every level.
  constexpr StageBoss WrapsAt(int counter) const {
    StageBoss b = *this;
    b.attackWrap = counter;
    b.attackWrapLevel3 = counter;
    return b;
  }
  // Another limit from PlayLevel `level` on.
  constexpr StageBoss WrapsFromLevelAt(int level, int counter) const {
    StageBoss b = *this;
    b.attackWrapLevel3From = level;
    b.attackWrapLevel3 = counter;
    return b;
  }
  template <int N>
  constexpr StageBoss Attacks(const AttackWindow (&windows)[N]) const {
    StageBoss b = *this;
    b.attacks = {windows, N};
    return b;
  }
  constexpr StageBoss ForcedEnd(float from, float to) const {
    StageBoss b = *this;
    b.forcedEnd = {from, to};
    return b;
  }
  constexpr StageBoss HitPointWindows(AttackList windows) const {
    StageBoss b = *this;
    b.hitPointWindows = windows;
    return b;
  }
};
constexpr StageBoss BossPhase(const BossInfo* info, void (*move)(), void (*draw)(), void (*defeat)(int nextScene)) {
  StageBoss b;
  b.info = info;
  b.move = move;
  b.draw = draw;
  b.defeat = defeat;
  return b;
}

// One drawing of the backdrop: a strip layer, or the star field with its two
// numbers when `layer` is null.
struct BackdropDraw {
  void (*layer)();
  int starsA, starsB;
};
constexpr BackdropDraw Layer(void (*layer)()) { return {layer, 0, 0}; }
constexpr BackdropDraw Stars(int a, int b) { return {nullptr, a, b}; }

struct BackdropList {
  const BackdropDraw* draws;
  int count;
};
template <int N>
constexpr BackdropList Backdrop(const BackdropDraw (&draws)[N]) {
  return {draws, N};
}

struct WindowList {
  const StageWindow* windows;
  int count;
};
template <int N>
constexpr WindowList Windows(const StageWindow (&windows)[N]) {
  return {windows, N};
}

// When a stage's music starts.
enum class MusicStart {
  kCounted,        // on the first unpaused frame, counted by StageMusicCounter
  kOnSceneChange,  // on the scene's first frame, paused or not; no counter
  kSilent,         // the stage plays no music
};

// The row's two-way choices.
enum class FirstFrame { kLeftAsIs, kSetUp };  // kSetUp clears the pause, the prompt and the time limit
enum class PowerUpOrder { kDrawThenMove, kMoveThenDraw };
enum class SidePanels { kNone, kDrawn };                    // drawn after the continue prompt
enum class BombSchedule { kWhileBombActive, kAfterFireA };  // kAfterFireA: only while FireReadyA is 0 too
enum class LockOnBlock { kNone, kRuns };                    // while LockOnEnabled is 1
enum class SpecialWeapon { kRuns, kNone };                  // the burst while SpecialWeaponActive is 1
enum class BossShotLayer { kOverShip, kUnderShip };         // kUnderShip: right after the player's shots

struct StageRow {
  const char* music;  // started looping as `musicStart` says
  float clockRate;    // stage-clock units per second
  FirstFrame firstFrame;
  int continueBombStock;
  BackdropList backdrop[2];  // for BackdropMode 0 and 1
  StageBoss boss;
  int nextScene;        // the scene the boss's defeat opens
  StepList enemies;     // the kinds' moves and draws and the timeline's waves, in call order
  WindowList powerUps;  // closed windows of the stage clock that each release a power-up
  PowerUpOrder powerUp;
  CallList bossShots;   // the boss patterns' moves and draws, after the ship
  CallList enemyShots;  // then the enemy shot groups'
  SidePanels sidePanels;
  // The player step after the frame is shown.
  BombSchedule bombSchedule;
  CallList homing;  // after the shots: missile salvos and the homing weapons' moves
  LockOnBlock lockOn;
  // Where a script leaves the played stages' frame order.
  MusicStart musicStart = MusicStart::kCounted;
  SpecialWeapon specialWeapon = SpecialWeapon::kRuns;
  BossShotLayer bossShotLayer = BossShotLayer::kOverShip;
};
