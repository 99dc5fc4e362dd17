// Stage 4's play-mode gates and attack windows, in every play mode: the arm
// strikes at levels 2 and 3 and the rows of level 1 at their edges and where
// windows meet, the gated waves, the gated moves of the shot lists and the
// missile salvos.
#include <vector>

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_shots.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/stage4/boss4_aimed.h"
#include "stages/stage4/boss4_arm_strikes.h"
#include "stages/stage4/boss4_curve_streams.h"
#include "stages/stage4/boss4_drops.h"
#include "stages/stage4/boss4_spreads.h"
#include "stages/stage4/boss4_whips.h"
#include "stages/stage4/stage4_scene.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// An empty fixture: each test here gets only the setup and teardown of gates::GateTest, so every
// case starts from whatever stage state that base class puts in place.
class Stage4Gates : public gates::GateTest {};

// The six curve streams form one op list, so a row naming them checks all six together; both the
// 5-200 row and the 1500-1750 row reuse this same list.
const std::vector<Named> kCurveStreams = {GATE_OP(ScheduleBoss4CurveStream1), GATE_OP(ScheduleBoss4CurveStream2),
                                          GATE_OP(ScheduleBoss4CurveStream3), GATE_OP(ScheduleBoss4CurveStream4),
                                          GATE_OP(ScheduleBoss4CurveStream5), GATE_OP(ScheduleBoss4CurveStream6)};
// Whips 1 and 2 fire in two separate windows, 50-120 and 600-700, and both rows point at this one
// list.
const std::vector<Named> kWhips = {GATE_OP(FireBoss4Whip1), GATE_OP(FireBoss4Whip2)};
// Volleys 2 and 3 are shared by three rows: 0-100, 1200-1300 and the level-1 row 1120-1200. At
// counter 1200 in level 1 the last two overlap, which is how that count schedules each volley
// twice.
const std::vector<Named> kArcVolleys2And3 = {GATE_OP(ScheduleBoss4ArcVolley2), GATE_OP(ScheduleBoss4ArcVolley3)};
// Volley 1 stands alone because its windows, 200-300 and the level-1 1100-1200, differ from those
// of volleys 2 and 3.
const std::vector<Named> kArcVolley1 = {GATE_OP(ScheduleBoss4ArcVolley1)};
// Fans 1 and 2 run at 240-280 and again at 1450-1500.
const std::vector<Named> kFans1And2 = {GATE_OP(ScheduleBoss4AimedFan1), GATE_OP(ScheduleBoss4AimedFan2)};
// Fans 3 and 4 take the other two fan windows, 500-700 and 1300-1450, so the four fans meet only
// at counter 1450, where 1300-1450 ends and 1450-1500 begins.
const std::vector<Named> kFans3And4 = {GATE_OP(ScheduleBoss4AimedFan3), GATE_OP(ScheduleBoss4AimedFan4)};
// The left and right strikes appear only in the rows gated to levels 2 and 3, 300-600 and
// 1000-1300; level 1 gets the small spreads in the matching windows 300-500 and 1020-1200 instead.
const std::vector<Named> kArmStrikes = {GATE_OP(FireBoss4ArmStrikeLeft), GATE_OP(FireBoss4ArmStrikeRight)};
// All nine small spreads travel as one list and appear only in level-1 rows, so no checked counter
// expects them at levels 2 and 3.
const std::vector<Named> kSmallSpreads = {
    GATE_OP(FireBoss4SmallSpread1), GATE_OP(FireBoss4SmallSpread2), GATE_OP(FireBoss4SmallSpread3),
    GATE_OP(FireBoss4SmallSpread4), GATE_OP(FireBoss4SmallSpread5), GATE_OP(FireBoss4SmallSpread6),
    GATE_OP(FireBoss4SmallSpread7), GATE_OP(FireBoss4SmallSpread8), GATE_OP(FireBoss4SmallSpread9)};

