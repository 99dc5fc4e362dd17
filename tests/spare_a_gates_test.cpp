// Spare stage A's play-mode gates and attack windows, in every play mode:
// the boss's windows and its small spreads above difficulty 1, the carriers'
// gated window, the cruisers' gated schedules and the gated shot lists.
#include <vector>

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/spare/alt_boss2_spreads.h"
#include "stages/spare/alt_boss2_volleys.h"
#include "stages/spare/spare_a_scene.h"
#include "stages/stage2/boss2_drops.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// Adds nothing to gates::GateTest and gives this stage's tests their own fixture name.
class SpareAGates : public gates::GateTest {};

// Both trio drops are scheduled together, and the 380-600 and 900-1100 rows share this list.
const std::vector<Named> kTrioDrops = {GATE_OP(ScheduleBoss2TrioDropLeft), GATE_OP(ScheduleBoss2TrioDropRight)};

// The attack table's rows in table order, named by their counter windows
// (the second of two rows with one window is marked b).
const Row k0_100 = {"0-100", {GATE_OP(ScheduleBoss2TrioDropLeft)}};
// Same window as k0_100 but with the right-hand trio drop, so the two rows differ only in their
// op.
const Row k0_100b = {"0-100 b", {GATE_OP(ScheduleBoss2TrioDropRight)}};
const Row k100_200 = {"100-200", {GATE_OP(ScheduleBoss2TwinDropInner)}};
const Row k100_200b = {"100-200 b", {GATE_OP(ScheduleBoss2TwinDropOuter)}};
const Row k200_300 = {"200-300", {GATE_OP(ScheduleAltBoss2ArcVolley2)}};
const Row k200_300b = {"200-300 b", {GATE_OP(ScheduleAltBoss2ArcVolley3)}};
const Row k300_370 = {"300-370", {GATE_OP(ScheduleAltBoss2ArcVolley1)}};
const Row k380_600 = {"380-600", kTrioDrops};
const Row k600_800 = {"600-800", {GATE_OP(ScheduleAltBoss2ArcVolley4)}};
const Row k600_800b = {"600-800 b", {GATE_OP(ScheduleAltBoss2ArcVolley5)}};
const Row k700_900 = {"700-900", {GATE_OP(ScheduleBoss2TwinDropInner)}};
const Row k700_900b = {"700-900 b", {GATE_OP(ScheduleBoss2TwinDropOuter)}};
const Row k900_1100 = {"900-1100", kTrioDrops};
// Reuses the op of the 300-370 row in a later window.
const Row k980_1180 = {"980-1180", {GATE_OP(ScheduleAltBoss2ArcVolley1)}};
// These three rows carry gates::DifficultyNot1 as their gate, and each lists several small spreads
// fired together.
const Row k50_100 = {"50-100 difficulty not 1",
                     {GATE_OP(FireAltBoss2SmallSpread2), GATE_OP(FireAltBoss2SmallSpread4)},
                     gates::DifficultyNot1};
const Row k250_300 = {
    "250-300 difficulty not 1",
    {GATE_OP(FireAltBoss2SmallSpread2), GATE_OP(FireAltBoss2SmallSpread3A), GATE_OP(FireAltBoss2SmallSpread3B),
     GATE_OP(FireAltBoss2SmallSpread3C), GATE_OP(FireAltBoss2SmallSpread4)},
    gates::DifficultyNot1};
const Row k500_600 = {
    "500-600 difficulty not 1",
    {GATE_OP(FireAltBoss2SmallSpread2), GATE_OP(FireAltBoss2SmallSpread3A), GATE_OP(FireAltBoss2SmallSpread4)},
    gates::DifficultyNot1};

// Each pair is an attack counter value and the rows active at it. Windows include both ends, so
// 100 lies in 0-100, 50-100 and 100-200, while 101 lies only in 100-200. 371 to 379 falls in the
// gap between 300-370 and 380-600. Gated rows come after the ungated ones in each list, as at 300,
// where 250-300 follows 300-370.
TEST_F(SpareAGates, AttackWindowsAtTheirEdgesInEveryMode) {
  gates::CheckWindows(kSpareStageA, From::kAttacks,
                      {
                          {1, {&k0_100, &k0_100b}},
                          {49, {&k0_100, &k0_100b}},
                          {50, {&k0_100, &k0_100b, &k50_100}},
                          {100, {&k0_100, &k0_100b, &k100_200, &k100_200b, &k50_100}},
                          {101, {&k100_200, &k100_200b}},
                          {200, {&k100_200, &k100_200b, &k200_300, &k200_300b}},
                          {201, {&k200_300, &k200_300b}},
                          {249, {&k200_300, &k200_300b}},
                          {250, {&k200_300, &k200_300b, &k250_300}},
                          {300, {&k200_300, &k200_300b, &k300_370, &k250_300}},
                          {301, {&k300_370}},
                          {370, {&k300_370}},
                          {371, {}},
                          {379, {}},
                          {380, {&k380_600}},
                          {499, {&k380_600}},
                          {500, {&k380_600, &k500_600}},
                          {600, {&k380_600, &k600_800, &k600_800b, &k500_600}},
                          {601, {&k600_800, &k600_800b}},
                          {699, {&k600_800, &k600_800b}},
                          {700, {&k600_800, &k600_800b, &k700_900, &k700_900b}},
                          {800, {&k600_800, &k600_800b, &k700_900, &k700_900b}},
                          {801, {&k700_900, &k700_900b}},
                          {900, {&k700_900, &k700_900b, &k900_1100}},
                          {901, {&k900_1100}},
                          {979, {&k900_1100}},
                          {980, {&k900_1100, &k980_1180}},
                          {1100, {&k900_1100, &k980_1180}},
                      });
}

