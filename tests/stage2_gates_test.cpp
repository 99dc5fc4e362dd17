// Stage 2's play-mode gates and attack windows, in every play mode: the
// boss's windows at their edges, where two meet and past the wrap of levels 1
// and 2; the gated waves at their windows' edges; the gated moves of the shot
// lists and the missile salvos.
#include <vector>

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_blocks.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"
#include "stages/stage2/stage2_scene.h"
#include "stages/stage5/boss5_drops.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// Adds nothing to gates::GateTest; the tests below only give its checks stage-2 tables of named
// schedule, fire, move and draw operations, each wrapped by GATE_OP.
class Stage2Gates : public gates::GateTest {};

// The arc-volley schedules in the order 4, 5, 2, 3. Rows 200-250 and 250-400 both use this list,
// and k750_1100, k500_700 and k700_1000 take its 4-5 and 2-3 halves.
const std::vector<Named> kArcVolleys4523 = {GATE_OP(ScheduleBoss2ArcVolley4), GATE_OP(ScheduleBoss2ArcVolley5),
                                            GATE_OP(ScheduleBoss2ArcVolley2), GATE_OP(ScheduleBoss2ArcVolley3)};
// Volleys 2 and 3 alone, shared by 500-700 and 700-1000. At counter 700 both windows hold, so the
// pair runs twice; the scene test's RowsWhereWindowsMeetRunTwice then reads timer 2 for volleys 2
// and 3 and 0 for volleys 4 and 5.
const std::vector<Named> kArcVolleys23 = {GATE_OP(ScheduleBoss2ArcVolley2), GATE_OP(ScheduleBoss2ArcVolley3)};
// Shared by 580-700 and 1050-1300. These windows never meet, so at 700 the scene test reads the
// left wide volley's timer as 1, not 2.
const std::vector<Named> kWideArcVolleys = {GATE_OP(ScheduleBoss2WideArcVolleyLeft),
                                            GATE_OP(ScheduleBoss2WideArcVolleyRight)};
// The twelve aimed streams used by 350-380 and 800-900. Those windows do not overlap, so no
// counter entry below lists the streams twice.
const std::vector<Named> kAimedStreams = {
    GATE_OP(FireBoss2AimedStream1),  GATE_OP(FireBoss2AimedStream2),  GATE_OP(FireBoss2AimedStream3),
    GATE_OP(FireBoss2AimedStream4),  GATE_OP(FireBoss2AimedStream5),  GATE_OP(FireBoss2AimedStream6),
    GATE_OP(FireBoss2AimedStream7),  GATE_OP(FireBoss2AimedStream8),  GATE_OP(FireBoss2AimedStream9),
    GATE_OP(FireBoss2AimedStream10), GATE_OP(FireBoss2AimedStream11), GATE_OP(FireBoss2AimedStream12)};
// The fan lists serve two sets of rows. The 1320-2300 rows apply at every level, and the level-3
// rows from 2720 reuse them with each window moved up by exactly 1400 (for example, 1320-1500
// becomes 2720-2900).
const std::vector<Named> kFans12 = {GATE_OP(ScheduleBoss2AimedFan1), GATE_OP(ScheduleBoss2AimedFan2)};
const std::vector<Named> kFans34 = {GATE_OP(ScheduleBoss2AimedFan3), GATE_OP(ScheduleBoss2AimedFan4)};
const std::vector<Named> kFan5 = {GATE_OP(ScheduleBoss2AimedFan5)};
const std::vector<Named> kFans67 = {GATE_OP(ScheduleBoss2AimedFan6), GATE_OP(ScheduleBoss2AimedFan7)};
// Slant drops appear only in level-3 rows: 1380-1650 and 1960-2700 use this pair, and 1690-1950
// and 1990-2700 use the other four. Within a pair the windows never meet, because 1650 < 1960 and
// 1950 < 1990.
const std::vector<Named> kSlants12 = {GATE_OP(ScheduleBoss2SlantDrop1), GATE_OP(ScheduleBoss2SlantDrop2)};
const std::vector<Named> kSlants3456 = {GATE_OP(ScheduleBoss2SlantDrop3), GATE_OP(ScheduleBoss2SlantDrop4),
                                        GATE_OP(ScheduleBoss2SlantDrop5), GATE_OP(ScheduleBoss2SlantDrop6)};

