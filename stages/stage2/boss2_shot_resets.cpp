// The stage-2 boss's shot groups in the order the boss reset parks them.
#include "enemies/bosses/boss2_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_blocks.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"

namespace {

// The 52 rows include each of the 13 drop groups and the 9 small spreads exactly once. The order
// follows neither header order nor attack order (the mid and split drops sit between the streams
// and the rings), and moving a row changes where the reset parks that group.
const ShotPoolRow kResets[] = {
    ResetRow(kBoss2TwinDropInner),      ResetRow(kBoss2TwinDropOuter), ResetRow(kBoss2TrioDropLeft),
    ResetRow(kBoss2TrioDropRight),      ResetRow(kBoss2AimedFan1),     ResetRow(kBoss2AimedFan2),
    ResetRow(kBoss2AimedFan3),          ResetRow(kBoss2AimedFan4),     ResetRow(kBoss2AimedFan5),
    ResetRow(kBoss2AimedFan6),          ResetRow(kBoss2AimedFan7),     ResetRow(kBoss2HeavyDrop1),
    ResetRow(kBoss2HeavyDrop2),         ResetRow(kBoss2HeavyDrop3),    ResetRow(kBoss2SlantDrop1),
    ResetRow(kBoss2SlantDrop2),         ResetRow(kBoss2SlantDrop3),    ResetRow(kBoss2SlantDrop4),
    ResetRow(kBoss2SlantDrop5),         ResetRow(kBoss2SlantDrop6),    ResetRow(kBoss2AimedStream1),
    ResetRow(kBoss2AimedStream2),       ResetRow(kBoss2AimedStream3),  ResetRow(kBoss2AimedStream4),
    ResetRow(kBoss2AimedStream5),       ResetRow(kBoss2AimedStream6),  ResetRow(kBoss2AimedStream7),
    ResetRow(kBoss2AimedStream8),       ResetRow(kBoss2AimedStream9),  ResetRow(kBoss2AimedStream10),
    ResetRow(kBoss2AimedStream11),      ResetRow(kBoss2AimedStream12), ResetRow(kBoss2TwinDropMid),
    ResetRow(kBoss2SplitDrop),          ResetRow(kBoss2AimedRingLeft), ResetRow(kBoss2AimedRingRight),
    ResetRow(kBoss2ArcVolley1),         ResetRow(kBoss2ArcVolley2),    ResetRow(kBoss2ArcVolley3),
    ResetRow(kBoss2ArcVolley4),         ResetRow(kBoss2ArcVolley5),    ResetRow(kBoss2WideArcVolleyLeft),
    ResetRow(kBoss2WideArcVolleyRight), ResetRow(kBoss2SmallSpread1),  ResetRow(kBoss2SmallSpread2),
    ResetRow(kBoss2SmallSpread3),       ResetRow(kBoss2SmallSpread4),  ResetRow(kBoss2SmallSpread5),
    ResetRow(kBoss2SmallSpread6),       ResetRow(kBoss2SmallSpread7),  ResetRow(kBoss2SmallSpread8),
    ResetRow(kBoss2SmallSpread9),
};

}  // namespace

// kBoss2Shots is built from kResets alone, so a group with no row above is not in this list.
const ShotPoolList kBoss2Shots = ShotsOf(kResets);
