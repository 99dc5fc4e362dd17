// Stage 1's play-mode gates and attack windows, in every play mode: the
// boss's windows at their edges and where two meet, the gated moves of the
// shot lists, and the edges of a few clock windows.
#include <vector>

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "stages/stage1/boss1_aimed.h"
#include "stages/stage1/boss1_drops.h"
#include "stages/stage1/boss1_spin_streams.h"
#include "stages/stage1/stage1_scene.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Row;

// Adds nothing to gates::GateTest, so every fixture step and helper used below comes from it.
class Stage1Gates : public gates::GateTest {};

// The boss's attack table, row by row: counter window, condition, operations.
const std::vector<gates::Named> kFan1 = {GATE_OP(ScheduleBoss1AimedFan1)};
// Streams 9 and 10 form one shared list named by four windows (2300-2800, 3300-3600, 100-170 and
// 600-720), so editing it changes the expected calls of all four.
const std::vector<gates::Named> kInnerColumns = {GATE_OP(FireBoss1AimedStream9), GATE_OP(FireBoss1AimedStream10)};
// Streams 3 through 8, shared in the same way by the 3600-4250, 170-200, 720-760 and 1100-1400
// windows.
const std::vector<gates::Named> kThreeWays = {GATE_OP(FireBoss1AimedStream3), GATE_OP(FireBoss1AimedStream4),
                                              GATE_OP(FireBoss1AimedStream5), GATE_OP(FireBoss1AimedStream6),
                                              GATE_OP(FireBoss1AimedStream7), GATE_OP(FireBoss1AimedStream8)};
// Streams 1 and 2 appear only in rows that also carry the Difficulty2OrExtra1 condition.
const std::vector<gates::Named> kHardColumns = {GATE_OP(FireBoss1AimedStream1), GATE_OP(FireBoss1AimedStream2)};

// A row with no third field carries no condition, so it is expected in every play mode; fan 1 is
// reused by three separate windows and is scheduled in each of them.
const Row kUpTo200 = {"up to 200", kFan1};
// This is fan 1's second window: after leaving at 201, fan 1 first returns at 600.
const Row k600_900 = {"600-900", kFan1};
const Row k1400_1900 = {"1400-1900", kFan1};
const Row k2300_2800 = {"2300-2800", kInnerColumns};
const Row k3300_3600 = {"3300-3600", kInnerColumns};
const Row k3600_4250 = {"3600-4250", kThreeWays};
// The spin windows overlap: streams 3 and 5 run up to 3000, streams 1 and 2 from 1400, and streams
// 4 and 6 from 2000, so from 2000 to 3000 all six spin streams are scheduled.
const Row kUpTo3000 = {"up to 3000", {GATE_OP(ScheduleBoss1SpinStream3), GATE_OP(ScheduleBoss1SpinStream5)}};
const Row k1400_4300 = {"1400-4300", {GATE_OP(ScheduleBoss1SpinStream1), GATE_OP(ScheduleBoss1SpinStream2)}};
const Row k2000_4300 = {"2000-4300", {GATE_OP(ScheduleBoss1SpinStream4), GATE_OP(ScheduleBoss1SpinStream6)}};
// The heavy drops carry Level2Or3, so they are expected only in those levels; within them the row
// appears at 20 and is gone at 281.
const Row k20_280 = {"20-280 level 2 or 3",
                     {GATE_OP(ScheduleBoss1HeavyDropLeft), GATE_OP(ScheduleBoss1HeavyDropRight)},
                     gates::Level2Or3};
const Row k100_170 = {"100-170", kInnerColumns};
const Row k170_200 = {"170-200", kThreeWays};
// The hard columns open together with the 100-170 inner columns but run on to 200, and only under
// Difficulty2OrExtra1; the 400-500 row repeats them with the same gate.
const Row k100_200 = {"100-200 difficulty 2 or extra attacks", kHardColumns, gates::Difficulty2OrExtra1};
const Row k200_300 = {"200-300", {GATE_OP(ScheduleBoss1AimedFan2)}};
const Row k250_460 = {"250-460", {GATE_OP(ScheduleBoss1AimedFan3)}};
const Row k400_580 = {"400-580", {GATE_OP(ScheduleBoss1AimedFan4)}};
const Row k400_500 = {"400-500 difficulty 2 or extra attacks", kHardColumns, gates::Difficulty2OrExtra1};
// The narrow twin drop and the split drop are listed again in 800-900, so at 800 the inner and
// outer twins of 600-800 and this pair are all expected together.
const Row k500_600 = {"500-600", {GATE_OP(ScheduleBoss1TwinDropNarrow), GATE_OP(ScheduleBoss1SplitDrop)}};
const Row k600_800 = {"600-800", {GATE_OP(ScheduleBoss1TwinDropInner), GATE_OP(ScheduleBoss1TwinDropOuter)}};
const Row k600_720 = {"600-720", kInnerColumns};
const Row k720_760 = {"720-760", kThreeWays};
const Row k800_900 = {"800-900",
                      {GATE_OP(ScheduleBoss1TrioDropLeft), GATE_OP(ScheduleBoss1TrioDropRight),
                       GATE_OP(ScheduleBoss1TwinDropNarrow), GATE_OP(ScheduleBoss1SplitDrop)}};