// The attack table's rows in table order, named by their counter windows.
const Row k30_150 = {"30-150", {GATE_OP(ScheduleBoss2TrioDropLeft), GATE_OP(ScheduleBoss2TrioDropRight)}};
// Overlaps 30-150 from 110 through 150 and touches 200-250 only at 200, as the table's entries at
// 110, 150, 151, 200 and 201 show.
const Row k110_200 = {"110-200", {GATE_OP(ScheduleBoss2TwinDropInner), GATE_OP(ScheduleBoss2TwinDropOuter)}};
// 200-250 and 250-400 share one list and meet at 250. On that frame all four volleys run twice
// (timer 2 in the scene test), against 1 at 249 and 251.
const Row k200_250 = {"200-250", kArcVolleys4523};
const Row k250_400 = {"250-400", kArcVolleys4523};
// Lies wholly inside 250-400, so from 350 through 380 both rows hold.
const Row k350_380 = {"350-380", kAimedStreams};
// Starts where 250-400 ends, so 400 is the only count on which both hold.
const Row k400_500 = {"400-500", {GATE_OP(ScheduleBoss2AimedRingLeft), GATE_OP(ScheduleBoss2AimedRingRight)}};
// The only row with volley 1. At 500 the scene test reads its timer as 1, beside volleys 2 and 3
// from 500-700 and the left ring from 400-500.
const Row k450_500 = {"450-500", {GATE_OP(ScheduleBoss2ArcVolley1)}};
const Row k500_700 = {"500-700", kArcVolleys23};
// Declared after 500-700, and the counter entries list rows in this declaration order. At 500 they
// read 400-500, 450-500, 500-700, 480-580.
const Row k480_580 = {"480-580", {GATE_OP(ScheduleBoss2TwinDropMid), GATE_OP(ScheduleBoss2SplitDrop)}};
const Row k580_700 = {"580-700", kWideArcVolleys};
// Falls inside both 700-1000 and 750-1100, so from 800 to 900 three rows hold.
const Row k800_900 = {"800-900", kAimedStreams};
const Row k700_1000 = {"700-1000", kArcVolleys23};
const Row k750_1100 = {"750-1100", {GATE_OP(ScheduleBoss2ArcVolley4), GATE_OP(ScheduleBoss2ArcVolley5)}};
// The last window for levels 1 and 2 below the fans. No row holds from 1301 through 1319.
const Row k1050_1300 = {"1050-1300", kWideArcVolleys};
const Row k1320_1500 = {"1320-1500", kFans12};
const Row k1520_1800 = {"1520-1800", kFans34};
const Row k1820_2000 = {"1820-2000", kFan5};
const Row k2020_2300 = {"2020-2300", kFans67};
// The first row gated by gates::Level3. The table still lists it at 1320 beside 1320-1500, so the
// gate, and not the counter entry, keeps it off levels 1 and 2.
const Row k1320_1600 = {"1320-1600 level 3", {GATE_OP(ScheduleBoss2HeavyDrop1)}, gates::Level3};
const Row k1380_1650 = {"1380-1650 level 3", kSlants12, gates::Level3};
const Row k1660_1900 = {
    "1660-1900 level 3", {GATE_OP(ScheduleBoss2HeavyDrop2), GATE_OP(ScheduleBoss2HeavyDrop3)}, gates::Level3};
