// Spare stage B's play-mode gates and attack windows, in every play mode:
// the boss's windows at their edges and where they meet, the crossers',
// sweepers' and cruisers' gated calls, and the gated shot lists.
#include <vector>

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/squadrons.h"
#include "enemies/kinds/sweeper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/spare/alt_boss4_beams.h"
#include "stages/spare/alt_boss4_drops.h"
#include "stages/spare/alt_boss4_ring.h"
#include "stages/spare/spare_b_scene.h"
#include "tests/stage_gates.h"

namespace {

using gates::From;
using gates::Named;
using gates::Row;

// Adds nothing to gates::GateTest and gives stage B's tests their own fixture name.
class SpareBGates : public gates::GateTest {};

// Each aimed-beam pair is fired together. Pair 1-2 opens every beam burst, at 30-100, 200-300,
// 360-500 and 900-1300, and from 200 on pairs 3-4 and 5-6 follow 10 and 20 counts later.
const std::vector<Named> kBeams12 = {GATE_OP(FireAltBoss4AimedBeam1), GATE_OP(FireAltBoss4AimedBeam2)};
const std::vector<Named> kBeams34 = {GATE_OP(FireAltBoss4AimedBeam3), GATE_OP(FireAltBoss4AimedBeam4)};
const std::vector<Named> kBeams56 = {GATE_OP(FireAltBoss4AimedBeam5), GATE_OP(FireAltBoss4AimedBeam6)};
// Inner and outer twin drops go together in the 0-170, 600-950 and 1450-1550 rows.
const std::vector<Named> kTwinDrops = {GATE_OP(ScheduleAltBoss4TwinDropInner), GATE_OP(ScheduleAltBoss4TwinDropOuter)};
const std::vector<Named> kArcVolley1 = {GATE_OP(ScheduleAltBoss4ArcVolley1)};
// Volleys 2-3 and 4-5 each come back in a second, longer window: 2-3 at 800-950 and 1100-1500, and
// 4-5 at 650-900 and 950-1500.
const std::vector<Named> kArcVolleys23 = {GATE_OP(ScheduleAltBoss4ArcVolley2), GATE_OP(ScheduleAltBoss4ArcVolley3)};
const std::vector<Named> kArcVolleys45 = {GATE_OP(ScheduleAltBoss4ArcVolley4), GATE_OP(ScheduleAltBoss4ArcVolley5)};
// The ring appears at 450-600 and 1150-1600.
const std::vector<Named> kRing = {GATE_OP(ScheduleAltBoss4AimedRing)};

// The attack table's rows in table order, named by their counter windows.
const Row k30_100 = {"30-100", kBeams12};
// Rows keep table order rather than window order, so 0-170 follows 100-150 and 400-600 follows
// 450-600.
const Row k100_150 = {"100-150", kArcVolley1};
const Row k0_170 = {"0-170", kTwinDrops};
const Row k200_300 = {"200-300", kBeams12};
const Row k220_320 = {"220-320", kBeams34};
const Row k240_340 = {"240-340", kBeams56};
const Row k360_500 = {"360-500", kBeams12};
const Row k370_510 = {"370-510", kBeams34};
const Row k380_520 = {"380-520", kBeams56};
const Row k450_600 = {"450-600", kRing};
// The wide left and right arc volleys appear only in this row.
const Row k400_600 = {"400-600",
                      {GATE_OP(ScheduleAltBoss4WideArcVolleyLeft), GATE_OP(ScheduleAltBoss4WideArcVolleyRight)}};
const Row k600_950 = {"600-950", kTwinDrops};
const Row k650_900 = {"650-900", kArcVolleys45};
const Row k700_900 = {"700-900", kArcVolley1};
const Row k800_950 = {"800-950", kArcVolleys23};
const Row k900_1300 = {"900-1300", kBeams12};
const Row k910_1310 = {"910-1310", kBeams34};
const Row k920_1320 = {"920-1320", kBeams56};
const Row k950_1500 = {"950-1500", kArcVolleys45};
const Row k1100_1500 = {"1100-1500", kArcVolleys23};
const Row k1450_1550 = {"1450-1550", kTwinDrops};
// Last in the table even though its window starts before that of 1450-1550.
const Row k1150_1600 = {"1150-1600", kRing};

// Windows include both ends. At 100 both 30-100 and 100-150 are active, and 171-199, 341-359 and
// 1601 on are gaps. Six rows overlap at 950 and again from 1150 to 1300, and 951 drops 600-950 and
// 800-950 together. Each list keeps table order, as at 450, where 450-600 comes before 400-600.
TEST_F(SpareBGates, AttackWindowsAtTheirEdgesInEveryMode) {
  gates::CheckWindows(kSpareStageB, From::kAttacks,
                      {
                          {1, {&k0_170}},
                          {29, {&k0_170}},
                          {30, {&k30_100, &k0_170}},
                          {99, {&k30_100, &k0_170}},
                          {100, {&k30_100, &k100_150, &k0_170}},
                          {101, {&k100_150, &k0_170}},
                          {150, {&k100_150, &k0_170}},
                          {151, {&k0_170}},
                          {170, {&k0_170}},
                          {171, {}},
                          {199, {}},
                          {200, {&k200_300}},
                          {219, {&k200_300}},
                          {220, {&k200_300, &k220_320}},
                          {239, {&k200_300, &k220_320}},
                          {240, {&k200_300, &k220_320, &k240_340}},
                          {300, {&k200_300, &k220_320, &k240_340}},
                          {301, {&k220_320, &k240_340}},
                          {320, {&k220_320, &k240_340}},
                          {321, {&k240_340}},
                          {340, {&k240_340}},
                          {341, {}},
                          {359, {}},
                          {360, {&k360_500}},
                          {369, {&k360_500}},
                          {370, {&k360_500, &k370_510}},
                          {379, {&k360_500, &k370_510}},
                          {380, {&k360_500, &k370_510, &k380_520}},
                          {399, {&k360_500, &k370_510, &k380_520}},
                          {400, {&k360_500, &k370_510, &k380_520, &k400_600}},
                          {449, {&k360_500, &k370_510, &k380_520, &k400_600}},
                          {450, {&k360_500, &k370_510, &k380_520, &k450_600, &k400_600}},
                          {500, {&k360_500, &k370_510, &k380_520, &k450_600, &k400_600}},
                          {501, {&k370_510, &k380_520, &k450_600, &k400_600}},
                          {510, {&k370_510, &k380_520, &k450_600, &k400_600}},
                          {511, {&k380_520, &k450_600, &k400_600}},
                          {520, {&k380_520, &k450_600, &k400_600}},
                          {521, {&k450_600, &k400_600}},
                          {600, {&k450_600, &k400_600, &k600_950}},
                          {601, {&k600_950}},
                          {649, {&k600_950}},
                          {650, {&k600_950, &k650_900}},
                          {699, {&k600_950, &k650_900}},
                          {700, {&k600_950, &k650_900, &k700_900}},
                          {799, {&k600_950, &k650_900, &k700_900}},
                          {800, {&k600_950, &k650_900, &k700_900, &k800_950}},
                          {900, {&k600_950, &k650_900, &k700_900, &k800_950, &k900_1300}},
                          {901, {&k600_950, &k800_950, &k900_1300}},
                          {909, {&k600_950, &k800_950, &k900_1300}},
                          {910, {&k600_950, &k800_950, &k900_1300, &k910_1310}},
                          {919, {&k600_950, &k800_950, &k900_1300, &k910_1310}},
                          {920, {&k600_950, &k800_950, &k900_1300, &k910_1310, &k920_1320}},
                          {950, {&k600_950, &k800_950, &k900_1300, &k910_1310, &k920_1320, &k950_1500}},
                          {951, {&k900_1300, &k910_1310, &k920_1320, &k950_1500}},
                          {1099, {&k900_1300, &k910_1310, &k920_1320, &k950_1500}},
                          {1100, {&k900_1300, &k910_1310, &k920_1320, &k950_1500, &k1100_1500}},
                          {1149, {&k900_1300, &k910_1310, &k920_1320, &k950_1500, &k1100_1500}},
                          {1150, {&k900_1300, &k910_1310, &k920_1320, &k950_1500, &k1100_1500, &k1150_1600}},
                          {1300, {&k900_1300, &k910_1310, &k920_1320, &k950_1500, &k1100_1500, &k1150_1600}},
                          {1301, {&k910_1310, &k920_1320, &k950_1500, &k1100_1500, &k1150_1600}},
                          {1310, {&k910_1310, &k920_1320, &k950_1500, &k1100_1500, &k1150_1600}},
                          {1311, {&k920_1320, &k950_1500, &k1100_1500, &k1150_1600}},
                          {1320, {&k920_1320, &k950_1500, &k1100_1500, &k1150_1600}},
                          {1321, {&k950_1500, &k1100_1500, &k1150_1600}},
                          {1449, {&k950_1500, &k1100_1500, &k1150_1600}},
                          {1450, {&k950_1500, &k1100_1500, &k1450_1550, &k1150_1600}},
                          {1500, {&k950_1500, &k1100_1500, &k1450_1550, &k1150_1600}},
                          {1501, {&k1450_1550, &k1150_1600}},
                          {1550, {&k1450_1550, &k1150_1600}},
                          {1551, {&k1150_1600}},
                          {1600, {&k1150_1600}},
                          {1601, {}},
                          {1610, {}},
                      });
}

// Crosser calls are split: the spawns with left shot 3 and right shot 2 run in every mode, while
// left shots 1 and 2 and right shots 1 and 3 carry gates::Extra1.
const std::vector<Named> kCrosserExtraDrops = {GATE_OP(FireCrosserLeftDropShot1), GATE_OP(FireCrosserLeftDropShot2),
                                               GATE_OP(FireCrosserRightDropShot1), GATE_OP(FireCrosserRightDropShot3)};
const std::vector<Named> kCrosserDrops = {GATE_OP(SpawnCrosserLeft), GATE_OP(FireCrosserLeftDropShot3),
                                          GATE_OP(SpawnCrosserRight), GATE_OP(FireCrosserRightDropShot2)};
// The aimed streams are expected never at 640, mid 600-680, and always at 800.5, inside 800-900.
const std::vector<Named> kCrosserStreams = {GATE_OP(FireCrosserLeftAimedStream1),
                                            GATE_OP(FireCrosserRightAimedStream1)};
// Sweepers follow the crossers' split: left shots 1 and 2 and right shots 1 and 3 only with extra
// attacks, while left shot 3 and right shot 2 come with the spawns.
const std::vector<Named> kSweeperExtraDrops = {GATE_OP(FireSweeperLeftDropShot1), GATE_OP(FireSweeperLeftDropShot2),
                                               GATE_OP(FireSweeperRightDropShot1), GATE_OP(FireSweeperRightDropShot3)};

// Probes sit 0.5 inside an edge or mid-window. Whole values at an edge expect gates::Never, so
// windows exclude both ends, including 900, where 800-900 and 900-980 meet. Both cruisers spawn in
// every mode, but most of their schedules carry gates::Extra1.
TEST_F(SpareBGates, GatedWavesAtTheirWindowsEdges) {
  gates::CheckGates(
      kSpareStageB, From::kTimeline,
      {
          // The first window table: windows listed twice run twice.
          {"200-250 twice", 225, {GATE_OP(ScheduleDipSquadronRight)}, gates::Always, 0, 2},
          {"200-250 once", 225, {GATE_OP(ScheduleDipSquadronLeft)}, gates::Always},
          {"800-900", 850, {GATE_OP(MoveSlowDropper)}, gates::Always, 1, 2},
          {"800-900 and 900-980 meet at 900", 900, {GATE_OP(MoveSlowDropper)}, gates::Never, 1},
          {"900-980", 979.5f, {GATE_OP(MoveSlowDropper)}, gates::Always, 1, 2},
          // Crossers: 600-680 without streams, 800-900 and 1000-1100 with.
          {"crossers 600-680", 600.5f, kCrosserDrops, gates::Always},
          {"crossers 600-680", 640, kCrosserStreams, gates::Never},
          {"crossers 600-680 extra", 679.5f, kCrosserExtraDrops, gates::Extra1},
          {"crossers, at 680", 680, kCrosserExtraDrops, gates::Never},
          {"crossers 800-900", 800.5f, kCrosserStreams, gates::Always},
          {"crossers 800-900 extra", 899.5f, kCrosserExtraDrops, gates::Extra1},
          {"crossers 1000-1100", 1050, kCrosserDrops, gates::Always},
          {"crossers 1000-1100 extra", 1000.5f, kCrosserExtraDrops, gates::Extra1},
          // Sweepers: 560-600, 800-900 and 1000-1200.
          {"sweepers 560-600",
           560.5f,
           {GATE_OP(SpawnSweeperLeft), GATE_OP(FireSweeperLeftAimedShot1), GATE_OP(FireSweeperLeftDropShot3),
            GATE_OP(SpawnSweeperRight), GATE_OP(FireSweeperRightAimedShot1), GATE_OP(FireSweeperRightDropShot2)},
           gates::Always},
          {"sweepers 560-600 extra", 599.5f, kSweeperExtraDrops, gates::Extra1},
          {"sweepers 800-900 extra", 850, kSweeperExtraDrops, gates::Extra1},
          {"sweepers 1000-1200 extra", 1199.5f, kSweeperExtraDrops, gates::Extra1},
          {"sweepers, at 1200", 1200, kSweeperExtraDrops, gates::Never},
          // Cruisers B 520-950 and A 600-980.
          {"cruiser B 520-950", 520.5f, {GATE_OP(SpawnCruiserB)}, gates::Always},
          {"cruiser B 520-950 extra",
           520.5f,
           {GATE_OP(ScheduleCruiserBAimedFan1), GATE_OP(ScheduleCruiserBSplitDrop1),
            GATE_OP(ScheduleCruiserBAimedRing1)},
           gates::Extra1},
          {"cruiser B 520-950 difficulty 2 or extra",
           949.5f,
           {GATE_OP(ScheduleCruiserBTwinDrop1)},
           gates::Difficulty2OrExtra1},
          {"cruiser B, at 950", 950, {GATE_OP(SpawnCruiserB), GATE_OP(ScheduleCruiserBTwinDrop1)}, gates::Never},
          {"cruiser A 600-980",
           600.5f,
           {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan1), GATE_OP(ScheduleCruiserAAimedFan2),
            GATE_OP(ScheduleCruiserAAimedFan3), GATE_OP(ScheduleCruiserATwinDrop1)},
           gates::Always},
          {"cruiser A 600-980 extra",
           979.5f,
           {GATE_OP(ScheduleCruiserAAimedFan4), GATE_OP(ScheduleCruiserASplitDrop1), GATE_OP(ScheduleCruiserAAimedFan5),
            GATE_OP(ScheduleCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A, at 600", 600, {GATE_OP(SpawnCruiserA), GATE_OP(ScheduleCruiserAAimedFan4)}, gates::Never},
      });
}

// Shot-list rows use 0 because shot lists have no window. The lane divers' and tracker A's
// aimed-shot moves carry gates::DifficultyNot1, while tracker B's move carries gates::Never. The
// two cruiser A rows use the complementary gates Extra1 and ExtraNot1.
TEST_F(SpareBGates, GatedMovesOfTheShotList) {
  gates::CheckGates(
      kSpareStageB, From::kEnemyShots,
      {
          // Fan 4 is moved and drawn once either way: before the lane divers'
          // second moves with extra attacks, in the last block without.
          {"cruiser A fan 4", 0, {GATE_OP(MoveCruiserAAimedFan4), GATE_OP(DrawCruiserAAimedFan4)}, gates::Never, 1},
          {"hover ships' quad drops moved again",
           0,
           {GATE_OP(MoveHoverShipLeftQuadDrop1), GATE_OP(MoveHoverShipRightQuadDrop1)},
           gates::Extra1,
           2},
          {"hover ships' quad drops drawn twice",
           0,
           {GATE_OP(DrawHoverShipLeftQuadDrop1), GATE_OP(DrawHoverShipRightQuadDrop1)},
           gates::Never,
           2},
          {"difficulty not 1",
           0,
           {GATE_OP(MoveLaneDiverLeftAimedShot1), GATE_OP(MoveLaneDiverRightAimedShot1),
            GATE_OP(MoveTrackerAAimedShot1)},
           gates::DifficultyNot1,
           1},
          {"tracker B's shots moved once", 0, {GATE_OP(MoveTrackerBAimedShot1)}, gates::Never, 1},
          {"cruiser A fans 5 and 6 with extra attacks",
           0,
           {GATE_OP(MoveCruiserAAimedFan5), GATE_OP(DrawCruiserAAimedFan5), GATE_OP(MoveCruiserAAimedFan6),
            GATE_OP(DrawCruiserAAimedFan6)},
           gates::Extra1},
          {"cruiser A's drops otherwise",
           0,
           {GATE_OP(MoveCruiserATwinDrop1), GATE_OP(DrawCruiserATwinDrop1), GATE_OP(MoveCruiserASplitDrop1),
            GATE_OP(DrawCruiserASplitDrop1)},
           gates::ExtraNot1},
      });
  // As on stage A, the homing list never fires the missile salvo here.
  gates::CheckGates(kSpareStageB, From::kHoming,
                    {
                        {"no missile salvos", 0, {GATE_OP(FireMissileSalvoAtCrosserLeft)}, gates::Never},
                    });
}

}  // namespace
