// Stage 3's play-mode gates and attack windows, in every play mode: the
// boss's counter windows at their edges and where two meet, its hit-point
// bands, the gated waves at their windows' edges, the gated moves of the
// shot lists and the missile salvos.
#include <vector>

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/sweeper_shots.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/stage3/boss3_curve_streams.h"
#include "stages/stage3/boss3_drops.h"
#include "stages/stage3/boss3_fans.h"
#include "stages/stage3/boss3_spreads.h"
#include "stages/stage3/boss3_streams.h"
#include "stages/stage3/boss3_whips.h"
#include "stages/stage3/stage3_scene.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// Adds nothing to gates::GateTest; it exists so the tests below have a fixture name of their own
// for TEST_F.
class Stage3Gates : public gates::GateTest {};

// Shared by three rows, the 30-60, 300-400 extra and 500-550 windows, so editing this list changes
// what all three expect at once.
const std::vector<Named> kFans22And23 = {GATE_OP(ScheduleBoss3AimedFan22), GATE_OP(ScheduleBoss3AimedFan23)};
// Shared by the 60-80 and 450-500 rows; at counter 60 these drops are expected alongside the small
// fans of the 30-60 row, since both windows include that value.
const std::vector<Named> kTwinDrops = {GATE_OP(ScheduleBoss3TwinDrop1), GATE_OP(ScheduleBoss3TwinDrop2),
                                       GATE_OP(ScheduleBoss3TwinDrop3)};
// Used by the 100-200 and 950-1200 rows.
const std::vector<Named> kBendStreams = {GATE_OP(FireBoss3BendStream1), GATE_OP(FireBoss3BendStream2)};
// Used by three rows, 160-200, 380-500 and 1050-1200, which the test tells apart only by their
// names and counter windows.
const std::vector<Named> kStreams25And26 = {GATE_OP(FireBoss3AimedStream25), GATE_OP(FireBoss3AimedStream26)};
// Used by the 300-500 and 1000-1200 rows.
const std::vector<Named> kStreams27And28 = {GATE_OP(FireBoss3AimedStream27), GATE_OP(FireBoss3AimedStream28)};
// Used by the 400-500 and 550-800 rows; the 200-300 and 800-950 rows list their own arc volleys
// inline.
const std::vector<Named> kArcVolleys4And5 = {GATE_OP(ScheduleBoss3ArcVolley4), GATE_OP(ScheduleBoss3ArcVolley5)};
// Shared by the 250-280 and 510-540 rows; the 1200-1250 row adds streams 9 and 21, so it spells
// out its own longer list instead of reusing this one.
const std::vector<Named> kStreams3To8And15To20 = {
    GATE_OP(FireBoss3AimedStream3),  GATE_OP(FireBoss3AimedStream4),  GATE_OP(FireBoss3AimedStream5),
    GATE_OP(FireBoss3AimedStream6),  GATE_OP(FireBoss3AimedStream7),  GATE_OP(FireBoss3AimedStream8),
    GATE_OP(FireBoss3AimedStream15), GATE_OP(FireBoss3AimedStream16), GATE_OP(FireBoss3AimedStream17),
    GATE_OP(FireBoss3AimedStream18), GATE_OP(FireBoss3AimedStream19), GATE_OP(FireBoss3AimedStream20)};
// Used by the 3520-3700 row and again by the last row, 4720-4900, which breaks the pattern the
// other paired fan rows follow.
const std::vector<Named> kFans5And6 = {GATE_OP(ScheduleBoss3AimedFan5), GATE_OP(ScheduleBoss3AimedFan6)};

