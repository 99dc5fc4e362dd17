// Which named operations a stage's row runs in a play mode, for the stage
// scripts' gate tests. Only Walk() and WalkAll() know how the row holds its
// lists; the tests name operations and values, so a reshaped row touches this
// file only.
// Conditions are decided by the runner's own test (PlayConditionHolds).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/state.h"
#include "game/play_mode.h"
#include "stages/stage_row.h"

namespace gates {

using Op = void (*)();

// An operation and the name it is written with in the script.
struct Named {
  const char* name;
  Op op;
};
// Stringizes only: the test names each operation once, as the script does.
#define GATE_OP(f) \
  ::gates::Named { #f, f }

struct Mode {
  int level, difficulty, extra;
};

// Every mode a game can be in, and the values next to them that tell apart
// conditions worded differently ("Difficulty is 2" and "is not 1").
inline std::vector<Mode> AllModes() {
  std::vector<Mode> modes;
  for (int level = 0; level <= 3; ++level) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
      for (int extra = 0; extra <= 2; ++extra) modes.push_back({level, difficulty, extra});
    }
  }
  return modes;
}

inline void SetMode(const Mode& m) {
  PlayLevel = m.level;
  Difficulty = m.difficulty;
  ExtraAttacks = m.extra;
}

inline std::string ModeName(const Mode& m) {
  return "level " + std::to_string(m.level) + " difficulty " + std::to_string(m.difficulty) + " extra " +
         std::to_string(m.extra);
}

// The play-mode conditions as the scripts word them.
inline bool Always(const Mode&) { return true; }
inline bool Never(const Mode&) { return false; }
inline bool Level1(const Mode& m) { return m.level == 1; }
inline bool Level3(const Mode& m) { return m.level == 3; }
inline bool Level2Or3(const Mode& m) { return m.level == 2 || m.level == 3; }
inline bool Difficulty1(const Mode& m) { return m.difficulty == 1; }
inline bool Difficulty2(const Mode& m) { return m.difficulty == 2; }
inline bool DifficultyNot1(const Mode& m) { return m.difficulty != 1; }
inline bool Difficulty2OrExtra1(const Mode& m) { return m.difficulty == 2 || m.extra == 1; }
inline bool Extra1(const Mode& m) { return m.extra == 1; }
inline bool ExtraNot0(const Mode& m) { return m.extra != 0; }
inline bool ExtraNot1(const Mode& m) { return m.extra != 1; }

// The part of a stage's frame an operation is called from, and what `at`
// is for it.
enum class From {
  kAttacks,     // the boss's attack windows; `at` is the counter's new value
  kHitPoints,   // the boss's hit-point windows; `at` is its hit points
  kTimeline,    // the enemy kinds and waves; `at` is the stage clock
  kBossShots,   // the boss patterns after the ship, every frame
  kEnemyShots,  // the enemy shot groups after them, every frame
  kHoming,      // after the player's shots, every frame
};

namespace detail {

inline void Add(std::vector<Op>& out, const CallList& list) {
  for (int i = 0; i < list.count; ++i) {
    const StageCall& call = list.calls[i];
    if (!PlayConditionHolds(call.when)) continue;
    if (call.block.calls) {
      Add(out, call.block);
    } else {
      out.push_back(call.run);
      if (call.then) out.push_back(call.then);
    }
  }
}

// The steps that run at stage time `at`, a named block's steps in its place.
inline void AddSteps(std::vector<Op>& out, const StepList& list, float at) {
  for (int i = 0; i < list.count; ++i) {
    const StageStep& step = list.steps[i];
    if (step.runs == StepRuns::kInWindow && !InOpenWindow(at, step.window)) continue;
    Add(out, step.calls);
    AddSteps(out, step.block, at);
  }
}

// The middle of every window of the steps and of their blocks.
inline void AddMiddles(std::vector<float>& out, const StepList& list) {
  for (int i = 0; i < list.count; ++i) {
    const StageStep& step = list.steps[i];
    if (step.runs == StepRuns::kInWindow) out.push_back((step.window.from + step.window.to) / 2);
    AddMiddles(out, step.block);
  }
}

inline void AddHolding(std::vector<Op>& out, const AttackList& list, float at) {
  for (int i = 0; i < list.count; ++i) {
    const AttackWindow& w = list.windows[i];
    if (InClosedWindow(at, {static_cast<float>(w.from), static_cast<float>(w.to)})) Add(out, w.calls);
  }
}

}  // namespace detail