const Row k1690_1950 = {"1690-1950 level 3", kSlants3456, gates::Level3};
const Row k1960_2700 = {"1960-2700 level 3", kSlants12, gates::Level3};
const Row k1990_2700 = {"1990-2700 level 3", kSlants3456, gates::Level3};
// Meets 2020-2300 at 2300. The scene test's level-3 case there reads timer 1 on heavy drops 1 and
// 2 and on fan 6.
const Row k2300_2700 = {
    "2300-2700 level 3",
    {GATE_OP(ScheduleBoss2HeavyDrop2), GATE_OP(ScheduleBoss2HeavyDrop3), GATE_OP(ScheduleBoss2HeavyDrop1)},
    gates::Level3};
// Same fans as 1320-1500, 1400 counts later. Entries between these level-3 windows (2701, 2719,
// 2901, 3201, 3401) list nothing.
const Row k2720_2900 = {"2720-2900 level 3", kFans12, gates::Level3};
const Row k2920_3200 = {"2920-3200 level 3", kFans34, gates::Level3};
const Row k3220_3400 = {"3220-3400 level 3", kFan5, gates::Level3};
const Row k3420_3700 = {"3420-3700 level 3", kFans67, gates::Level3};
// The nine small spreads. The window starts at 0, the value the counter wraps to, so the first
// count after a wrap (1) fires them. The scene test's
// TheSmallSpreadsFireOnTheFirstCountAfterTheWrap sees this.
const Row k0_30 = {"0-30",
                   {GATE_OP(FireBoss2SmallSpread1), GATE_OP(FireBoss2SmallSpread2), GATE_OP(FireBoss2SmallSpread3),
                    GATE_OP(FireBoss2SmallSpread4), GATE_OP(FireBoss2SmallSpread5), GATE_OP(FireBoss2SmallSpread6),
                    GATE_OP(FireBoss2SmallSpread7), GATE_OP(FireBoss2SmallSpread8), GATE_OP(FireBoss2SmallSpread9)}};