// The attack table's rows in table order, named by their counter windows.
const Row k30_60 = {"30-60", kFans22And23};
// Opens at 60, the last count of the 30-60 window, and closes at 80; 81 to 99 have no row.
const Row k60_80 = {"60-80", kTwinDrops};
const Row k100_200 = {"100-200", kBendStreams};
const Row k160_200 = {"160-200", kStreams25And26};
// Opens at 200, the last count of the 100-200 and 160-200 windows, so at 200 three rows are
// expected together.
const Row k200_300 = {"200-300", {GATE_OP(ScheduleBoss3ArcVolley6), GATE_OP(ScheduleBoss3ArcVolley7)}};
// Twelve streams in a window of 31 counts inside 200-300; from 281 the 200-300 row is alone again.
const Row k250_280 = {"250-280", kStreams3To8And15To20};
const Row k300_500 = {"300-500", kStreams27And28};
const Row k380_500 = {"380-500", kStreams25And26};
// The only attack row with a gate; the scene test bears out Extra1 here, since counter 300 calls
// small fan 22 only when ExtraAttacks is 1. It keeps its place after 380-500 in the table, and the
// expected lists below follow that place rather than the window's start.
const Row k300_400 = {"300-400 extra attacks", kFans22And23, gates::Extra1};
const Row k450_500 = {"450-500", kTwinDrops};
// Same calls as the 250-280 row, which is why the scene test marks both windows by slow stream 18.
const Row k510_540 = {"510-540", kStreams3To8And15To20};
// Declared after 510-540 though its window starts earlier, so at 400 and 450 the expected lists
// put it after rows that open later.
const Row k400_500 = {"400-500", kArcVolleys4And5};
const Row k500_550 = {"500-550", kFans22And23};
const Row k550_800 = {"550-800", kArcVolleys4And5};
const Row k600_750 = {"600-750", {GATE_OP(FireBoss3Whip1), GATE_OP(FireBoss3Whip2)}};
// A single arc volley; at 800 it shares one count with the 550-800 row, and at 950 one count with
// the 950-1200 row.
const Row k800_950 = {"800-950", {GATE_OP(ScheduleBoss3ArcVolley1)}};
const Row k950_1200 = {"950-1200", kBendStreams};
const Row k1000_1200 = {"1000-1200", kStreams27And28};
const Row k1050_1200 = {"1050-1200", kStreams25And26};
// The 250-280 streams plus streams 9 and 21; at 1200 it joins the three rows that end there, four
// rows in all.
const Row k1200_1250 = {
    "1200-1250",
    {GATE_OP(FireBoss3AimedStream3), GATE_OP(FireBoss3AimedStream4), GATE_OP(FireBoss3AimedStream5),
     GATE_OP(FireBoss3AimedStream6), GATE_OP(FireBoss3AimedStream7), GATE_OP(FireBoss3AimedStream8),
     GATE_OP(FireBoss3AimedStream9), GATE_OP(FireBoss3AimedStream15), GATE_OP(FireBoss3AimedStream16),
     GATE_OP(FireBoss3AimedStream17), GATE_OP(FireBoss3AimedStream18), GATE_OP(FireBoss3AimedStream19),
     GATE_OP(FireBoss3AimedStream20), GATE_OP(FireBoss3AimedStream21)}};
// Opens at 1250, the last count of the 1200-1250 window, and ends at 1500, after which 1501 to
// 1509 have no row.
const Row k1250_1500 = {
    "1250-1500", {GATE_OP(FireBoss3Whip1), GATE_OP(FireBoss3Whip2), GATE_OP(FireBoss3Whip3), GATE_OP(FireBoss3Whip4)}};
// From this row on no two windows overlap, so each expected list below holds at most one row.
const Row k1510_1900 = {
    "1510-1900",
    {GATE_OP(ScheduleBoss3CurveStream1), GATE_OP(ScheduleBoss3CurveStream2), GATE_OP(ScheduleBoss3CurveStream3),
     GATE_OP(ScheduleBoss3CurveStream4), GATE_OP(ScheduleBoss3CurveStream5), GATE_OP(ScheduleBoss3CurveStream6)}};
