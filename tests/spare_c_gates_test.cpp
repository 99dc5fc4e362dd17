// Spare stage C's play-mode gates and attack windows, in every play mode:
// the boss's windows at their edges and where they meet (800 twice), the
// cruiser's gated fans and the gated moves of the shot list.
#include <vector>

#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/spare/alt_boss5_spreads.h"
#include "stages/spare/alt_boss5_volleys.h"
#include "stages/spare/spare_c_scene.h"
#include "stages/stage5/boss5_aimed.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// Adds nothing to gates::GateTest; it only gives this file's tests their own fixture name.
class SpareCGates : public gates::GateTest {};

// The nine small spreads are one list because two windows, 390-460 and 1140-1200, expect the very
// same set; a change here changes both.
const std::vector<Named> kSmallSpreads = {
    GATE_OP(FireAltBoss5SmallSpread1), GATE_OP(FireAltBoss5SmallSpread2), GATE_OP(FireAltBoss5SmallSpread3),
    GATE_OP(FireAltBoss5SmallSpread4), GATE_OP(FireAltBoss5SmallSpread5), GATE_OP(FireAltBoss5SmallSpread6),
    GATE_OP(FireAltBoss5SmallSpread7), GATE_OP(FireAltBoss5SmallSpread8), GATE_OP(FireAltBoss5SmallSpread9)};
// Shared by the 160-260 and 360-460 rows, so both windows expect the same single volley.
const std::vector<Named> kArcVolley1 = {GATE_OP(ScheduleAltBoss5ArcVolley1)};
// A ring from the stage 5 boss's pattern set, shared by the 260-360 and 1000-1050 rows.
const std::vector<Named> kRing5 = {GATE_OP(ScheduleBoss5AimedRing5)};

// The attack table's rows in table order, named by their counter windows.
const Row k20_80 = {"20-80", {GATE_OP(ScheduleAltBoss5ArcVolley4), GATE_OP(ScheduleAltBoss5ArcVolley5)}};
const Row k80_160 = {"80-160", {GATE_OP(ScheduleAltBoss5ArcVolley2), GATE_OP(ScheduleAltBoss5ArcVolley3)}};
const Row k160_260 = {"160-260", kArcVolley1};
const Row k260_360 = {"260-360", kRing5};
const Row k360_460 = {"360-460", kArcVolley1};
// Starts inside 360-460 and ends with it, so from 390 to 460 both rows are expected together.
const Row k390_460 = {"390-460", kSmallSpreads};
// Volleys 4 and 5 come back here after 20-80, joined by ring 5.
const Row k460_800 = {
    "460-800",
    {GATE_OP(ScheduleBoss5AimedRing5), GATE_OP(ScheduleAltBoss5ArcVolley4), GATE_OP(ScheduleAltBoss5ArcVolley5)}};
// The longest window, running to the attack counter's last value; 1000-1050 and 1140-1200 sit
// inside it and add to it rather than replacing it.
const Row k800_1220 = {"800-1220",
                       {GATE_OP(ScheduleAltBoss5ArcVolley4), GATE_OP(ScheduleAltBoss5ArcVolley5),
                        GATE_OP(ScheduleAltBoss5ArcVolley2), GATE_OP(ScheduleAltBoss5ArcVolley3)}};
const Row k1000_1050 = {"1000-1050", kRing5};
const Row k1140_1200 = {"1140-1200", kSmallSpreads};

