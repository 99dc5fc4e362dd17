// Stage 5's play-mode gates and attack windows, in every play mode: the rows
// of level 1 and of levels 2 and 3 at their edges and where windows meet, the
// extra moves of the waves and of the shot list.
#include <vector>

#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_blocks.h"
#include "stages/stage5/boss5_curve_streams.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spin_streams.h"
#include "stages/stage5/stage5_scene.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// Like the stage-4 fixture, this one is empty, so its tests get only what gates::GateTest sets up.
class Stage5Gates : public gates::GateTest {};

// Stage 5 has eight curve streams, checked as one list that serves three rows: 0-400 in every
// mode, 2350-2800 at level 1, and 3800-4390 at levels 2 and 3.
const std::vector<Named> kCurveStreams = {GATE_OP(ScheduleBoss5CurveStream1), GATE_OP(ScheduleBoss5CurveStream2),
                                          GATE_OP(ScheduleBoss5CurveStream3), GATE_OP(ScheduleBoss5CurveStream4),
                                          GATE_OP(ScheduleBoss5CurveStream5), GATE_OP(ScheduleBoss5CurveStream6),
                                          GATE_OP(ScheduleBoss5CurveStream7), GATE_OP(ScheduleBoss5CurveStream8)};
// The spin streams come in pairs, and each pair has one level-1 row and one level-2-or-3 row with
// different windows; for spins 1 and 2 these are 1500-2500 and 1900-3300.
const std::vector<Named> kSpins1And2 = {GATE_OP(ScheduleBoss5SpinStream1), GATE_OP(ScheduleBoss5SpinStream2)};
const std::vector<Named> kSpins3And4 = {GATE_OP(ScheduleBoss5SpinStream3), GATE_OP(ScheduleBoss5SpinStream4)};
// Spins 5 and 6 also form the ungated 5-500 row, so they run early in every mode, before their
// level rows open at 2000 and 2400.
const std::vector<Named> kSpins5And6 = {GATE_OP(ScheduleBoss5SpinStream5), GATE_OP(ScheduleBoss5SpinStream6)};
const std::vector<Named> kSpins7And8 = {GATE_OP(ScheduleBoss5SpinStream7), GATE_OP(ScheduleBoss5SpinStream8)};
// Spins 9 and 10 close the spin rows: 2510-3000 at level 1, and 3310-4000 at levels 2 and 3, which
// overlaps the 3800-4390 curve row from 3800 to 4000.
const std::vector<Named> kSpins9And10 = {GATE_OP(ScheduleBoss5SpinStream9), GATE_OP(ScheduleBoss5SpinStream10)};
// Each volley gets its own list so that paired rows can share a window, with volley 2 in one row
// and volley 3 in its b row.
const std::vector<Named> kArcVolley2 = {GATE_OP(ScheduleBoss5ArcVolley2)};
const std::vector<Named> kArcVolley3 = {GATE_OP(ScheduleBoss5ArcVolley3)};
const std::vector<Named> kArcVolley4 = {GATE_OP(ScheduleBoss5ArcVolley4)};
const std::vector<Named> kArcVolley5 = {GATE_OP(ScheduleBoss5ArcVolley5)};
// The heavy drops appear only in level-2-or-3 rows: 680-980, 1100-1500 and 1750-1900.
const std::vector<Named> kHeavyDrops = {GATE_OP(ScheduleBoss5HeavyDropLeft), GATE_OP(ScheduleBoss5HeavyDropRight)};

