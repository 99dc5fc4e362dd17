// Every shot group or kind that a stage arms (Fire..., Schedule..., Spawn...)
// is also moved and drawn by that stage in the same play mode, except the
// quirks each script keeps, listed here by name. A group is told by its
// operations' names, which the test reads from the program's own symbols.
#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "stages/spare/spare_a_scene.h"
#include "stages/spare/spare_b_scene.h"
#include "stages/spare/spare_c_scene.h"
#include "stages/stage1/stage1_scene.h"
#include "stages/stage2/stage2_scene.h"
#include "stages/stage3/stage3_scene.h"
#include "stages/stage4/stage4_scene.h"
#include "stages/stage5/stage5_scene.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Mode;
using gates::Op;

// dladdr gives the name of the symbol nearest the address. If demangling fails, the mangled name
// is kept, and if there is no symbol at all the result is "(unnamed)". Everything from the first
// '(' on is cut, so only the qualified function name is compared.
std::string SymbolOf(Op op) {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(op), &info) == 0 || !info.dli_sname) return "(unnamed)";
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : info.dli_sname;
  std::free(demangled);
  return name.substr(0, name.find('('));
}

// The cache is keyed by function pointer, because WalkAll returns the same operations again and
// again across the modes. This way dladdr runs once per operation.
std::string NameOf(Op op) {
  static std::map<Op, std::string> names;
  auto it = names.find(op);
  if (it == names.end()) it = names.emplace(op, SymbolOf(op)).first;
  return it->second;
}

// The group an arming operation arms, or "" for any other operation.
std::string ArmedGroup(const std::string& name) {
  // The first matching verb wins and is stripped. For example, "FireCruiserAAimedFan5" gives the
  // group "CruiserAAimedFan5".
  for (const char* verb : {"Fire", "Schedule", "Spawn"}) {
    const std::string v = verb;
    if (name.compare(0, v.size(), v) == 0) return name.substr(v.size());
  }
  return "";
}

// A group the script arms and leaves unmoved or undrawn, in the modes `when`
// holds (and arms it in).
struct Quirk {
  // This must be the group exactly as ArmedGroup returns it, without the verb.
  const char* group;
  bool (*when)(const Mode&);
  // The reason is only for readers; no failure message prints it.
  const char* why;
};

struct StageCase {
  const char* stage;
  const StageRow* row;
  std::vector<Quirk> quirks;
};

// GateTest's TearDown restores the program's start state, so the modes set here do not leak into
// other tests.
class StageArms : public gates::GateTest {};

// This runs for each of the 36 modes from gates::AllModes.
void CheckArmsAreMovedAndDrawn(const StageCase& c) {
  for (const Mode& mode : gates::AllModes()) {
    gates::SetMode(mode);
    std::set<std::string> armed, run;
    // Only these three parts count as arming. The shot and homing parts below add to the run set
    // only, so a Fire name there arms nothing.
    for (From from : {From::kTimeline, From::kAttacks, From::kHitPoints}) {
      for (Op op : gates::WalkAll(*c.row, from)) {
        const std::string name = NameOf(op);
        run.insert(name);
        const std::string group = ArmedGroup(name);
        if (!group.empty()) armed.insert(group);
      }
    }
    for (From from : {From::kBossShots, From::kEnemyShots, From::kHoming}) {
      for (Op op : gates::WalkAll(*c.row, from)) run.insert(NameOf(op));
    }
    for (const std::string& group : armed) {
      // A group is moved and drawn when the run set holds its Move and Draw names, such as
      // "MoveCruiserAAimedFan5" and "DrawCruiserAAimedFan5".
      const bool moved = run.count("Move" + group) > 0, drawn = run.count("Draw" + group) > 0;
      bool quirk = false;
      for (const Quirk& q : c.quirks) quirk = quirk || (group == q.group && q.when(mode));
      // This expectation fails both ways. An unlisted group that is missing a move or a draw
      // fails, and so does a listed quirk whose group turns out to be both moved and drawn in that
      // mode.
      EXPECT_EQ(!(moved && drawn), quirk) << c.stage << ": " << group << (moved ? " moved" : " not moved")
                                          << (drawn ? " drawn" : " not drawn") << ", " << gates::ModeName(mode);
    }
    // This keeps the quirk list from going stale. A quirk is only accepted in the modes where its
    // group is really armed.
    for (const Quirk& q : c.quirks) {
      if (!q.when(mode)) continue;
      EXPECT_TRUE(armed.count(q.group)) << c.stage << ": " << q.group << " is not armed, " << gates::ModeName(mode);
    }
  }
}