// The attack table's rows in table order, named by their counter windows.
const Row k5_200 = {"5-200", kCurveStreams};
// Each Row is a label, the ops it schedules and an optional gate; rows with no third field, like
// this one, carry no level gate, unlike the level rows further down.
const Row k50_120 = {"50-120", kWhips};
const Row k0_100 = {"0-100", kArcVolleys2And3};
const Row k200_300 = {"200-300", kArcVolley1};
const Row k240_280 = {"240-280", kFans1And2};
// This is the first gated row: gates::Level2Or3 ties it to play levels 2 and 3, and it is the
// counterpart of the level-1 small spreads at 300-500.
const Row k300_600 = {"300-600 level 2 or 3", kArmStrikes, gates::Level2Or3};
// 600-700 reuses the whip list of 50-120, so a window check at 600 expects the whips from this row
// on the same count that the arm strikes' 300-600 row ends.
const Row k600_700 = {"600-700", kWhips};
const Row k500_700 = {"500-700", kFans3And4};
// Table order puts volleys 6 and 7, opening at 770, ahead of volleys 4 and 5, opening at 800; from
// 800 to 900 both rows run together.
const Row k770_900 = {"770-900", {GATE_OP(ScheduleBoss4ArcVolley6), GATE_OP(ScheduleBoss4ArcVolley7)}};
const Row k800_980 = {"800-980", {GATE_OP(ScheduleBoss4ArcVolley4), GATE_OP(ScheduleBoss4ArcVolley5)}};
const Row k1000_1300 = {"1000-1300 level 2 or 3", kArmStrikes, gates::Level2Or3};
const Row k1200_1300 = {"1200-1300", kArcVolleys2And3};
// The level-1 rows sit after 1200-1300 in table order even though their windows start earlier, so
// the expected lists below name them after rows that open later, as at 300 and 1200.
const Row k300_500 = {"300-500 level 1", kSmallSpreads, gates::Level1};
const Row k1020_1200 = {"1020-1200 level 1", kSmallSpreads, gates::Level1};
// At 1120 this row joins 1100-1200 and 1020-1200, so level 1 then runs volleys 1, 2 and 3 together
// with the small spreads until all three rows close at 1200.
const Row k1120_1200 = {"1120-1200 level 1", kArcVolleys2And3, gates::Level1};
const Row k1100_1200 = {"1100-1200 level 1", kArcVolley1, gates::Level1};
// 1300-1450 reuses fans 3 and 4 from 500-700, and 1450-1500 reuses fans 1 and 2, so the late phase
// repeats the earlier fan pairs in swapped order.
const Row k1300_1450 = {"1300-1450", kFans3And4};
const Row k1450_1500 = {"1450-1500", kFans1And2};
// The curve streams return for 1500-1750, the last row of the table; the checks at 1751 and 1770
// expect no row at all.
const Row k1500_1750 = {"1500-1750", kCurveStreams};