// Counter windows, unlike the clock windows below, hold at both bounds.
TEST_F(Stage2Gates, AttackWindowsAtTheirEdgesInEveryMode) {
  // Each entry pairs a counter value with the rows whose windows hold there. Every edge is probed
  // on the bound and one past it: 29 gives 0-30 alone, 30 gives 30-150 and 0-30, 31 gives 30-150
  // alone. Past 2300 only level-3 rows appear, matching the wrap after 2300 on levels 1 and 2.
  // Nothing holds at 3701 or 3710, below the level-3 wrap at 3710.
  gates::CheckWindows(kStage2, From::kAttacks,
                      {
                          {1, {&k0_30}},
                          {29, {&k0_30}},
                          {30, {&k30_150, &k0_30}},
                          {31, {&k30_150}},
                          {109, {&k30_150}},
                          {110, {&k30_150, &k110_200}},
                          {150, {&k30_150, &k110_200}},
                          {151, {&k110_200}},
                          {200, {&k110_200, &k200_250}},
                          {201, {&k200_250}},
                          {250, {&k200_250, &k250_400}},
                          {251, {&k250_400}},
                          {349, {&k250_400}},
                          {350, {&k250_400, &k350_380}},
                          {380, {&k250_400, &k350_380}},
                          {381, {&k250_400}},
                          {400, {&k250_400, &k400_500}},
                          {401, {&k400_500}},
                          {449, {&k400_500}},
                          {450, {&k400_500, &k450_500}},
                          {479, {&k400_500, &k450_500}},
                          {480, {&k400_500, &k450_500, &k480_580}},
                          {500, {&k400_500, &k450_500, &k500_700, &k480_580}},
                          {501, {&k500_700, &k480_580}},
                          {580, {&k500_700, &k480_580, &k580_700}},
                          {581, {&k500_700, &k580_700}},
                          {700, {&k500_700, &k580_700, &k700_1000}},
                          {701, {&k700_1000}},
                          {749, {&k700_1000}},
                          {750, {&k700_1000, &k750_1100}},
                          {799, {&k700_1000, &k750_1100}},
                          {800, {&k800_900, &k700_1000, &k750_1100}},
                          {900, {&k800_900, &k700_1000, &k750_1100}},
                          {901, {&k700_1000, &k750_1100}},
                          {1000, {&k700_1000, &k750_1100}},
                          {1001, {&k750_1100}},
                          {1049, {&k750_1100}},
                          {1050, {&k750_1100, &k1050_1300}},
                          {1100, {&k750_1100, &k1050_1300}},
                          {1101, {&k1050_1300}},
                          {1300, {&k1050_1300}},
                          {1301, {}},
                          {1319, {}},
                          {1320, {&k1320_1500, &k1320_1600}},
                          {1379, {&k1320_1500, &k1320_1600}},
                          {1380, {&k1320_1500, &k1320_1600, &k1380_1650}},
                          {1500, {&k1320_1500, &k1320_1600, &k1380_1650}},
                          {1501, {&k1320_1600, &k1380_1650}},
                          {1519, {&k1320_1600, &k1380_1650}},
                          {1520, {&k1520_1800, &k1320_1600, &k1380_1650}},
                          {1600, {&k1520_1800, &k1320_1600, &k1380_1650}},
                          {1601, {&k1520_1800, &k1380_1650}},
                          {1650, {&k1520_1800, &k1380_1650}},
                          {1651, {&k1520_1800}},
                          {1659, {&k1520_1800}},
                          {1660, {&k1520_1800, &k1660_1900}},
                          {1689, {&k1520_1800, &k1660_1900}},
                          {1690, {&k1520_1800, &k1660_1900, &k1690_1950}},
                          {1800, {&k1520_1800, &k1660_1900, &k1690_1950}},
                          {1801, {&k1660_1900, &k1690_1950}},
                          {1819, {&k1660_1900, &k1690_1950}},
                          {1820, {&k1820_2000, &k1660_1900, &k1690_1950}},
                          {1900, {&k1820_2000, &k1660_1900, &k1690_1950}},
                          {1901, {&k1820_2000, &k1690_1950}},
                          {1950, {&k1820_2000, &k1690_1950}},
                          {1951, {&k1820_2000}},
                          {1959, {&k1820_2000}},
                          {1960, {&k1820_2000, &k1960_2700}},
                          {1989, {&k1820_2000, &k1960_2700}},
                          {1990, {&k1820_2000, &k1960_2700, &k1990_2700}},
                          {2000, {&k1820_2000, &k1960_2700, &k1990_2700}},
                          {2001, {&k1960_2700, &k1990_2700}},
                          {2019, {&k1960_2700, &k1990_2700}},
                          {2020, {&k2020_2300, &k1960_2700, &k1990_2700}},
                          {2299, {&k2020_2300, &k1960_2700, &k1990_2700}},
                          {2300, {&k2020_2300, &k1960_2700, &k1990_2700, &k2300_2700}},
                          {2301, {&k1960_2700, &k1990_2700, &k2300_2700}},
                          {2700, {&k1960_2700, &k1990_2700, &k2300_2700}},
                          {2701, {}},
                          {2719, {}},
                          {2720, {&k2720_2900}},
                          {2900, {&k2720_2900}},
                          {2901, {}},
                          {2920, {&k2920_3200}},
                          {3200, {&k2920_3200}},
                          {3201, {}},
                          {3220, {&k3220_3400}},
                          {3400, {&k3220_3400}},
                          {3401, {}},
                          {3420, {&k3420_3700}},
                          {3700, {&k3420_3700}},
                          {3701, {}},
                          {3710, {}},
                      });
}

// The crossers' extra aimed streams, one pair per side. The first wave runs them inside 150-190,
// and the second wave inside 750-790 and 840-890, with a gap between.
const std::vector<Named> kCrosserLeftExtraStreams = {GATE_OP(FireCrosserLeftAimedStream2),
                                                     GATE_OP(FireCrosserLeftAimedStream3)};
const std::vector<Named> kCrosserRightExtraStreams = {GATE_OP(FireCrosserRightAimedStream2),
                                                      GATE_OP(FireCrosserRightAimedStream3)};
