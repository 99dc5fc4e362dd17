// The spare boss AltBoss5's shot groups in the order the boss reset parks them.
#include "enemies/bosses/alt_boss5_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/spare/alt_boss5_spreads.h"
#include "stages/spare/alt_boss5_volleys.h"

namespace {

// Fourteen rows: the five arc volleys of alt_boss5_volleys.h, then the nine small spreads of
// alt_boss5_spreads.h. AltBoss5 has no beam, drop or ring rows.
const ShotPoolRow kResets[] = {
    ResetRow(kAltBoss5ArcVolley1),
    ResetRow(kAltBoss5ArcVolley2),
    ResetRow(kAltBoss5ArcVolley3),
    ResetRow(kAltBoss5ArcVolley4),
    ResetRow(kAltBoss5ArcVolley5),
    ResetRow(kAltBoss5SmallSpread1),
    ResetRow(kAltBoss5SmallSpread2),
    ResetRow(kAltBoss5SmallSpread3),
    ResetRow(kAltBoss5SmallSpread4),
    ResetRow(kAltBoss5SmallSpread5),
    ResetRow(kAltBoss5SmallSpread6),
    ResetRow(kAltBoss5SmallSpread7),
    ResetRow(kAltBoss5SmallSpread8),
    ResetRow(kAltBoss5SmallSpread9),
};

}  // namespace

// The rows stay in the anonymous namespace; other files see only this list.
const ShotPoolList kAltBoss5Shots = ShotsOf(kResets);