// Timeline probes sit 0.5 inside a window's edge. The whole value at an edge, such as 300 for
// carriers or 680 for cruiser B, expects gates::Never, so these windows exclude both ends. At 800
// neither cruiser is spawned from the timeline even though their schedules are gated there.
TEST_F(SpareAGates, GatedWavesAndShotLists) {
  gates::CheckGates(
      kSpareStageA, From::kTimeline,
      {
          // Carriers 200-300: a third move and, above difficulty 1, a second
          // move of their drops.
          {"carriers 200-300",
           200.5f,
           {GATE_OP(SpawnJetCarrier), GATE_OP(FireJetCarrierDropShot1), GATE_OP(FireJetCarrierDropShot2),
            GATE_OP(FireJetCarrierDropShot3)},
           gates::Always},
          {"carriers 200-300", 299.5f, {GATE_OP(MoveJetCarrier)}, gates::Always, 1},
          {"carriers 200-300 difficulty not 1",
           299.5f,
           {GATE_OP(MoveJetCarrierDropShot1), GATE_OP(MoveJetCarrierDropShot2), GATE_OP(MoveJetCarrierDropShot3)},
           gates::DifficultyNot1},
          {"carriers, at 300", 300, {GATE_OP(SpawnJetCarrier), GATE_OP(MoveJetCarrierDropShot1)}, gates::Never},
          {"carriers, at 300", 300, {GATE_OP(MoveJetCarrier)}, gates::Never, 1},
          // Cruiser B 680-950: every schedule gated.
          {"cruiser B 680-950 extra",
           680.5f,
           {GATE_OP(ScheduleCruiserBAimedFan1), GATE_OP(ScheduleCruiserBSplitDrop1),
            GATE_OP(ScheduleCruiserBAimedRing1)},
           gates::Extra1},
          {"cruiser B 680-950 difficulty 2 or extra",
           949.5f,
           {GATE_OP(ScheduleCruiserBTwinDrop1)},
           gates::Difficulty2OrExtra1},
          {"cruiser B, at 680",
           680,
           {GATE_OP(ScheduleCruiserBAimedFan1), GATE_OP(ScheduleCruiserBTwinDrop1)},
           gates::Never},
          // Cruiser A 600-980.
          {"cruiser A 600-980",
           600.5f,
           {GATE_OP(ScheduleCruiserAAimedFan2), GATE_OP(ScheduleCruiserAAimedFan3), GATE_OP(ScheduleCruiserATwinDrop1)},
           gates::Always},
          {"cruiser A 600-980 difficulty 2 or extra",
           979.5f,
           {GATE_OP(ScheduleCruiserAAimedFan1)},
           gates::Difficulty2OrExtra1},
          {"cruiser A 600-980 extra",
           800,
           {GATE_OP(ScheduleCruiserAAimedFan4), GATE_OP(ScheduleCruiserASplitDrop1), GATE_OP(ScheduleCruiserAAimedFan5),
            GATE_OP(ScheduleCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A, at 980",
           980,
           {GATE_OP(ScheduleCruiserAAimedFan1), GATE_OP(ScheduleCruiserAAimedFan2), GATE_OP(ScheduleCruiserAAimedFan4)},
           gates::Never},
          {"no cruiser spawned", 800, {GATE_OP(SpawnCruiserA), GATE_OP(SpawnCruiserB)}, gates::Never},
      });
  // Shot lists have no window, so the probe value is 0. The boss volleys' extra moves carry
  // gates::Extra1, while volleys 4 and 1 carry gates::Never for their draws.
  gates::CheckGates(
      kSpareStageA, From::kBossShots,
      {
          // Shot lists.
          {"boss volleys moved again",
           0,
           {GATE_OP(MoveAltBoss2ArcVolley4), GATE_OP(MoveAltBoss2ArcVolley5), GATE_OP(MoveAltBoss2ArcVolley2),
            GATE_OP(MoveAltBoss2ArcVolley3), GATE_OP(MoveAltBoss2ArcVolley1)},
           gates::Extra1,
           1},
          {"boss volleys drawn once",
           0,
           {GATE_OP(DrawAltBoss2ArcVolley4), GATE_OP(DrawAltBoss2ArcVolley1)},
           gates::Never,
           1},
      });
  // The two cruiser A rows use the complementary gates Extra1 and ExtraNot1, so fans 5 and 6 are
  // handled in one mode and fan 4 and the drops in the other.
  gates::CheckGates(
      kSpareStageA, From::kEnemyShots,
      {
          {"cruiser A fans 5 and 6 with extra attacks",
           0,
           {GATE_OP(MoveCruiserAAimedFan5), GATE_OP(DrawCruiserAAimedFan5), GATE_OP(MoveCruiserAAimedFan6),
            GATE_OP(DrawCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A's others otherwise",
           0,
           {GATE_OP(MoveCruiserAAimedFan4), GATE_OP(DrawCruiserAAimedFan4), GATE_OP(MoveCruiserATwinDrop1),
            GATE_OP(DrawCruiserATwinDrop1), GATE_OP(MoveCruiserASplitDrop1), GATE_OP(DrawCruiserASplitDrop1)},
           gates::ExtraNot1},
          {"carrier drops moved once here", 0, {GATE_OP(MoveJetCarrierDropShot1)}, gates::Never, 1},
      });
  // The homing list never fires the missile salvo on this stage, in any mode.
  gates::CheckGates(kSpareStageA, From::kHoming,
                    {
                        {"no missile salvos", 0, {GATE_OP(FireMissileSalvoAtCrosserLeft)}, gates::Never},
                    });
}

}  // namespace