// Each side's second and third drop shots, listed for the difficulty-1 rows.
const std::vector<Named> kCrosserEasyDrops = {GATE_OP(FireCrosserLeftDropShot2), GATE_OP(FireCrosserLeftDropShot3),
                                              GATE_OP(FireCrosserRightDropShot2), GATE_OP(FireCrosserRightDropShot3)};
// The first aimed fan of each side, listed for the difficulty-2 windows 160-200 and 810-850.
const std::vector<Named> kCrosserHardFans = {GATE_OP(ScheduleCrosserLeftAimedFan1),
                                             GATE_OP(ScheduleCrosserRightAimedFan1)};
// A single column at difficulty 1; harder play, or extra attacks, takes columns 2 and 3 instead.
const std::vector<Named> kJetBomberColumnWave = {GATE_OP(FireJetBomberShotColumn1)};
const std::vector<Named> kJetBomberHardColumns = {GATE_OP(FireJetBomberShotColumn2), GATE_OP(FireJetBomberShotColumn3)};
// The only fans the 700-1100 wave schedules. The row at 700.5 expects fan 1 never to be armed
// there.
const std::vector<Named> kCruiserAFans456 = {GATE_OP(ScheduleCruiserAAimedFan4), GATE_OP(ScheduleCruiserAAimedFan5),
                                             GATE_OP(ScheduleCruiserAAimedFan6)};