// The attack table's rows in table order, named by their counter windows
// (the second of two rows with one window is marked b).
const Row k5_500 = {"5-500", kSpins5And6};
// Table order puts these level rows ahead of the ungated 0-400, so expected lists name them first:
// at 1500 the level-1 row 1500-2500 is listed before 1100-1500.
const Row k1500_2500 = {"1500-2500 level 1", kSpins1And2, gates::Level1};
const Row k1500_2500b = {"1500-2500 level 1 b", kSpins3And4, gates::Level1};
const Row k2000_2500 = {"2000-2500 level 1", kSpins5And6, gates::Level1};
const Row k2000_2500b = {"2000-2500 level 1 b", kSpins7And8, gates::Level1};
// This level-1 curve row is the counterpart of 3800-4390 for levels 2 and 3.
const Row k2350_2800 = {"2350-2800 level 1", kCurveStreams, gates::Level1};
const Row k2510_3000 = {"2510-3000 level 1", kSpins9And10, gates::Level1};
// At counter 1900, level 1 runs 1500-2500, its b row and 1800-2100, while levels 2 and 3 run this
// row, its b row, 1800-2100, 1500-1960 and 1750-1900; spins 1 to 4 run in both cases, but from
// different rows.
const Row k1900_3300 = {"1900-3300 level 2 or 3", kSpins1And2, gates::Level2Or3};
const Row k1900_3300b = {"1900-3300 level 2 or 3 b", kSpins3And4, gates::Level2Or3};
const Row k2400_3300 = {"2400-3300 level 2 or 3", kSpins5And6, gates::Level2Or3};
const Row k2400_3300b = {"2400-3300 level 2 or 3 b", kSpins7And8, gates::Level2Or3};
const Row k3310_4000 = {"3310-4000 level 2 or 3", kSpins9And10, gates::Level2Or3};
const Row k3800_4390 = {"3800-4390 level 2 or 3", kCurveStreams, gates::Level2Or3};
// 0-400 is the first ungated row in table order; from here on, rows hold in every play mode unless
// they carry a level gate.
const Row k0_400 = {"0-400", kCurveStreams};
// 50-100 and 150-400 both carry volleys 2 and 3 but never meet: counts 101 to 149 run neither,
// while 100-400 carries volleys 4 and 5 across that gap.
const Row k50_100 = {"50-100", kArcVolley2};
const Row k50_100b = {"50-100 b", kArcVolley3};
const Row k100_400 = {"100-400", kArcVolley4};
const Row k100_400b = {"100-400 b", kArcVolley5};
const Row k150_400 = {"150-400", kArcVolley2};
const Row k150_400b = {"150-400 b", kArcVolley3};
// Aimed ring 3 has two windows, 400-600 and 1800-2100; the second is ungated, so it runs beside
// both the level-1 and the level-2-or-3 spin rows.
const Row k400_600 = {"400-600", {GATE_OP(ScheduleBoss5AimedRing3)}};
const Row k450_500 = {"450-500", {GATE_OP(ScheduleBoss5ArcVolley1)}};
const Row k500_700 = {"500-700", kArcVolley2};
const Row k500_700b = {"500-700 b", kArcVolley3};
// The twin drops' row, 480-580, is declared after 500-700 although it opens earlier, so from 500
// on it is listed after the 500-700 pair.
const Row k480_580 = {"480-580", {GATE_OP(ScheduleBoss5TwinDropInner), GATE_OP(ScheduleBoss5TwinDropOuter)}};
const Row k700_1000 = {"700-1000", kArcVolley2};
const Row k700_1000b = {"700-1000 b", kArcVolley3};
const Row k880_1080 = {"880-1080", {GATE_OP(ScheduleBoss5AimedRing5)}};
// 680-980 ends before the volley rows it overlaps: at 981 it is gone while 700-1000 and 750-1100
// still run.
const Row k680_980 = {"680-980 level 2 or 3", kHeavyDrops, gates::Level2Or3};
const Row k750_1100 = {"750-1100", kArcVolley4};
const Row k750_1100b = {"750-1100 b", kArcVolley5};
// The heavy drops return at 1100, the last count of 750-1100, and hold through 1500, where the
// level-1 spin rows begin.
const Row k1100_1500 = {"1100-1500 level 2 or 3", kHeavyDrops, gates::Level2Or3};
const Row k1270_1400 = {"1270-1400", kArcVolley4};
const Row k1270_1400b = {"1270-1400 b", kArcVolley5};
const Row k1300_1400 = {"1300-1400", kArcVolley2};
const Row k1300_1400b = {"1300-1400 b", kArcVolley3};
// 1340-1500 is the last of the ungated rows that end at 1500; at 1501 only the rows that opened at
// 1500 remain.
const Row k1340_1500 = {"1340-1500", {GATE_OP(ScheduleBoss5AimedRing1)}};
const Row k1800_2100 = {"1800-2100", {GATE_OP(ScheduleBoss5AimedRing3)}};
const Row k2100_2400 = {"2100-2400", {GATE_OP(ScheduleBoss5AimedRing4)}};
// The slant drops, gated to levels 2 and 3, open at 1500 together with the level-1 spin rows, so
// each play level has some row starting at that count.
const Row k1500_1960 = {"1500-1960 level 2 or 3",
                        {GATE_OP(ScheduleBoss5SlantDropLeft), GATE_OP(ScheduleBoss5SlantDropRight)},
                        gates::Level2Or3};
