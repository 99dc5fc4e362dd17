// Call blocks of the homing weapons that several stage scripts run alike, named once.
#pragma once

#include "stages/kind_weapons/divers_gunships.h"
#include "stages/kind_weapons/risers_crossers_sweepers.h"
#include "stages/kind_weapons/squadrons.h"
#include "stages/script_conditions.h"
#include "stages/stage_row.h"

// The missiles at the crossers and sweepers.
inline constexpr StageCall kHomingAtCrossersAndSweepers[] = {
    {MoveMissilesAtCrosserLeft, kAlways},
    {MoveMissilesAtCrosserRight, kAlways},
    {MoveMissilesAtSweeperLeft, kAlways},
    {MoveMissilesAtSweeperRight, kAlways},
};
// The homing lasers at the four lock squadrons.
inline constexpr StageCall kHomingAtLockSquadrons[] = {
    {MoveHomingLaserAtLockSquadronTopLeft, kAlways},
    {MoveHomingLaserAtLockSquadronTopRight, kAlways},
    {MoveHomingLaserAtLockSquadronBottomLeft, kAlways},
    {MoveHomingLaserAtLockSquadronBottomRight, kAlways},
};
// The homing lasers at the corner divers.
inline constexpr StageCall kHomingAtCornerDivers[] = {
    {MoveHomingLaserAtCornerDiverLeft, kAlways},
    {MoveHomingLaserAtCornerDiverRight, kAlways},
};
// The level-3 missile salvos at the crossers and sweepers.
inline constexpr StageCall kMissileSalvos[] = {
    {FireMissileSalvoAtCrosserLeft, kLevel3},
    {FireMissileSalvoAtCrosserRight, kLevel3},
    {FireMissileSalvoAtSweeperLeft, kLevel3},
    {FireMissileSalvoAtSweeperRight, kLevel3},
};
