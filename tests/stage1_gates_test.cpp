// Stage 1's play-mode gates and attack windows, in every play mode: the
// boss's windows at their edges and where two meet, the gated moves of the
// shot lists, and the edges of a few clock windows.
#include <vector>

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/lane_diver_left_shots.h"
#include "enemies/kinds/lane_diver_right_shots.h"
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

using gates::Gate;
using gates::Part;
using gates::Row;

class Stage1Gates : public gates::GateTest {};

// The boss's attack table, row by row: counter window, condition, operations.
const std::vector<gates::Named> kFan1 = {GATE_OP(ScheduleBoss1AimedFan1)};
const std::vector<gates::Named> kInnerColumns = {GATE_OP(FireBoss1AimedStream9), GATE_OP(FireBoss1AimedStream10)};
const std::vector<gates::Named> kThreeWays = {GATE_OP(FireBoss1AimedStream3), GATE_OP(FireBoss1AimedStream4),
                                              GATE_OP(FireBoss1AimedStream5), GATE_OP(FireBoss1AimedStream6),
                                              GATE_OP(FireBoss1AimedStream7), GATE_OP(FireBoss1AimedStream8)};
const std::vector<gates::Named> kHardColumns = {GATE_OP(FireBoss1AimedStream1), GATE_OP(FireBoss1AimedStream2)};

const Row A1 = {"A1 up to 200", kFan1};
const Row A2 = {"A2 600-900", kFan1};
const Row A3 = {"A3 1400-1900", kFan1};
const Row A4 = {"A4 2300-2800", kInnerColumns};
const Row A5 = {"A5 3300-3600", kInnerColumns};
const Row A6 = {"A6 3600-4250", kThreeWays};
const Row A7 = {"A7 up to 3000", {GATE_OP(ScheduleBoss1SpinStream3), GATE_OP(ScheduleBoss1SpinStream5)}};
const Row A8 = {"A8 1400-4300", {GATE_OP(ScheduleBoss1SpinStream1), GATE_OP(ScheduleBoss1SpinStream2)}};
const Row A9 = {"A9 2000-4300", {GATE_OP(ScheduleBoss1SpinStream4), GATE_OP(ScheduleBoss1SpinStream6)}};
const Row A10 = {
    "A10 20-280", {GATE_OP(ScheduleBoss1HeavyDropLeft), GATE_OP(ScheduleBoss1HeavyDropRight)}, gates::Level2Or3};
const Row A11 = {"A11 100-170", kInnerColumns};
const Row A12 = {"A12 170-200", kThreeWays};
const Row A13 = {"A13 100-200", kHardColumns, gates::Difficulty2OrExtra1};
const Row A14 = {"A14 200-300", {GATE_OP(ScheduleBoss1AimedFan2)}};
const Row A15 = {"A15 250-460", {GATE_OP(ScheduleBoss1AimedFan3)}};
const Row A16 = {"A16 400-580", {GATE_OP(ScheduleBoss1AimedFan4)}};
const Row A17 = {"A17 400-500", kHardColumns, gates::Difficulty2OrExtra1};
const Row A18 = {"A18 500-600", {GATE_OP(ScheduleBoss1TwinDropNarrow), GATE_OP(ScheduleBoss1SplitDrop)}};
const Row A19 = {"A19 600-800", {GATE_OP(ScheduleBoss1TwinDropInner), GATE_OP(ScheduleBoss1TwinDropOuter)}};
const Row A20 = {"A20 600-720", kInnerColumns};
const Row A21 = {"A21 720-760", kThreeWays};
const Row A22 = {"A22 800-900",
                 {GATE_OP(ScheduleBoss1TrioDropLeft), GATE_OP(ScheduleBoss1TrioDropRight),
                  GATE_OP(ScheduleBoss1TwinDropNarrow), GATE_OP(ScheduleBoss1SplitDrop)}};
const Row A23 = {"A23 900-1100", {GATE_OP(ScheduleBoss1ArcVolley)}};
const Row A24 = {"A24 1100-1400", kThreeWays};

