// The spare boss AltBoss2's shot groups in the order the boss reset parks them.
#include "enemies/bosses/alt_boss2_state.h"
#include "enemies/shots/shot_reset_rows.h"
#include "stages/boss_reset.h"
#include "stages/spare/alt_boss2_rings.h"
#include "stages/spare/alt_boss2_spreads.h"
#include "stages/spare/alt_boss2_volleys.h"

namespace {

// Twelve rows, one for each group in the boss's three shot headers: two rings, five arc volleys
// and five small spreads.
const ShotPoolRow kResets[] = {
    ResetRow(kAltBoss2AimedRingLeft),
    ResetRow(kAltBoss2AimedRingRight),
    ResetRow(kAltBoss2ArcVolley1),
    ResetRow(kAltBoss2ArcVolley2),
    ResetRow(kAltBoss2ArcVolley3),
    ResetRow(kAltBoss2ArcVolley4),
    ResetRow(kAltBoss2ArcVolley5),
    ResetRow(kAltBoss2SmallSpread2),
    ResetRow(kAltBoss2SmallSpread3A),
    ResetRow(kAltBoss2SmallSpread3B),
    ResetRow(kAltBoss2SmallSpread3C),
    ResetRow(kAltBoss2SmallSpread4),
};

}  // namespace

// This is the only name seen outside this file, because the unnamed namespace keeps kResets local.
const ShotPoolList kAltBoss2Shots = ShotsOf(kResets);