// Every row is expected at both ends of its window: a row named a-b holds at a and at b and is
// gone at b+1. For example, 0-100 is still listed at 100 and absent at 101.
TEST_F(Stage4Gates, AttackWindowsAtTheirEdgesInEveryMode) {
  // Each entry pairs an attack counter value with the rows expected to run on it, listed in table
  // order; an empty list, as at 701 to 769 and 981 to 999, expects no row.
  gates::CheckWindows(kStage4, From::kAttacks,
                      {
                          {1, {&k0_100}},
                          {4, {&k0_100}},
                          {5, {&k5_200, &k0_100}},
                          {49, {&k5_200, &k0_100}},
                          {50, {&k5_200, &k50_120, &k0_100}},
                          {100, {&k5_200, &k50_120, &k0_100}},
                          {101, {&k5_200, &k50_120}},
                          {120, {&k5_200, &k50_120}},
                          {121, {&k5_200}},
                          {199, {&k5_200}},
                          {200, {&k5_200, &k200_300}},
                          {201, {&k200_300}},
                          {239, {&k200_300}},
                          {240, {&k200_300, &k240_280}},
                          {280, {&k200_300, &k240_280}},
                          {281, {&k200_300}},
                          {299, {&k200_300}},
                          {300, {&k200_300, &k300_600, &k300_500}},
                          {301, {&k300_600, &k300_500}},
                          {499, {&k300_600, &k300_500}},
                          {500, {&k300_600, &k500_700, &k300_500}},
                          {501, {&k300_600, &k500_700}},
                          {600, {&k300_600, &k600_700, &k500_700}},
                          {601, {&k600_700, &k500_700}},
                          {700, {&k600_700, &k500_700}},
                          {701, {}},
                          {769, {}},
                          {770, {&k770_900}},
                          {799, {&k770_900}},
                          {800, {&k770_900, &k800_980}},
                          {900, {&k770_900, &k800_980}},
                          {901, {&k800_980}},
                          {980, {&k800_980}},
                          {981, {}},
                          {999, {}},
                          {1000, {&k1000_1300}},
                          {1019, {&k1000_1300}},
                          {1020, {&k1000_1300, &k1020_1200}},
                          {1099, {&k1000_1300, &k1020_1200}},
                          {1100, {&k1000_1300, &k1020_1200, &k1100_1200}},
                          {1119, {&k1000_1300, &k1020_1200, &k1100_1200}},
                          {1120, {&k1000_1300, &k1020_1200, &k1120_1200, &k1100_1200}},
                          {1199, {&k1000_1300, &k1020_1200, &k1120_1200, &k1100_1200}},
                          {1200, {&k1000_1300, &k1200_1300, &k1020_1200, &k1120_1200, &k1100_1200}},
                          {1201, {&k1000_1300, &k1200_1300}},
                          {1300, {&k1000_1300, &k1200_1300, &k1300_1450}},
                          {1301, {&k1300_1450}},
                          {1449, {&k1300_1450}},
                          {1450, {&k1300_1450, &k1450_1500}},
                          {1451, {&k1450_1500}},
                          {1499, {&k1450_1500}},
                          {1500, {&k1450_1500, &k1500_1750}},
                          {1501, {&k1500_1750}},
                          {1750, {&k1500_1750}},
                          {1751, {}},
                          {1770, {}},
                      });
}

// The crossers' and sweepers' waves: the same calls in each of their windows.
const std::vector<Named> kCrosserWave = {
    GATE_OP(SpawnCrosserLeft),  GATE_OP(FireCrosserLeftAimedStream1),  GATE_OP(FireCrosserLeftDropShot3),
    GATE_OP(SpawnCrosserRight), GATE_OP(FireCrosserRightAimedStream1), GATE_OP(FireCrosserRightDropShot2)};
// These are the drops each side leaves out of the base wave, the left crosser's 1 and 2 and the
// right's 1 and 3, so the base wave plus these extras give each side all three drop shots.
const std::vector<Named> kCrosserExtraDrops = {GATE_OP(FireCrosserLeftDropShot1), GATE_OP(FireCrosserLeftDropShot2),
                                               GATE_OP(FireCrosserRightDropShot1), GATE_OP(FireCrosserRightDropShot3)};
// The sweeper wave has the same shape as the crosser wave: each side spawns, fires its first aimed
// shot and one drop shot, and the case using it is gated Always.
const std::vector<Named> kSweeperWave = {GATE_OP(SpawnSweeperLeft),           GATE_OP(FireSweeperLeftAimedShot1),
                                         GATE_OP(FireSweeperLeftDropShot3),   GATE_OP(SpawnSweeperRight),
                                         GATE_OP(FireSweeperRightAimedShot1), GATE_OP(FireSweeperRightDropShot2)};
// The sweepers' extra drops complete their base wave in the same way: left 1 and 2, right 1 and 3.
const std::vector<Named> kSweeperExtraDrops = {GATE_OP(FireSweeperLeftDropShot1), GATE_OP(FireSweeperLeftDropShot2),
                                               GATE_OP(FireSweeperRightDropShot1), GATE_OP(FireSweeperRightDropShot3)};