// Each pair is a counter value and the rows expected at it, in table order. A value on a shared
// edge lists both rows, so each window holds both of its ends: at 80 both 20-80 and 80-160 run, at
// 81 only 80-160. Values 1 and 19 expect nothing, and 1220 still expects 800-1220.
TEST_F(SpareCGates, AttackWindowsAtTheirEdgesInEveryMode) {
  gates::CheckWindows(kSpareStageC, From::kAttacks,
                      {
                          {1, {}},
                          {19, {}},
                          {20, {&k20_80}},
                          {79, {&k20_80}},
                          {80, {&k20_80, &k80_160}},
                          {81, {&k80_160}},
                          {160, {&k80_160, &k160_260}},
                          {161, {&k160_260}},
                          {260, {&k160_260, &k260_360}},
                          {261, {&k260_360}},
                          {360, {&k260_360, &k360_460}},
                          {361, {&k360_460}},
                          {389, {&k360_460}},
                          {390, {&k360_460, &k390_460}},
                          {460, {&k360_460, &k390_460, &k460_800}},
                          {461, {&k460_800}},
                          {799, {&k460_800}},
                          {800, {&k460_800, &k800_1220}},
                          {801, {&k800_1220}},
                          {999, {&k800_1220}},
                          {1000, {&k800_1220, &k1000_1050}},
                          {1050, {&k800_1220, &k1000_1050}},
                          {1051, {&k800_1220}},
                          {1139, {&k800_1220}},
                          {1140, {&k800_1220, &k1140_1200}},
                          {1200, {&k800_1220, &k1140_1200}},
                          {1201, {&k800_1220}},
                          {1220, {&k800_1220}},
                      });
}

TEST_F(SpareCGates, GatedWavesAndShotList) {
  // The cruiser A window closes before 770: at 400.5 the spawn and fan 4 run in every mode, at
  // 769.5 fans 5 and 6 run only with extra attacks, and at 770 neither the spawn nor fan 5 runs in
  // any mode.
  gates::CheckGates(
      kSpareStageC, From::kTimeline,
      {
          {"cruiser A 400-770", 400.5f, {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan4)}, gates::Always},
          {"cruiser A 400-770 extra",
           769.5f,
           {GATE_OP(ScheduleCruiserAAimedFan5), GATE_OP(ScheduleCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A, at 770", 770, {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan5)}, gates::Never},
          {"carriers and bombers move twice", 0, {GATE_OP(MoveJetCarrier), GATE_OP(MoveJetBomber)}, gates::Never, 2},
      });
  // Fans 5 and 6 are gated on Extra1 and fan 4 on ExtraNot1, so in any mode exactly one of the two
  // sets moves and draws.
  gates::CheckGates(
      kSpareStageC, From::kEnemyShots,
      {
          {"carrier drops moved again at difficulty 2",
           0,
           {GATE_OP(MoveJetCarrierDropShot1), GATE_OP(MoveJetCarrierDropShot2), GATE_OP(MoveJetCarrierDropShot3)},
           gates::Difficulty2,
           1},
          {"bomber drops moved again with extra attacks",
           0,
           {GATE_OP(MoveJetBomberDropShot1), GATE_OP(MoveJetBomberDropShot2), GATE_OP(MoveJetBomberDropShot3),
            GATE_OP(MoveJetBomberDropShot4), GATE_OP(MoveJetBomberDropShot5)},
           gates::Extra1,
           1},
          {"drops drawn once", 0, {GATE_OP(DrawJetCarrierDropShot1), GATE_OP(DrawJetBomberDropShot5)}, gates::Never, 1},
          {"cruiser A fans 5 and 6 with extra attacks",
           0,
           {GATE_OP(MoveCruiserAAimedFan5), GATE_OP(DrawCruiserAAimedFan5), GATE_OP(MoveCruiserAAimedFan6),
            GATE_OP(DrawCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A fan 4 otherwise",
           0,
           {GATE_OP(MoveCruiserAAimedFan4), GATE_OP(DrawCruiserAAimedFan4)},
           gates::ExtraNot1},
      });
  // Stage C's homing list is checked only to show that the crosser's missile salvo never fires
  // here.
  gates::CheckGates(kSpareStageC, From::kHoming,
                    {
                        {"no missile salvos", 0, {GATE_OP(FireMissileSalvoAtCrosserLeft)}, gates::Never},
                    });
}

}  // namespace