// The operations the row runs from `from` at `at` in the current play mode,
// in call order.
inline std::vector<Op> Walk(const StageRow& row, From from, float at) {
  std::vector<Op> out;
  switch (from) {
    case From::kAttacks:
      detail::AddHolding(out, row.boss.attacks, at);
      break;
    case From::kHitPoints:
      detail::AddHolding(out, row.boss.hitPointWindows, at);
      break;
    case From::kTimeline:
      detail::AddSteps(out, row.enemies, at);
      break;
    case From::kBossShots:
      detail::Add(out, row.bossShots);
      break;
    case From::kEnemyShots:
      detail::Add(out, row.enemyShots);
      break;
    case From::kHoming:
      detail::Add(out, row.homing);
      break;
  }
  return out;
}

// Every operation the row can run from `from` at any stage time, counter
// value or hit points, in the current play mode (with repeats).
inline std::vector<Op> WalkAll(const StageRow& row, From from) {
  std::vector<Op> out;
  auto add = [&](float at) {
    const std::vector<Op> ops = Walk(row, from, at);
    out.insert(out.end(), ops.begin(), ops.end());
  };
  const AttackList& windows = from == From::kAttacks ? row.boss.attacks : row.boss.hitPointWindows;
  switch (from) {
    case From::kAttacks:
    case From::kHitPoints:
      for (int i = 0; i < windows.count; ++i) add(static_cast<float>(windows.windows[i].from));
      break;
    case From::kTimeline: {
      add(-1);  // the steps of every frame alone
      std::vector<float> middles;
      detail::AddMiddles(middles, row.enemies);
      for (float at : middles) add(at);
      break;
    }
    default:
      add(0);
      break;
  }
  return out;
}

// A row of a script's table: its label there, its operations in order, and
// the condition it runs under.
struct Row {
  const char* label;
  std::vector<Named> ops;
  bool (*when)(const Mode&) = Always;
};

// A value of the counter (or of the hit points) and the rows of the table
// that hold it, in table order, worked out by hand.
struct WindowCase {
  float at;
  std::vector<const Row*> rows;
};

// The operations that run at a value are exactly those of the rows that hold
// it and whose condition holds, in table order, in every mode.
inline void CheckWindows(const StageRow& row, From from, const std::vector<WindowCase>& cases) {
  std::vector<Named> names;  // every operation the cases name, to print failures
  for (const WindowCase& c : cases) {
    for (const Row* r : c.rows) names.insert(names.end(), r->ops.begin(), r->ops.end());
  }
  auto nameOf = [&](Op op) -> std::string {
    for (const Named& n : names) {
      if (n.op == op) return n.name;
    }
    return "(an operation no row here names)";
  };
  for (const Mode& mode : AllModes()) {
    SetMode(mode);
    for (const WindowCase& c : cases) {
      std::vector<std::string> expected;
      std::string rows;
      for (const Row* r : c.rows) {
        if (!r->when(mode)) continue;
        rows += rows.empty() ? r->label : std::string(", ") + r->label;
        for (const Named& n : r->ops) expected.push_back(n.name);
      }
      std::vector<std::string> actual;
      for (Op op : Walk(row, from, c.at)) actual.push_back(nameOf(op));
      EXPECT_EQ(actual, expected) << "at " << c.at << ", " << ModeName(mode) << ", rows: " << rows;
    }
  }
}

// A gated block of a script: at `at`, each of its operations runs `always`
// times from the script's other rows, and `times` more where the block's
// condition holds (Never: the block does not hold `at`).
struct Gate {
  const char* block;
  float at;
  std::vector<Named> ops;
  bool (*when)(const Mode&);
  int always = 0;
  int times = 1;
};

inline void CheckGates(const StageRow& row, From from, const std::vector<Gate>& gates) {
  for (const Mode& mode : AllModes()) {
    SetMode(mode);
    for (const Gate& g : gates) {
      const std::vector<Op> run = Walk(row, from, g.at);
      for (const Named& n : g.ops) {
        int times = 0;
        for (Op op : run) times += op == n.op ? 1 : 0;
        EXPECT_EQ(times, g.always + (g.when(mode) ? g.times : 0))
            << g.block << ": " << n.name << " at " << g.at << ", " << ModeName(mode);
      }
    }
  }
}

// Leaves the play mode as the program started.
class GateTest : public ::testing::Test {
 protected:
  void TearDown() override { RestoreProgramStartState(); }
};

}  // namespace gates