// From here each window spans 180 counts and the next opens 20 counts after it ends, as 1920-2100
// then 2120-2300; up to 3120-3300 each row names one aimed fan, numbered 1, 4, 7 and so on in
// steps of three.
const Row k1920_2100 = {"1920-2100", {GATE_OP(ScheduleBoss3AimedFan1)}};
const Row k2120_2300 = {"2120-2300", {GATE_OP(ScheduleBoss3AimedFan4)}};
const Row k2320_2500 = {"2320-2500", {GATE_OP(ScheduleBoss3AimedFan7)}};
const Row k2520_2700 = {"2520-2700", {GATE_OP(ScheduleBoss3AimedFan10)}};
const Row k2720_2900 = {"2720-2900", {GATE_OP(ScheduleBoss3AimedFan13)}};
const Row k2920_3100 = {"2920-3100", {GATE_OP(ScheduleBoss3AimedFan16)}};
const Row k3120_3300 = {"3120-3300", {GATE_OP(ScheduleBoss3AimedFan19)}};
// From here each row pairs the two fans that follow one of the single fans above, 2 and 3, then 5
// and 6, up to 20 and 21, before the last row reuses 5 and 6.
const Row k3320_3500 = {"3320-3500", {GATE_OP(ScheduleBoss3AimedFan2), GATE_OP(ScheduleBoss3AimedFan3)}};
const Row k3520_3700 = {"3520-3700", kFans5And6};
const Row k3720_3900 = {"3720-3900", {GATE_OP(ScheduleBoss3AimedFan8), GATE_OP(ScheduleBoss3AimedFan9)}};
const Row k3920_4100 = {"3920-4100", {GATE_OP(ScheduleBoss3AimedFan11), GATE_OP(ScheduleBoss3AimedFan12)}};
const Row k4120_4300 = {"4120-4300", {GATE_OP(ScheduleBoss3AimedFan14), GATE_OP(ScheduleBoss3AimedFan15)}};
const Row k4320_4500 = {"4320-4500", {GATE_OP(ScheduleBoss3AimedFan17), GATE_OP(ScheduleBoss3AimedFan18)}};
const Row k4520_4700 = {"4520-4700", {GATE_OP(ScheduleBoss3AimedFan20), GATE_OP(ScheduleBoss3AimedFan21)}};
// The last window; the scene test shows the frame running this row's fans at the advanced count
// 4900 and then setting the counter to 0.
const Row k4720_4900 = {"4720-4900", kFans5And6};

// Each entry pairs an attack counter with the rows expected there. The values sit at each window's
// first and last counts and just past them, so an off-by-one at either end shows up. Where windows
// meet, as at 60, 200 or 500, the rows on both sides are expected, so these counter windows
// include both ends.
TEST_F(Stage3Gates, AttackWindowsAtTheirEdgesInEveryMode) {
  // Inside each list the rows follow table order, not window start: at 300 the 300-500 row comes
  // before the 300-400 extra row, and at 510 the 510-540 row comes before 500-550.
  gates::CheckWindows(kStage3, From::kAttacks,
                      {
                          {1, {}},
                          {29, {}},
                          {30, {&k30_60}},
                          {59, {&k30_60}},
                          {60, {&k30_60, &k60_80}},
                          {61, {&k60_80}},
                          {80, {&k60_80}},
                          {81, {}},
                          {99, {}},
                          {100, {&k100_200}},
                          {159, {&k100_200}},
                          {160, {&k100_200, &k160_200}},
                          {200, {&k100_200, &k160_200, &k200_300}},
                          {201, {&k200_300}},
                          {249, {&k200_300}},
                          {250, {&k200_300, &k250_280}},
                          {280, {&k200_300, &k250_280}},
                          {281, {&k200_300}},
                          {299, {&k200_300}},
                          {300, {&k200_300, &k300_500, &k300_400}},
                          {301, {&k300_500, &k300_400}},
                          {379, {&k300_500, &k300_400}},
                          {380, {&k300_500, &k380_500, &k300_400}},
                          {400, {&k300_500, &k380_500, &k300_400, &k400_500}},
                          {401, {&k300_500, &k380_500, &k400_500}},
                          {449, {&k300_500, &k380_500, &k400_500}},
                          {450, {&k300_500, &k380_500, &k450_500, &k400_500}},
                          {500, {&k300_500, &k380_500, &k450_500, &k400_500, &k500_550}},
                          {501, {&k500_550}},
                          {509, {&k500_550}},
                          {510, {&k510_540, &k500_550}},
                          {540, {&k510_540, &k500_550}},
                          {541, {&k500_550}},
                          {550, {&k500_550, &k550_800}},
                          {551, {&k550_800}},
                          {599, {&k550_800}},
                          {600, {&k550_800, &k600_750}},
                          {750, {&k550_800, &k600_750}},
                          {751, {&k550_800}},
                          {800, {&k550_800, &k800_950}},
                          {801, {&k800_950}},
                          {950, {&k800_950, &k950_1200}},
                          {951, {&k950_1200}},
                          {999, {&k950_1200}},
                          {1000, {&k950_1200, &k1000_1200}},
                          {1049, {&k950_1200, &k1000_1200}},
                          {1050, {&k950_1200, &k1000_1200, &k1050_1200}},
                          {1200, {&k950_1200, &k1000_1200, &k1050_1200, &k1200_1250}},
                          {1201, {&k1200_1250}},
                          {1249, {&k1200_1250}},
                          {1250, {&k1200_1250, &k1250_1500}},
                          {1251, {&k1250_1500}},
                          {1500, {&k1250_1500}},
                          {1501, {}},
                          {1509, {}},
                          {1510, {&k1510_1900}},
                          {1900, {&k1510_1900}},
                          {1901, {}},
                          {1919, {}},
                          {1920, {&k1920_2100}},
                          {2100, {&k1920_2100}},
                          {2101, {}},
                          {2120, {&k2120_2300}},
                          {2300, {&k2120_2300}},
                          {2320, {&k2320_2500}},
                          {2500, {&k2320_2500}},
                          {2520, {&k2520_2700}},
                          {2700, {&k2520_2700}},
                          {2720, {&k2720_2900}},
                          {2900, {&k2720_2900}},
                          {2920, {&k2920_3100}},
                          {3100, {&k2920_3100}},
                          {3120, {&k3120_3300}},
                          {3300, {&k3120_3300}},
                          {3320, {&k3320_3500}},
                          {3500, {&k3320_3500}},
                          {3501, {}},
                          {3520, {&k3520_3700}},
                          {3700, {&k3520_3700}},
                          {3720, {&k3720_3900}},
                          {3900, {&k3720_3900}},
                          {3920, {&k3920_4100}},
                          {4100, {&k3920_4100}},
                          {4120, {&k4120_4300}},
                          {4300, {&k4120_4300}},
                          {4320, {&k4320_4500}},
                          {4500, {&k4320_4500}},
                          {4520, {&k4520_4700}},
                          {4700, {&k4520_4700}},
                          {4719, {}},
                          {4720, {&k4720_4900}},
                          {4900, {&k4720_4900}},
                      });
}