// Each window's first and last value and the value past it; the rows are in
// table order, so where windows meet the order of their calls is checked too.
TEST_F(Stage1Gates, AttackWindowsAtTheirEdgesInEveryMode) {
  gates::CheckWindows(kStage1, Part::kAttacks,
                      {
                          {1, {&A1, &A7}},
                          {19, {&A1, &A7}},
                          {20, {&A1, &A7, &A10}},
                          {99, {&A1, &A7, &A10}},
                          {100, {&A1, &A7, &A10, &A11, &A13}},
                          {170, {&A1, &A7, &A10, &A11, &A12, &A13}},
                          {171, {&A1, &A7, &A10, &A12, &A13}},
                          {200, {&A1, &A7, &A10, &A12, &A13, &A14}},
                          {201, {&A7, &A10, &A14}},
                          {249, {&A7, &A10, &A14}},
                          {250, {&A7, &A10, &A14, &A15}},
                          {280, {&A7, &A10, &A14, &A15}},
                          {281, {&A7, &A14, &A15}},
                          {300, {&A7, &A14, &A15}},
                          {301, {&A7, &A15}},
                          {399, {&A7, &A15}},
                          {400, {&A7, &A15, &A16, &A17}},
                          {460, {&A7, &A15, &A16, &A17}},
                          {461, {&A7, &A16, &A17}},
                          {500, {&A7, &A16, &A17, &A18}},
                          {501, {&A7, &A16, &A18}},
                          {580, {&A7, &A16, &A18}},
                          {581, {&A7, &A18}},
                          {599, {&A7, &A18}},
                          {600, {&A2, &A7, &A18, &A19, &A20}},
                          {601, {&A2, &A7, &A19, &A20}},
                          {719, {&A2, &A7, &A19, &A20}},
                          {720, {&A2, &A7, &A19, &A20, &A21}},
                          {721, {&A2, &A7, &A19, &A21}},
                          {760, {&A2, &A7, &A19, &A21}},
                          {761, {&A2, &A7, &A19}},
                          {800, {&A2, &A7, &A19, &A22}},
                          {801, {&A2, &A7, &A22}},
                          {900, {&A2, &A7, &A22, &A23}},
                          {901, {&A7, &A23}},
                          {1100, {&A7, &A23, &A24}},
                          {1101, {&A7, &A24}},
                          {1399, {&A7, &A24}},
                          {1400, {&A3, &A7, &A8, &A24}},
                          {1401, {&A3, &A7, &A8}},
                          {1900, {&A3, &A7, &A8}},
                          {1901, {&A7, &A8}},
                          {1999, {&A7, &A8}},
                          {2000, {&A7, &A8, &A9}},
                          {2299, {&A7, &A8, &A9}},
                          {2300, {&A4, &A7, &A8, &A9}},
                          {2800, {&A4, &A7, &A8, &A9}},
                          {2801, {&A7, &A8, &A9}},
                          {3000, {&A7, &A8, &A9}},
                          {3001, {&A8, &A9}},
                          {3299, {&A8, &A9}},
                          {3300, {&A5, &A8, &A9}},
                          {3600, {&A5, &A6, &A8, &A9}},
                          {3601, {&A6, &A8, &A9}},
                          {4250, {&A6, &A8, &A9}},
                          {4251, {&A8, &A9}},
                          {4300, {&A8, &A9}},
                      });
}

TEST_F(Stage1Gates, GatedMovesOfTheShotListsAndClockWindowEdges) {
  gates::CheckGates(
      kStage1, Part::kBossShots,
      {
          // Boss patterns: the trio drops' second move, never a second draw.
          {"P12", 0, {GATE_OP(MoveBoss1TrioDropLeft), GATE_OP(MoveBoss1TrioDropRight)}, gates::Extra1, 1},
          {"P7 draws", 0, {GATE_OP(DrawBoss1TrioDropLeft), GATE_OP(DrawBoss1TrioDropRight)}, gates::Never, 1},
      });
  gates::CheckGates(
      kStage1, Part::kEnemyShots,
      {
          // Enemy shot groups.
          {"G10 cruiser A fan", 0, {GATE_OP(MoveCruiserAAimedFan4), GATE_OP(DrawCruiserAAimedFan4)}, gates::Extra1},
          {"G10 quad drops",
           0,
           {GATE_OP(MoveHoverShipLeftQuadDrop1), GATE_OP(MoveHoverShipRightQuadDrop1)},
           gates::Extra1,
           1},
          {"G6 draws", 0, {GATE_OP(DrawHoverShipLeftQuadDrop1), GATE_OP(DrawHoverShipRightQuadDrop1)}, gates::Never, 1},
          {"G11",
           0,
           {GATE_OP(MoveLaneDiverLeftAimedShot1), GATE_OP(MoveLaneDiverRightAimedShot1),
            GATE_OP(MoveTrackerAAimedShot1)},
           gates::DifficultyNot1,
           1},
          {"G1 without a second move",
           0,
           {GATE_OP(MoveTrackerBAimedShot1), GATE_OP(MoveSlowDropperAimedShot1)},
           gates::Never,
           1},
      });
  gates::CheckGates(
      kStage1, Part::kTimeline,
      {
          // The clock windows are open: nothing at their bounds.
          {"W1 at 120",
           120,
           {GATE_OP(SpawnJetDropper), GATE_OP(FireJetDropperShotColumn1), GATE_OP(FireJetDropperWhip1),
            GATE_OP(FireJetDropperWhip2)},
           gates::Never},
          {"W1 just after 120",
           120.5f,
           {GATE_OP(SpawnJetDropper), GATE_OP(FireJetDropperShotColumn1), GATE_OP(FireJetDropperWhip1),
            GATE_OP(FireJetDropperWhip2)},
           gates::Always},
          {"W1 at 170", 170, {GATE_OP(SpawnJetDropper)}, gates::Never},
          {"K3 moves twice", 170, {GATE_OP(MoveJetDropper)}, gates::Never, 2},
          {"W13 at 800", 800, {GATE_OP(MoveSlowDropper)}, gates::Never, 1},
          {"W13 inside", 800.5f, {GATE_OP(MoveSlowDropper)}, gates::Always, 1, 2},
          {"W24 inside", 1179.5f, {GATE_OP(MoveSlowDropper)}, gates::Always, 1, 2},
          {"W24 inside", 1179.5f, {GATE_OP(SpawnSlowDropper), GATE_OP(FireSlowDropperAimedShot1)}, gates::Always},
          {"W24 at 1180", 1180, {GATE_OP(SpawnSlowDropper), GATE_OP(FireSlowDropperAimedShot1)}, gates::Never},
      });
}

}  // namespace