const Row k1750_1900 = {"1750-1900 level 2 or 3", kHeavyDrops, gates::Level2Or3};

// As in stage 4, each row holds at both ends of its window, so edges are checked at a, b and b+1,
// and meeting windows share their edge count: at 500 both 5-500 and 500-700 are expected.
TEST_F(Stage5Gates, AttackWindowsAtTheirEdgesInEveryMode) {
  // The checks end at 4390 with only 3800-4390 expected; 3301 to 3309 is the one stretch inside
  // the table where no row of any level runs.
  gates::CheckWindows(
      kStage5, From::kAttacks,
      {
          {1, {&k0_400}},
          {4, {&k0_400}},
          {5, {&k5_500, &k0_400}},
          {49, {&k5_500, &k0_400}},
          {50, {&k5_500, &k0_400, &k50_100, &k50_100b}},
          {100, {&k5_500, &k0_400, &k50_100, &k50_100b, &k100_400, &k100_400b}},
          {101, {&k5_500, &k0_400, &k100_400, &k100_400b}},
          {149, {&k5_500, &k0_400, &k100_400, &k100_400b}},
          {150, {&k5_500, &k0_400, &k100_400, &k100_400b, &k150_400, &k150_400b}},
          {400, {&k5_500, &k0_400, &k100_400, &k100_400b, &k150_400, &k150_400b, &k400_600}},
          {401, {&k5_500, &k400_600}},
          {449, {&k5_500, &k400_600}},
          {450, {&k5_500, &k400_600, &k450_500}},
          {479, {&k5_500, &k400_600, &k450_500}},
          {480, {&k5_500, &k400_600, &k450_500, &k480_580}},
          {500, {&k5_500, &k400_600, &k450_500, &k500_700, &k500_700b, &k480_580}},
          {501, {&k400_600, &k500_700, &k500_700b, &k480_580}},
          {580, {&k400_600, &k500_700, &k500_700b, &k480_580}},
          {581, {&k400_600, &k500_700, &k500_700b}},
          {600, {&k400_600, &k500_700, &k500_700b}},
          {601, {&k500_700, &k500_700b}},
          {679, {&k500_700, &k500_700b}},
          {680, {&k500_700, &k500_700b, &k680_980}},
          {700, {&k500_700, &k500_700b, &k700_1000, &k700_1000b, &k680_980}},
          {701, {&k700_1000, &k700_1000b, &k680_980}},
          {749, {&k700_1000, &k700_1000b, &k680_980}},
          {750, {&k700_1000, &k700_1000b, &k680_980, &k750_1100, &k750_1100b}},
          {879, {&k700_1000, &k700_1000b, &k680_980, &k750_1100, &k750_1100b}},
          {880, {&k700_1000, &k700_1000b, &k880_1080, &k680_980, &k750_1100, &k750_1100b}},
          {980, {&k700_1000, &k700_1000b, &k880_1080, &k680_980, &k750_1100, &k750_1100b}},
          {981, {&k700_1000, &k700_1000b, &k880_1080, &k750_1100, &k750_1100b}},
          {1000, {&k700_1000, &k700_1000b, &k880_1080, &k750_1100, &k750_1100b}},
          {1001, {&k880_1080, &k750_1100, &k750_1100b}},
          {1080, {&k880_1080, &k750_1100, &k750_1100b}},
          {1081, {&k750_1100, &k750_1100b}},
          {1099, {&k750_1100, &k750_1100b}},
          {1100, {&k750_1100, &k750_1100b, &k1100_1500}},
          {1101, {&k1100_1500}},
          {1269, {&k1100_1500}},
          {1270, {&k1100_1500, &k1270_1400, &k1270_1400b}},
          {1299, {&k1100_1500, &k1270_1400, &k1270_1400b}},
          {1300, {&k1100_1500, &k1270_1400, &k1270_1400b, &k1300_1400, &k1300_1400b}},
          {1339, {&k1100_1500, &k1270_1400, &k1270_1400b, &k1300_1400, &k1300_1400b}},
          {1340, {&k1100_1500, &k1270_1400, &k1270_1400b, &k1300_1400, &k1300_1400b, &k1340_1500}},
          {1400, {&k1100_1500, &k1270_1400, &k1270_1400b, &k1300_1400, &k1300_1400b, &k1340_1500}},
          {1401, {&k1100_1500, &k1340_1500}},
          {1499, {&k1100_1500, &k1340_1500}},
          {1500, {&k1500_2500, &k1500_2500b, &k1100_1500, &k1340_1500, &k1500_1960}},
          {1501, {&k1500_2500, &k1500_2500b, &k1500_1960}},
          {1749, {&k1500_2500, &k1500_2500b, &k1500_1960}},
          {1750, {&k1500_2500, &k1500_2500b, &k1500_1960, &k1750_1900}},
          {1799, {&k1500_2500, &k1500_2500b, &k1500_1960, &k1750_1900}},
          {1800, {&k1500_2500, &k1500_2500b, &k1800_2100, &k1500_1960, &k1750_1900}},
          {1899, {&k1500_2500, &k1500_2500b, &k1800_2100, &k1500_1960, &k1750_1900}},
          {1900, {&k1500_2500, &k1500_2500b, &k1900_3300, &k1900_3300b, &k1800_2100, &k1500_1960, &k1750_1900}},
          {1901, {&k1500_2500, &k1500_2500b, &k1900_3300, &k1900_3300b, &k1800_2100, &k1500_1960}},
          {1960, {&k1500_2500, &k1500_2500b, &k1900_3300, &k1900_3300b, &k1800_2100, &k1500_1960}},
          {1961, {&k1500_2500, &k1500_2500b, &k1900_3300, &k1900_3300b, &k1800_2100}},
          {1999, {&k1500_2500, &k1500_2500b, &k1900_3300, &k1900_3300b, &k1800_2100}},
          {2000, {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k1900_3300, &k1900_3300b, &k1800_2100}},
          {2100,
           {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k1900_3300, &k1900_3300b, &k1800_2100, &k2100_2400}},
          {2101, {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k1900_3300, &k1900_3300b, &k2100_2400}},
          {2349, {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k1900_3300, &k1900_3300b, &k2100_2400}},
          {2350,
           {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k2350_2800, &k1900_3300, &k1900_3300b, &k2100_2400}},
          {2399,
           {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k2350_2800, &k1900_3300, &k1900_3300b, &k2100_2400}},
          {2400,
           {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k2350_2800, &k1900_3300, &k1900_3300b, &k2400_3300,
            &k2400_3300b, &k2100_2400}},
          {2401,
           {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k2350_2800, &k1900_3300, &k1900_3300b, &k2400_3300,
            &k2400_3300b}},
          {2500,
           {&k1500_2500, &k1500_2500b, &k2000_2500, &k2000_2500b, &k2350_2800, &k1900_3300, &k1900_3300b, &k2400_3300,
            &k2400_3300b}},
          {2501, {&k2350_2800, &k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {2509, {&k2350_2800, &k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {2510, {&k2350_2800, &k2510_3000, &k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {2800, {&k2350_2800, &k2510_3000, &k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {2801, {&k2510_3000, &k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {3000, {&k2510_3000, &k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {3001, {&k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {3300, {&k1900_3300, &k1900_3300b, &k2400_3300, &k2400_3300b}},
          {3301, {}},
          {3309, {}},
          {3310, {&k3310_4000}},
          {3799, {&k3310_4000}},
          {3800, {&k3310_4000, &k3800_4390}},
          {4000, {&k3310_4000, &k3800_4390}},
          {4001, {&k3800_4390}},
          {4390, {&k3800_4390}},
      });
}

// Four sources are checked: the timeline, boss shots, enemy shots and the homing step, each with
// its own CheckGates call.
TEST_F(Stage5Gates, ExtraMovesOfTheWavesAndTheShotList) {
  // The count after the gate differs by kind: 1 for the carrier, tracker A and their Draws, 2 for
  // tracker B, and 3 for the jet droppers, and only the first pair carries Extra1. The dropper
  // spawn shows the window opening above 100: exactly at 100 it is Never, at 100.5 it is Always.
  gates::CheckGates(
      kStage5, From::kTimeline,
      {
          {"carrier and tracker A moved again", 0, {GATE_OP(MoveJetCarrier), GATE_OP(MoveTrackerA)}, gates::Extra1, 1},
          {"drawn once", 0, {GATE_OP(DrawJetCarrier), GATE_OP(DrawTrackerA)}, gates::Never, 1},
          {"tracker B moved twice", 0, {GATE_OP(MoveTrackerB)}, gates::Never, 2},
          {"jet droppers moved three times", 0, {GATE_OP(MoveJetDropper)}, gates::Never, 3},
          {"100-200, at 100", 100, {GATE_OP(SpawnJetDropper)}, gates::Never},
          {"100-200", 100.5f, {GATE_OP(SpawnJetDropper)}, gates::Always},
          {"1220-1310, tested twice",
           1309.5f,
           {GATE_OP(ScheduleDiagonalSquadronLeft), GATE_OP(ScheduleDiagonalSquadronRight)},
           gates::Always},
      });
  // All five of stage 5's arc volleys take the Extra1 move, unlike stage 4, where volleys 2 and 3
  // are moved once; their Draws stay at one call.
  gates::CheckGates(
      kStage5, From::kBossShots,
      {
          {"stage-5 volleys moved again",
           0,
           {GATE_OP(MoveBoss5ArcVolley4), GATE_OP(MoveBoss5ArcVolley5), GATE_OP(MoveBoss5ArcVolley2),
            GATE_OP(MoveBoss5ArcVolley3), GATE_OP(MoveBoss5ArcVolley1)},
           gates::Extra1,
           1},
          {"volleys drawn once", 0, {GATE_OP(DrawBoss5ArcVolley4), GATE_OP(DrawBoss5ArcVolley1)}, gates::Never, 1},
      });
  // The carrier drops and both trackers' aimed shots take the Extra1 move, while the slow
  // droppers' aimed shot stays at one Move in every mode.
  gates::CheckGates(
      kStage5, From::kEnemyShots,
      {
          {"carrier drops moved again",
           0,
           {GATE_OP(MoveJetCarrierDropShot1), GATE_OP(MoveJetCarrierDropShot2), GATE_OP(MoveJetCarrierDropShot3)},
           gates::Extra1,
           1},
          {"trackers' shots moved again",
           0,
           {GATE_OP(MoveTrackerAAimedShot1), GATE_OP(MoveTrackerBAimedShot1)},
           gates::Extra1,
           1},
          {"slow droppers' shots moved once", 0, {GATE_OP(MoveSlowDropperAimedShot1)}, gates::Never, 1},
      });
  // Stage 5 expects no missile salvo in any mode, whereas stage 4 fires them at level 3; only the
  // left-crosser salvo call is listed here.
  gates::CheckGates(kStage5, From::kHoming,
                    {
                        {"no missile salvos", 0, {GATE_OP(FireMissileSalvoAtCrosserLeft)}, gates::Never},
                    });
}

}  // namespace