// The small spreads in the bands of the hit points, only while Difficulty is
// not 1; the eighth spread is called twice.
const std::vector<Named> kSpreadBurst = {GATE_OP(FireBoss3SmallSpread1), GATE_OP(FireBoss3SmallSpread2),
                                         GATE_OP(FireBoss3SmallSpread3), GATE_OP(FireBoss3SmallSpread4),
                                         GATE_OP(FireBoss3SmallSpread5), GATE_OP(FireBoss3SmallSpread6),
                                         GATE_OP(FireBoss3SmallSpread7), GATE_OP(FireBoss3SmallSpread8),
                                         GATE_OP(FireBoss3SmallSpread8), GATE_OP(FireBoss3SmallSpread9)};
// The bands are listed from the top down, as the hit points fall during the fight; each spans 30
// hit points and includes both ends, 740 and 770 here.
const Row k740_770 = {"hit points 740-770", kSpreadBurst, gates::DifficultyNot1};
// Includes both 460 and 490.
const Row k460_490 = {"hit points 460-490", kSpreadBurst, gates::DifficultyNot1};
// The lowest band; 59 and 1 below it expect nothing.
const Row k60_90 = {"hit points 60-90", kSpreadBurst, gates::DifficultyNot1};

// Walks the hit points downward as a fight would: 779 above every band, then each band one point
// above its top, at its top and bottom, and one point below.
TEST_F(Stage3Gates, HitPointBandsAtTheirEdgesInEveryMode) {
  gates::CheckWindows(kStage3, From::kHitPoints,
                      {
                          {779, {}},
                          {771, {}},
                          {770, {&k740_770}},
                          {740, {&k740_770}},
                          {739, {}},
                          {491, {}},
                          {490, {&k460_490}},
                          {460, {&k460_490}},
                          {459, {}},
                          {91, {}},
                          {90, {&k60_90}},
                          {60, {&k60_90}},
                          {59, {}},
                          {1, {}},
                      });
}

// Streams 2 and 3 of each crosser. Stream 1 is expected under Always across 360-500, but these are
// tied to narrower sub-windows and to the Difficulty2OrExtra1 gate.
const std::vector<Named> kCrosserExtraStreams = {
    GATE_OP(FireCrosserLeftAimedStream2), GATE_OP(FireCrosserLeftAimedStream3), GATE_OP(FireCrosserRightAimedStream2),
    GATE_OP(FireCrosserRightAimedStream3)};