// Timeline windows are open at both ends, unlike the attack counter's: a wave is checked half a
// unit inside an edge, such as 600.5 or 679.5, while at the integer edge itself, such as 680, its
// calls are listed under gates::Never.
TEST_F(Stage4Gates, GatedWavesAtTheirWindowsEdges) {
  // Each entry gives a label, a stage timeline value, the ops and the gate naming the play modes
  // that must call them there. The same ops can carry different gates in different windows:
  // carrier drops 2 and 3 need difficulty 2 in 240-590 but are listed as Always in 900-1200.
  gates::CheckGates(
      kStage4, From::kTimeline,
      {
          {"crossers 600-680", 600.5f, kCrosserWave, gates::Always},
          {"crossers 600-680 extra", 600.5f, kCrosserExtraDrops, gates::Extra1},
          {"crossers 600-680 extra", 679.5f, kCrosserExtraDrops, gates::Extra1},
          {"crossers, at 680", 680, kCrosserExtraDrops, gates::Never},
          {"crossers, at 680", 680, kCrosserWave, gates::Never},
          {"crossers 800-900 extra", 850, kCrosserExtraDrops, gates::Extra1},
          {"crossers 1000-1100", 1099.5f, kCrosserWave, gates::Always},
          {"crossers 1000-1100 extra", 1099.5f, kCrosserExtraDrops, gates::Extra1},
          {"sweepers 560-600", 560.5f, kSweeperWave, gates::Always},
          {"sweepers 560-600 extra", 599.5f, kSweeperExtraDrops, gates::Extra1},
          {"sweepers, at 600", 600, kSweeperExtraDrops, gates::Never},
          {"sweepers 700-800 extra", 700.5f, kSweeperExtraDrops, gates::Extra1},
          {"sweepers 1100-1200", 1150, kSweeperWave, gates::Always},
          {"sweepers 1100-1200 extra", 1199.5f, kSweeperExtraDrops, gates::Extra1},
          // Jet bombers 500-600.
          {"bombers 500-600", 500.5f, {GATE_OP(SpawnJetBomber), GATE_OP(FireJetBomberShotColumn1)}, gates::Always},
          {"bombers 500-600 difficulty 2", 599.5f, {GATE_OP(FireJetBomberDropShot1)}, gates::Difficulty2},
          {"bombers 500-600 extra",
           550,
           {GATE_OP(FireJetBomberDropShot2), GATE_OP(FireJetBomberDropShot3), GATE_OP(FireJetBomberDropShot4),
            GATE_OP(FireJetBomberDropShot5)},
           gates::Extra1},
          {"bombers, at 600", 600, {GATE_OP(FireJetBomberDropShot1), GATE_OP(FireJetBomberDropShot2)}, gates::Never},
          // Jet carriers 240-590 and 900-1200.
          {"carriers 240-590", 240.5f, {GATE_OP(SpawnJetCarrier), GATE_OP(FireJetCarrierShotColumn1)}, gates::Always},
          {"carriers 240-590 extra", 589.5f, {GATE_OP(FireJetCarrierDropShot1)}, gates::Extra1},
          {"carriers 240-590 difficulty 2",
           400,
           {GATE_OP(FireJetCarrierDropShot2), GATE_OP(FireJetCarrierDropShot3)},
           gates::Difficulty2},
          {"carriers, at 590", 590, {GATE_OP(FireJetCarrierDropShot1), GATE_OP(FireJetCarrierDropShot2)}, gates::Never},
          {"carriers 900-1200 extra", 900.5f, {GATE_OP(FireJetCarrierDropShot1)}, gates::Extra1},
          {"carriers 900-1200",
           1199.5f,
           {GATE_OP(FireJetCarrierDropShot2), GATE_OP(FireJetCarrierDropShot3)},
           gates::Always},
          // Cruiser B 640-900.
          {"cruiser B 640-900", 640.5f, {GATE_OP(SpawnCruiserB), GATE_OP(ScheduleCruiserBAimedFan1)}, gates::Always},
          {"cruiser B 640-900 extra", 899.5f, {GATE_OP(ScheduleCruiserBAimedRing1)}, gates::Extra1},
          {"cruiser B, at 900", 900, {GATE_OP(ScheduleCruiserBAimedRing1)}, gates::Never},
          // Two lock-squadron windows meet at 1260, which lies in neither.
          {"lock squadrons, at 1260",
           1260,
           {GATE_OP(ScheduleLockSquadronTopLeft), GATE_OP(ScheduleLockSquadronBottomRight)},
           gates::Never},
          {"lock squadrons 1150-1260",
           1259.5f,
           {GATE_OP(ScheduleLockSquadronTopLeft), GATE_OP(ScheduleLockSquadronBottomRight)},
           gates::Always},
          {"lock squadrons 1260-1300",
           1260.5f,
           {GATE_OP(ScheduleLockSquadronTopRight), GATE_OP(ScheduleLockSquadronBottomLeft)},
           gates::Always},
      });
}