// The arc volley's window shares 900 with 600-900 and 1100 with 1100-1400; the checks at 900, 901,
// 1100 and 1101 pin both seams.
const Row k900_1100 = {"900-1100", {GATE_OP(ScheduleBoss1ArcVolley)}};
const Row k1100_1400 = {"1100-1400", kThreeWays};

// Each window's first and last value and the value past it; the rows are in
// table order, so where windows meet the order of their calls is checked too.
TEST_F(Stage1Gates, AttackWindowsAtTheirEdgesInEveryMode) {
  // Each entry pairs a counter value with the rows expected there, in call order. That order
  // follows the table, not where each window starts: at 600 the fan-1 row comes before the spin
  // row, and at 1400 the 1100-1400 three-ways come after the spin streams that open at that value.
  // Windows are closed at both ends, so 200 still schedules fan 1 and 201 does not.
  gates::CheckWindows(kStage1, From::kAttacks,
                      {
                          {1, {&kUpTo200, &kUpTo3000}},
                          {19, {&kUpTo200, &kUpTo3000}},
                          {20, {&kUpTo200, &kUpTo3000, &k20_280}},
                          {99, {&kUpTo200, &kUpTo3000, &k20_280}},
                          {100, {&kUpTo200, &kUpTo3000, &k20_280, &k100_170, &k100_200}},
                          {170, {&kUpTo200, &kUpTo3000, &k20_280, &k100_170, &k170_200, &k100_200}},
                          {171, {&kUpTo200, &kUpTo3000, &k20_280, &k170_200, &k100_200}},
                          {200, {&kUpTo200, &kUpTo3000, &k20_280, &k170_200, &k100_200, &k200_300}},
                          {201, {&kUpTo3000, &k20_280, &k200_300}},
                          {249, {&kUpTo3000, &k20_280, &k200_300}},
                          {250, {&kUpTo3000, &k20_280, &k200_300, &k250_460}},
                          {280, {&kUpTo3000, &k20_280, &k200_300, &k250_460}},
                          {281, {&kUpTo3000, &k200_300, &k250_460}},
                          {300, {&kUpTo3000, &k200_300, &k250_460}},
                          {301, {&kUpTo3000, &k250_460}},
                          {399, {&kUpTo3000, &k250_460}},
                          {400, {&kUpTo3000, &k250_460, &k400_580, &k400_500}},
                          {460, {&kUpTo3000, &k250_460, &k400_580, &k400_500}},
                          {461, {&kUpTo3000, &k400_580, &k400_500}},
                          {500, {&kUpTo3000, &k400_580, &k400_500, &k500_600}},
                          {501, {&kUpTo3000, &k400_580, &k500_600}},
                          {580, {&kUpTo3000, &k400_580, &k500_600}},
                          {581, {&kUpTo3000, &k500_600}},
                          {599, {&kUpTo3000, &k500_600}},
                          {600, {&k600_900, &kUpTo3000, &k500_600, &k600_800, &k600_720}},
                          {601, {&k600_900, &kUpTo3000, &k600_800, &k600_720}},
                          {719, {&k600_900, &kUpTo3000, &k600_800, &k600_720}},
                          {720, {&k600_900, &kUpTo3000, &k600_800, &k600_720, &k720_760}},
                          {721, {&k600_900, &kUpTo3000, &k600_800, &k720_760}},
                          {760, {&k600_900, &kUpTo3000, &k600_800, &k720_760}},
                          {761, {&k600_900, &kUpTo3000, &k600_800}},
                          {800, {&k600_900, &kUpTo3000, &k600_800, &k800_900}},
                          {801, {&k600_900, &kUpTo3000, &k800_900}},
                          {900, {&k600_900, &kUpTo3000, &k800_900, &k900_1100}},
                          {901, {&kUpTo3000, &k900_1100}},
                          {1100, {&kUpTo3000, &k900_1100, &k1100_1400}},
                          {1101, {&kUpTo3000, &k1100_1400}},
                          {1399, {&kUpTo3000, &k1100_1400}},
                          {1400, {&k1400_1900, &kUpTo3000, &k1400_4300, &k1100_1400}},
                          {1401, {&k1400_1900, &kUpTo3000, &k1400_4300}},
                          {1900, {&k1400_1900, &kUpTo3000, &k1400_4300}},
                          {1901, {&kUpTo3000, &k1400_4300}},
                          {1999, {&kUpTo3000, &k1400_4300}},
                          {2000, {&kUpTo3000, &k1400_4300, &k2000_4300}},
                          {2299, {&kUpTo3000, &k1400_4300, &k2000_4300}},
                          {2300, {&k2300_2800, &kUpTo3000, &k1400_4300, &k2000_4300}},
                          {2800, {&k2300_2800, &kUpTo3000, &k1400_4300, &k2000_4300}},
                          {2801, {&kUpTo3000, &k1400_4300, &k2000_4300}},
                          {3000, {&kUpTo3000, &k1400_4300, &k2000_4300}},
                          {3001, {&k1400_4300, &k2000_4300}},
                          {3299, {&k1400_4300, &k2000_4300}},
                          {3300, {&k3300_3600, &k1400_4300, &k2000_4300}},
                          {3600, {&k3300_3600, &k3600_4250, &k1400_4300, &k2000_4300}},
                          {3601, {&k3600_4250, &k1400_4300, &k2000_4300}},
                          {4250, {&k3600_4250, &k1400_4300, &k2000_4300}},
                          {4251, {&k1400_4300, &k2000_4300}},
                          {4300, {&k1400_4300, &k2000_4300}},
                      });
}