// Gated on Difficulty1 within the crosser windows; the scene test shows these drops then standing
// where they were armed unless extra attacks move them.
const std::vector<Named> kCrosserFirstDrops = {GATE_OP(FireCrosserLeftDropShot1), GATE_OP(FireCrosserRightDropShot1)};
// Expected only in 360-400 and 950-1000 under Difficulty2OrExtra1; at 925 and 1375 the gate is
// Never.
const std::vector<Named> kSweeperStreams = {GATE_OP(FireSweeperLeftAimedStream1), GATE_OP(FireSweeperLeftAimedStream2),
                                            GATE_OP(FireSweeperRightAimedStream1),
                                            GATE_OP(FireSweeperRightAimedStream2)};
// The sweepers' counterpart of kCrosserFirstDrops, gated on Difficulty1; at 1450, the end of the
// last sweeper window, its gate is Never.
const std::vector<Named> kSweeperFirstDrops = {GATE_OP(FireSweeperLeftDropShot1), GATE_OP(FireSweeperRightDropShot1)};
// The sweeper wave's spawns, aimed shots and second and third drops, checked under Always at 1375,
// inside 1300-1450.
const std::vector<Named> kSweeperWave = {GATE_OP(SpawnSweeperLeft),          GATE_OP(FireSweeperLeftAimedShot1),
                                         GATE_OP(FireSweeperLeftDropShot2),  GATE_OP(FireSweeperLeftDropShot3),
                                         GATE_OP(SpawnSweeperRight),         GATE_OP(FireSweeperRightAimedShot1),
                                         GATE_OP(FireSweeperRightDropShot2), GATE_OP(FireSweeperRightDropShot3)};

