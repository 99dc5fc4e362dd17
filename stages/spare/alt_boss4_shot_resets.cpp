// The spare boss AltBoss4's shot groups in the order the boss reset parks them.
#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/spare/alt_boss4_beams.h"
#include "stages/spare/alt_boss4_drops.h"
#include "stages/spare/alt_boss4_ring.h"
#include "stages/spare/alt_boss4_spreads.h"

namespace {

// Twenty-five rows, group by group: six aimed beams, the inner and outer twin drops, five arc
// volleys, the left and right wide arc volleys, the aimed ring and the nine small spreads of
// alt_boss4_spreads.h.
const ShotPoolRow kResets[] = {
    ResetRow(kAltBoss4AimedBeam1),
    ResetRow(kAltBoss4AimedBeam2),
    ResetRow(kAltBoss4AimedBeam3),
    ResetRow(kAltBoss4AimedBeam4),
    ResetRow(kAltBoss4AimedBeam5),
    ResetRow(kAltBoss4AimedBeam6),
    ResetRow(kAltBoss4TwinDropInner),
    ResetRow(kAltBoss4TwinDropOuter),
    ResetRow(kAltBoss4ArcVolley1),
    ResetRow(kAltBoss4ArcVolley2),
    ResetRow(kAltBoss4ArcVolley3),
    ResetRow(kAltBoss4ArcVolley4),
    ResetRow(kAltBoss4ArcVolley5),
    ResetRow(kAltBoss4WideArcVolleyLeft),
    ResetRow(kAltBoss4WideArcVolleyRight),
    ResetRow(kAltBoss4AimedRing),
    ResetRow(kAltBoss4SmallSpread1),
    ResetRow(kAltBoss4SmallSpread2),
    ResetRow(kAltBoss4SmallSpread3),
    ResetRow(kAltBoss4SmallSpread4),
    ResetRow(kAltBoss4SmallSpread5),
    ResetRow(kAltBoss4SmallSpread6),
    ResetRow(kAltBoss4SmallSpread7),
    ResetRow(kAltBoss4SmallSpread8),
    ResetRow(kAltBoss4SmallSpread9),
};

}  // namespace

// Only this list leaves the file; kResets sits in the anonymous namespace, so other files reach
// the rows through kAltBoss4Shots alone.
const ShotPoolList kAltBoss4Shots = ShotsOf(kResets);