// Clock values ending in .5 probe just inside a window's ends; a whole bound probes the end itself
// and expects Never. Clock windows are therefore open at both ends. At exactly 500, neither
// 300-500 nor 500-750 fires the carriers' first drop.
TEST_F(Stage2Gates, GatedWavesAtTheirWindowsEdges) {
  // Rows give a name, the clock value, the operations and their gate, and some add a count. Rows
  // at clock 0, before any wave, cover calls made regardless of the waves. The count goes with the
  // gate, as the names read: crossers drawn once is Never with 1, carriers move twice is Never
  // with 2.
  gates::CheckGates(
      kStage2, From::kTimeline,
      {
          {"crossers' second move", 0, {GATE_OP(MoveCrosserLeft), GATE_OP(MoveCrosserRight)}, gates::Extra1, 1},
          {"crossers drawn once", 0, {GATE_OP(DrawCrosserLeft), GATE_OP(DrawCrosserRight)}, gates::Never, 1},
          // First crosser waves: 150-220, and inside it 150-190 and 160-200.
          {"150-220",
           150.5f,
           {GATE_OP(SpawnCrosserLeft), GATE_OP(FireCrosserLeftDropShot1), GATE_OP(FireCrosserLeftAimedStream1),
            GATE_OP(SpawnCrosserRight), GATE_OP(FireCrosserRightDropShot1), GATE_OP(FireCrosserRightAimedStream1)},
           gates::Always},
          {"150-190 extra", 150.5f, kCrosserLeftExtraStreams, gates::Extra1},
          {"150-190 extra", 189.5f, kCrosserRightExtraStreams, gates::Extra1},
          {"150-190 extra, at 190", 190, kCrosserLeftExtraStreams, gates::Never},
          {"150-190 extra, at 190", 190, kCrosserRightExtraStreams, gates::Never},
          {"150-220 difficulty 1", 150.5f, kCrosserEasyDrops, gates::Difficulty1},
          {"150-220 difficulty 1", 219.5f, kCrosserEasyDrops, gates::Difficulty1},
          {"150-220 difficulty 1, at 220", 220, kCrosserEasyDrops, gates::Never},
          {"160-200 difficulty 2, at 160", 160, kCrosserHardFans, gates::Never},
          {"160-200 difficulty 2", 160.5f, kCrosserHardFans, gates::Difficulty2},
          {"160-200 difficulty 2", 199.5f, kCrosserHardFans, gates::Difficulty2},
          {"160-200 difficulty 2, at 200", 200, kCrosserHardFans, gates::Never},
          // Second crosser waves: 750-890, and inside it 750-790, 840-890 and 810-850.
          {"750-790 extra", 789.5f, kCrosserLeftExtraStreams, gates::Extra1},
          {"750-790 extra", 750.5f, kCrosserRightExtraStreams, gates::Extra1},
          {"between 790 and 840", 815, kCrosserLeftExtraStreams, gates::Never},
          {"between 790 and 840", 840, kCrosserRightExtraStreams, gates::Never},
          {"840-890 extra", 840.5f, kCrosserLeftExtraStreams, gates::Extra1},
          {"840-890 extra", 889.5f, kCrosserRightExtraStreams, gates::Extra1},
          {"750-890 difficulty 1", 815, kCrosserEasyDrops, gates::Difficulty1},
          {"810-850 difficulty 2, at 810", 810, kCrosserHardFans, gates::Never},
          {"810-850 difficulty 2", 849.5f, kCrosserHardFans, gates::Difficulty2},
          {"810-850 difficulty 2, at 850", 850, kCrosserHardFans, gates::Never},
          // Jet carriers: the first drop unless extra attacks.
          {"carriers move twice", 0, {GATE_OP(MoveJetCarrier)}, gates::Never, 2},
          {"300-500",
           300.5f,
           {GATE_OP(SpawnJetCarrier), GATE_OP(FireJetCarrierDropShot2), GATE_OP(FireJetCarrierDropShot3)},
           gates::Always},
          {"300-500 unless extra", 499.5f, {GATE_OP(FireJetCarrierDropShot1)}, gates::ExtraNot1},
          {"300-500 fires no column", 499.5f, {GATE_OP(FireJetCarrierShotColumn1)}, gates::Never},
          {"500-750 unless extra", 500, {GATE_OP(FireJetCarrierDropShot1)}, gates::Never},
          {"500-750 unless extra", 500.5f, {GATE_OP(FireJetCarrierDropShot1)}, gates::ExtraNot1},
          {"500-750", 749.5f, {GATE_OP(SpawnJetCarrier), GATE_OP(FireJetCarrierShotColumn1)}, gates::Always},
          {"900-1100 unless extra", 1099.5f, {GATE_OP(FireJetCarrierDropShot1)}, gates::ExtraNot1},
          // Jet bombers: one column at difficulty 1, two others when harder.
          {"80-130", 80.5f, {GATE_OP(SpawnJetBomber)}, gates::Always},
          {"80-130 difficulty 1", 80.5f, kJetBomberColumnWave, gates::Difficulty1},
          {"80-130 difficulty 2 or extra", 129.5f, kJetBomberHardColumns, gates::Difficulty2OrExtra1},
          {"80-130, at 130", 130, kJetBomberHardColumns, gates::Never},
          {"700-800 difficulty 1", 799.5f, kJetBomberColumnWave, gates::Difficulty1},
          {"700-800 difficulty 2 or extra", 700.5f, kJetBomberHardColumns, gates::Difficulty2OrExtra1},
          {"1000-1100",
           1050,
           {GATE_OP(FireJetBomberDropShot1), GATE_OP(FireJetBomberDropShot5), GATE_OP(FireJetBomberShotColumn1),
            GATE_OP(FireJetBomberShotColumn2), GATE_OP(FireJetBomberShotColumn3), GATE_OP(FireJetBomberShotColumn4),
            GATE_OP(FireJetBomberShotColumn5)},
           gates::Always},
          // Cruiser A only with extra attacks.
          {"cruiser A every frame", 0, {GATE_OP(MoveCruiserA), GATE_OP(DrawCruiserA)}, gates::Extra1},
          {"200-400 extra",
           200.5f,
           {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan1), GATE_OP(ScheduleCruiserAAimedFan2),
            GATE_OP(ScheduleCruiserAAimedFan3), GATE_OP(ScheduleCruiserAAimedFan4), GATE_OP(ScheduleCruiserAAimedFan5),
            GATE_OP(ScheduleCruiserAAimedFan6)},
           gates::Extra1},
          {"200-400 extra, at 400", 400, {GATE_OP(SpawnCruiserA)}, gates::Never},
          {"700-1100 extra", 1099.5f, kCruiserAFans456, gates::Extra1},
          {"700-1100 extra", 700.5f, {GATE_OP(SpawnCruiserA)}, gates::Extra1},
          {"700-1100 arms no first fans", 700.5f, {GATE_OP(ScheduleCruiserAAimedFan1)}, gates::Never},
      });
}