// Samples the stage clock rather than the boss counter. Whole-number ends such as 360, 410, 450,
// 500, 800, 950, 1000, 1220 and 1450 expect Never, while half steps just inside, such as 360.5 and
// 409.5, expect the gate, so these timeline windows leave out both their ends, unlike the boss's
// counter windows.
TEST_F(Stage3Gates, GatedWavesAtTheirWindowsEdges) {
  // Each entry gives a label, a stage time, the calls and the gate they depend on. The two entries
  // at time 0 also carry a trailing 1, the same form the shot-list checks below use for moves made
  // again and draws made once.
  gates::CheckGates(
      kStage3, From::kTimeline,
      {
          {"second moves",
           0,
           {GATE_OP(MoveCrosserLeft), GATE_OP(MoveCrosserRight), GATE_OP(MoveSweeperLeft), GATE_OP(MoveSweeperRight)},
           gates::Extra1,
           1},
          {"drawn once", 0, {GATE_OP(DrawCrosserLeft), GATE_OP(DrawSweeperRight)}, gates::Never, 1},
          // Crossers 360-500: streams in 360-410 and 450-500 only.
          {"360-500",
           430,
           {GATE_OP(SpawnCrosserLeft), GATE_OP(FireCrosserLeftAimedStream1), GATE_OP(SpawnCrosserRight),
            GATE_OP(FireCrosserRightAimedStream1)},
           gates::Always},
          {"360-410", 360, kCrosserExtraStreams, gates::Never},
          {"360-410", 360.5f, kCrosserExtraStreams, gates::Difficulty2OrExtra1},
          {"360-410", 409.5f, kCrosserExtraStreams, gates::Difficulty2OrExtra1},
          {"between 410 and 450", 410, kCrosserExtraStreams, gates::Never},
          {"between 410 and 450", 450, kCrosserExtraStreams, gates::Never},
          {"450-500", 450.5f, kCrosserExtraStreams, gates::Difficulty2OrExtra1},
          {"450-500", 499.5f, kCrosserExtraStreams, gates::Difficulty2OrExtra1},
          {"450-500, at 500", 500, kCrosserExtraStreams, gates::Never},
          {"360-500 difficulty 1", 430, kCrosserFirstDrops, gates::Difficulty1},
          {"360-500 extra",
           430,
           {GATE_OP(FireCrosserLeftDropShot2), GATE_OP(FireCrosserLeftDropShot3), GATE_OP(FireCrosserRightDropShot2),
            GATE_OP(FireCrosserRightDropShot3)},
           gates::Extra1},
          // Crossers 900-1000 and 1220-1400: streams in 900-950 only; the
          // right crosser's second drop at every difficulty.
          {"900-950", 900.5f, kCrosserExtraStreams, gates::Difficulty2OrExtra1},
          {"900-950", 949.5f, kCrosserExtraStreams, gates::Difficulty2OrExtra1},
          {"900-950, at 950", 950, kCrosserExtraStreams, gates::Never},
          {"1220-1400", 1300, kCrosserExtraStreams, gates::Never},
          {"900-1000 difficulty 1", 975, kCrosserFirstDrops, gates::Difficulty1},
          {"1220-1400 difficulty 1", 1220.5f, kCrosserFirstDrops, gates::Difficulty1},
          {"900-1000 and 1220-1400 extra",
           975,
           {GATE_OP(FireCrosserLeftDropShot2), GATE_OP(FireCrosserLeftDropShot3), GATE_OP(FireCrosserRightDropShot3)},
           gates::Extra1},
          {"900-1000 and 1220-1400 extra",
           1399.5f,
           {GATE_OP(FireCrosserLeftDropShot2), GATE_OP(FireCrosserLeftDropShot3), GATE_OP(FireCrosserRightDropShot3)},
           gates::Extra1},
          {"900-1000 and 1220-1400", 975, {GATE_OP(FireCrosserRightDropShot2)}, gates::Always},
          {"900-1000 and 1220-1400", 1300, {GATE_OP(FireCrosserRightDropShot2)}, gates::Always},
          {"between 1000 and 1220", 1000, {GATE_OP(FireCrosserRightDropShot2)}, gates::Never},
          {"between 1000 and 1220", 1220, kCrosserFirstDrops, gates::Never},
          // Sweepers: streams in 360-400 and 950-1000 only.
          {"360-400", 380, kSweeperStreams, gates::Difficulty2OrExtra1},
          {"900-950", 925, kSweeperStreams, gates::Never},
          {"950-1000", 950.5f, kSweeperStreams, gates::Difficulty2OrExtra1},
          {"1300-1450", 1375, kSweeperStreams, gates::Never},
          {"360-400 difficulty 1", 399.5f, kSweeperFirstDrops, gates::Difficulty1},
          {"900-1000 difficulty 1", 925, kSweeperFirstDrops, gates::Difficulty1},
          {"1300-1450 difficulty 1", 1449.5f, kSweeperFirstDrops, gates::Difficulty1},
          {"1300-1450, at 1450", 1450, kSweeperFirstDrops, gates::Never},
          {"sweeper waves", 1375, kSweeperWave, gates::Always},
          // Jet bombers 550-800.
          {"550-800",
           550.5f,
           {GATE_OP(SpawnJetBomber), GATE_OP(FireJetBomberDropShot1), GATE_OP(FireJetBomberDropShot2),
            GATE_OP(FireJetBomberDropShot3)},
           gates::Always},
          {"550-800 difficulty 2 or extra",
           799.5f,
           {GATE_OP(FireJetBomberDropShot4), GATE_OP(FireJetBomberDropShot5), GATE_OP(FireJetBomberShotColumn1)},
           gates::Difficulty2OrExtra1},
          {"550-800 extra", 600, {GATE_OP(FireJetBomberShotColumn2), GATE_OP(FireJetBomberShotColumn3)}, gates::Extra1},
          {"550-800, at 800",
           800,
           {GATE_OP(SpawnJetBomber), GATE_OP(FireJetBomberDropShot4), GATE_OP(FireJetBomberShotColumn2)},
           gates::Never},
          // Cruiser A: 200-500 and 850-950.
          {"200-500", 200.5f, {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan1)}, gates::Always},
          {"200-500 difficulty 2 or extra",
           499.5f,
           {GATE_OP(ScheduleCruiserAAimedFan2), GATE_OP(ScheduleCruiserAAimedFan3)},
           gates::Difficulty2OrExtra1},
          {"200-500 extra",
           350,
           {GATE_OP(ScheduleCruiserAAimedFan4), GATE_OP(ScheduleCruiserAAimedFan5), GATE_OP(ScheduleCruiserAAimedFan6)},
           gates::Extra1},
          {"200-500, at 500",
           500,
           {GATE_OP(ScheduleCruiserAAimedFan2), GATE_OP(ScheduleCruiserAAimedFan4)},
           gates::Never},
          {"850-950",
           850.5f,
           {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan1), GATE_OP(ScheduleCruiserAAimedFan2),
            GATE_OP(ScheduleCruiserAAimedFan3), GATE_OP(ScheduleCruiserAAimedFan4)},
           gates::Always},
          {"850-950 extra",
           949.5f,
           {GATE_OP(ScheduleCruiserAAimedFan5), GATE_OP(ScheduleCruiserAAimedFan6)},
           gates::Extra1},
      });
}