// The shot lists' Move and Draw calls and the missile salvos are checked from three sources, with
// one CheckGates call each: boss shots, enemy shots and the homing step.
TEST_F(Stage4Gates, GatedMovesOfTheShotListsAndTheSalvos) {
  // Here the timeline value is 0, and a fifth field, 1, follows the gate. That count appears
  // beside Extra1 for the Move calls labelled moved again, and beside Never for those moved once
  // and for the Draw calls, so only the Extra1 lists differ between modes.
  gates::CheckGates(
      kStage4, From::kBossShots,
      {
          {"boss patterns moved again",
           0,
           {GATE_OP(MoveBoss4ArcVolley1), GATE_OP(MoveBoss4ArcVolley6), GATE_OP(MoveBoss4ArcVolley7),
            GATE_OP(MoveBoss4ArcVolley4), GATE_OP(MoveBoss4ArcVolley5), GATE_OP(MoveBoss4AimedFan3),
            GATE_OP(MoveBoss4AimedFan4), GATE_OP(MoveBoss4SmallSpread1), GATE_OP(MoveBoss4SmallSpread2),
            GATE_OP(MoveBoss4SmallSpread3), GATE_OP(MoveBoss4SmallSpread4), GATE_OP(MoveBoss4SmallSpread5),
            GATE_OP(MoveBoss4SmallSpread6), GATE_OP(MoveBoss4SmallSpread7), GATE_OP(MoveBoss4SmallSpread8),
            GATE_OP(MoveBoss4SmallSpread9)},
           gates::Extra1,
           1},
          {"boss patterns moved once",
           0,
           {GATE_OP(MoveBoss4ArcVolley2), GATE_OP(MoveBoss4ArcVolley3), GATE_OP(MoveBoss4AimedFan1),
            GATE_OP(MoveBoss4AimedFan2)},
           gates::Never,
           1},
          {"boss patterns drawn once",
           0,
           {GATE_OP(DrawBoss4ArcVolley1), GATE_OP(DrawBoss4AimedFan3), GATE_OP(DrawBoss4SmallSpread9)},
           gates::Never,
           1},
      });
  // Cruiser B's ring and fan are split by the extra-attacks mode: the ring's Move and Draw are
  // gated Extra1 and the fan's are gated ExtraNot1, matching the timeline check that schedules the
  // ring only under Extra1.
  gates::CheckGates(kStage4, From::kEnemyShots,
                    {
                        {"cruiser B's ring with extra attacks",
                         0,
                         {GATE_OP(MoveCruiserBAimedRing1), GATE_OP(DrawCruiserBAimedRing1)},
                         gates::Extra1},
                        {"cruiser B's fan otherwise",
                         0,
                         {GATE_OP(MoveCruiserBAimedFan1), GATE_OP(DrawCruiserBAimedFan1)},
                         gates::ExtraNot1},
                    });
  // The four missile salvos, aimed at the crossers and the sweepers on both sides, are gated to
  // play level 3 alone; stage 5 lists a salvo call under Never instead.
  gates::CheckGates(kStage4, From::kHoming,
                    {
                        {"missile salvos",
                         0,
                         {GATE_OP(FireMissileSalvoAtCrosserLeft), GATE_OP(FireMissileSalvoAtCrosserRight),
                          GATE_OP(FireMissileSalvoAtSweeperLeft), GATE_OP(FireMissileSalvoAtSweeperRight)},
                         gates::Level3},
                    });
}

}  // namespace