// Checks which shot lists are moved a second time, and under which play mode, while their draws
// stay at one call.
TEST_F(Stage2Gates, GatedMovesOfTheShotListsAndTheSalvos) {
  // Stage 2's boss-shot section also moves and draws the stage-5 arc volleys. They get a second
  // move under Extra1, and two of their draws are pinned to one call.
  gates::CheckGates(kStage2, From::kBossShots,
                    {
                        {"stage-5 volleys moved again",
                         0,
                         {GATE_OP(MoveBoss5ArcVolley4), GATE_OP(MoveBoss5ArcVolley5), GATE_OP(MoveBoss5ArcVolley2),
                          GATE_OP(MoveBoss5ArcVolley3), GATE_OP(MoveBoss5ArcVolley1)},
                         gates::Extra1,
                         1},
                        {"stage-5 volleys drawn once",
                         0,
                         {GATE_OP(DrawBoss5ArcVolley4), GATE_OP(DrawBoss5ArcVolley1)},
                         gates::Never,
                         1},
                    });
  // Carrier drops get their second move under ExtraNot0. In the scene test a carrier drop goes
  // from y 321 to 336 without extra attacks and to 351 with them, 15 more for the second move.
  gates::CheckGates(
      kStage2, From::kEnemyShots,
      {
          {"carrier drops moved again",
           0,
           {GATE_OP(MoveJetCarrierDropShot1), GATE_OP(MoveJetCarrierDropShot2), GATE_OP(MoveJetCarrierDropShot3)},
           gates::ExtraNot0,
           1},
          {"carrier drops drawn once",
           0,
           {GATE_OP(DrawJetCarrierDropShot1), GATE_OP(DrawJetCarrierDropShot3)},
           gates::Never,
           1},
          {"bomber drops moved again",
           0,
           {GATE_OP(MoveJetBomberDropShot1), GATE_OP(MoveJetBomberDropShot2), GATE_OP(MoveJetBomberDropShot3),
            GATE_OP(MoveJetBomberDropShot4), GATE_OP(MoveJetBomberDropShot5)},
           gates::DifficultyNot1,
           1},
          {"bomber columns moved once", 0, {GATE_OP(MoveJetBomberShotColumn1)}, gates::Never, 1},
          {"cruiser A fans 4 to 6",
           0,
           {GATE_OP(MoveCruiserAAimedFan4), GATE_OP(DrawCruiserAAimedFan4), GATE_OP(MoveCruiserAAimedFan5),
            GATE_OP(DrawCruiserAAimedFan5), GATE_OP(MoveCruiserAAimedFan6), GATE_OP(DrawCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A fans 1 to 3",
           0,
           {GATE_OP(MoveCruiserAAimedFan1), GATE_OP(DrawCruiserAAimedFan3)},
           gates::Never,
           1},
      });
  // The four missile salvos fire only at level 3; the crosser-left missiles are moved once a frame
  // whatever the mode.
  gates::CheckGates(kStage2, From::kHoming,
                    {
                        {"missile salvos",
                         0,
                         {GATE_OP(FireMissileSalvoAtCrosserLeft), GATE_OP(FireMissileSalvoAtCrosserRight),
                          GATE_OP(FireMissileSalvoAtSweeperLeft), GATE_OP(FireMissileSalvoAtSweeperRight)},
                         gates::Level3},
                        {"missiles moved", 0, {GATE_OP(MoveMissilesAtCrosserLeft)}, gates::Never, 1},
                    });
}

}  // namespace