// The arc volleys are moved again under Extra1 and drawn with a Never gate and a count of 1; the
// draw entry samples only the first and last volleys of the move list, 6 and 1.
TEST_F(Stage3Gates, GatedMovesOfTheShotListsAndTheSalvos) {
  gates::CheckGates(
      kStage3, From::kBossShots,
      {
          {"boss volleys moved again",
           0,
           {GATE_OP(MoveBoss3ArcVolley6), GATE_OP(MoveBoss3ArcVolley7), GATE_OP(MoveBoss3ArcVolley4),
            GATE_OP(MoveBoss3ArcVolley5), GATE_OP(MoveBoss3ArcVolley2), GATE_OP(MoveBoss3ArcVolley3),
            GATE_OP(MoveBoss3ArcVolley1)},
           gates::Extra1,
           1},
          {"boss volleys drawn once", 0, {GATE_OP(DrawBoss3ArcVolley6), GATE_OP(DrawBoss3ArcVolley1)}, gates::Never, 1},
      });
  // Separates the first drops from the others. The 0 and 2 here line up with the scene test, where
  // a first drop stands still without extra attacks and moves twice with them, while the other
  // drops' 1 lines up with a second drop moving once, or twice with extra attacks.
  gates::CheckGates(
      kStage3, From::kEnemyShots,
      {
          // The first drops: moved and drawn only with extra attacks, then
          // moved once more with the others.
          {"first drops moved",
           0,
           {GATE_OP(MoveCrosserLeftDropShot1), GATE_OP(MoveCrosserRightDropShot1), GATE_OP(MoveSweeperLeftDropShot1),
            GATE_OP(MoveSweeperRightDropShot1)},
           gates::Extra1,
           0,
           2},
          {"first drops drawn",
           0,
           {GATE_OP(DrawCrosserLeftDropShot1), GATE_OP(DrawCrosserRightDropShot1), GATE_OP(DrawSweeperLeftDropShot1),
            GATE_OP(DrawSweeperRightDropShot1)},
           gates::Extra1},
          {"other drops moved again",
           0,
           {GATE_OP(MoveCrosserLeftDropShot2), GATE_OP(MoveCrosserLeftDropShot3), GATE_OP(MoveCrosserRightDropShot2),
            GATE_OP(MoveCrosserRightDropShot3), GATE_OP(MoveSweeperLeftDropShot2), GATE_OP(MoveSweeperLeftDropShot3),
            GATE_OP(MoveSweeperRightDropShot2), GATE_OP(MoveSweeperRightDropShot3)},
           gates::Extra1,
           1},
          {"other drops drawn once",
           0,
           {GATE_OP(DrawCrosserLeftDropShot2), GATE_OP(DrawSweeperRightDropShot3)},
           gates::Never,
           1},
          {"bomber drops moved again",
           0,
           {GATE_OP(MoveJetBomberDropShot1), GATE_OP(MoveJetBomberDropShot2), GATE_OP(MoveJetBomberDropShot3),
            GATE_OP(MoveJetBomberDropShot4), GATE_OP(MoveJetBomberDropShot5)},
           gates::Extra1,
           1},
          {"bomber columns moved once", 0, {GATE_OP(MoveJetBomberShotColumn1)}, gates::Never, 1},
      });
  // Salvos aimed at each crosser and sweeper, gated on gates::Level3 rather than on difficulty or
  // extra attacks.
  gates::CheckGates(kStage3, From::kHoming,
                    {
                        {"missile salvos",
                         0,
                         {GATE_OP(FireMissileSalvoAtCrosserLeft), GATE_OP(FireMissileSalvoAtCrosserRight),
                          GATE_OP(FireMissileSalvoAtSweeperLeft), GATE_OP(FireMissileSalvoAtSweeperRight)},
                         gates::Level3},
                    });
}

}  // namespace