TEST_F(StageArms, EveryArmedGroupIsMovedAndDrawnButTheListedQuirks) {
  using gates::Always;
  using gates::Extra1;
  using gates::Level2Or3;
  // This holds at difficulty 1 with extra 0 or 2, which are the modes where the stage-3 crossers'
  // and sweepers' first drops are armed but left unmoved or undrawn.
  auto difficulty1WithoutExtra = [](const Mode& m) { return m.difficulty == 1 && m.extra != 1; };
  const std::vector<StageCase> cases = {
      {"stage 1", &kStage1, {}},
      {"stage 2", &kStage2, {}},
      {"stage 3",
       &kStage3,
       {
           {"CruiserAAimedFan5", Extra1, "fans 5 and 6 of the second wave fly nowhere"},
           {"CruiserAAimedFan6", Extra1, "the same"},
           {"CrosserLeftDropShot1", difficulty1WithoutExtra, "moved and drawn only with extra attacks"},
           {"CrosserRightDropShot1", difficulty1WithoutExtra, "the same"},
           {"SweeperLeftDropShot1", difficulty1WithoutExtra, "the same"},
           {"SweeperRightDropShot1", difficulty1WithoutExtra, "the same"},
       }},
      {"stage 4",
       &kStage4,
       {
           {"CruiserBAimedFan1", Extra1, "only cruiser B's ring flies"},
           {"Boss4ArmStrikeLeft", Level2Or3, "drawn only: an arm strike has no move of its own"},
           {"Boss4ArmStrikeRight", Level2Or3, "the same"},
       }},
      {"stage 5", &kStage5, {}},
      {"spare stage A",
       &kSpareStageA,
       {
           {"LaneDiverLeftAimedShot1", Always, "the lane divers' shots are fired, never moved"},
           {"LaneDiverRightAimedShot1", Always, "the same"},
           {"CornerDiverLeftDropShot1", Always, "the corner divers' drops likewise"},
           {"CornerDiverLeftDropShot2", Always, "the same"},
           {"CornerDiverLeftDropShot3", Always, "the same"},
           {"CornerDiverLeftDropShot4", Always, "the same"},
           {"CornerDiverLeftDropShot5", Always, "the same"},
           {"CornerDiverRightDropShot1", Always, "the same"},
           {"CornerDiverRightDropShot2", Always, "the same"},
           {"CornerDiverRightDropShot3", Always, "the same"},
           {"CornerDiverRightDropShot4", Always, "the same"},
           {"CornerDiverRightDropShot5", Always, "the same"},
           {"CruiserAAimedFan4", Extra1, "cruiser A's fan 4 and drops move only without extra attacks"},
           {"CruiserATwinDrop1", Extra1, "the same"},
           {"CruiserASplitDrop1", Extra1, "the same"},
           {"CruiserBAimedFan1", Extra1, "cruiser B's fan and ring are never moved"},
           {"CruiserBAimedRing1", Extra1, "the same"},
       }},
      {"spare stage B",
       &kSpareStageB,
       {
           {"SweeperLeftAimedShot1", Always, "the sweepers' aimed shots are fired, never moved"},
           {"SweeperRightAimedShot1", Always, "the same"},
           {"CruiserATwinDrop1", Extra1, "cruiser A's drops move only without extra attacks"},
           {"CruiserASplitDrop1", Extra1, "the same"},
           {"CruiserBAimedRing1", Extra1, "cruiser B's ring is never moved"},
       }},
      {"spare stage C",
       &kSpareStageC,
       {
           {"CruiserAAimedFan4", Extra1, "cruiser A's fan 4 moves only without extra attacks"},
       }},
  };
  // Stages 1, 2 and 5 list no quirks, so each group those stages arm must be moved and drawn in
  // every mode.
  for (const StageCase& c : cases) CheckArmsAreMovedAndDrawn(c);
}

}  // namespace