// Checks single counter or clock values against the shot lists' play-mode gates, then against the
// edges of the timeline windows.
TEST_F(Stage1Gates, GatedMovesOfTheShotListsAndClockWindowEdges) {
  // Each row holds a label, a counter or clock value, the operations, their gate and optional
  // trailing numbers; here the trio drops' moves hang on Extra1, while their draws are labelled
  // drawn once under Never.
  gates::CheckGates(kStage1, From::kBossShots,
                    {
                        {"trio drops moved again",
                         0,
                         {GATE_OP(MoveBoss1TrioDropLeft), GATE_OP(MoveBoss1TrioDropRight)},
                         gates::Extra1,
                         1},
                        {"trio drops drawn once",
                         0,
                         {GATE_OP(DrawBoss1TrioDropLeft), GATE_OP(DrawBoss1TrioDropRight)},
                         gates::Never,
                         1},
                    });
  // The cruiser A fan's move and draw share the Extra1 gate; the lane divers' and tracker A's
  // aimed shots are gated on DifficultyNot1, while tracker B's and the slow dropper's, though in
  // the same list, are labelled moved once under Never.
  gates::CheckGates(
      kStage1, From::kEnemyShots,
      {
          {"cruiser A fan", 0, {GATE_OP(MoveCruiserAAimedFan4), GATE_OP(DrawCruiserAAimedFan4)}, gates::Extra1},
          {"quad drops moved again",
           0,
           {GATE_OP(MoveHoverShipLeftQuadDrop1), GATE_OP(MoveHoverShipRightQuadDrop1)},
           gates::Extra1,
           1},
          {"quad drops drawn once",
           0,
           {GATE_OP(DrawHoverShipLeftQuadDrop1), GATE_OP(DrawHoverShipRightQuadDrop1)},
           gates::Never,
           1},
          {"aimed shots moved again",
           0,
           {GATE_OP(MoveLaneDiverLeftAimedShot1), GATE_OP(MoveLaneDiverRightAimedShot1),
            GATE_OP(MoveTrackerAAimedShot1)},
           gates::DifficultyNot1,
           1},
          {"aimed shots moved once",
           0,
           {GATE_OP(MoveTrackerBAimedShot1), GATE_OP(MoveSlowDropperAimedShot1)},
           gates::Never,
           1},
      });
  // Clock values are floats, so with open windows the bound itself gives nothing and half a unit
  // inside gives everything: 120 Never and 120.5 Always, 800 Never and 800.5 Always, 1179.5 Always
  // and 1180 Never.
  gates::CheckGates(
      kStage1, From::kTimeline,
      {
          // The clock windows are open: nothing at their bounds.
          {"120-170, at 120",
           120,
           {GATE_OP(SpawnJetDropper), GATE_OP(FireJetDropperShotColumn1), GATE_OP(FireJetDropperWhip1),
            GATE_OP(FireJetDropperWhip2)},
           gates::Never},
          {"120-170",
           120.5f,
           {GATE_OP(SpawnJetDropper), GATE_OP(FireJetDropperShotColumn1), GATE_OP(FireJetDropperWhip1),
            GATE_OP(FireJetDropperWhip2)},
           gates::Always},
          {"120-170, at 170", 170, {GATE_OP(SpawnJetDropper)}, gates::Never},
          {"jet droppers move twice", 170, {GATE_OP(MoveJetDropper)}, gates::Never, 2},
          {"800-900, at 800", 800, {GATE_OP(MoveSlowDropper)}, gates::Never, 1},
          {"800-900", 800.5f, {GATE_OP(MoveSlowDropper)}, gates::Always, 1, 2},
          {"1150-1180", 1179.5f, {GATE_OP(MoveSlowDropper)}, gates::Always, 1, 2},
          {"1150-1180", 1179.5f, {GATE_OP(SpawnSlowDropper), GATE_OP(FireSlowDropperAimedShot1)}, gates::Always},
          {"1150-1180, at 1180", 1180, {GATE_OP(SpawnSlowDropper), GATE_OP(FireSlowDropperAimedShot1)}, gates::Never},
      });
}

}  // namespace
