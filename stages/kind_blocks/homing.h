// Call blocks of the homing weapons that several stage scripts run alike, named once.
#pragma once

#include "player/enemy_lasers.h"
#include "player/missiles.h"
#include "stages/stage_row.h"

// The missiles at the crossers and sweepers.
inline constexpr StageCall kHomingAtCrossersAndSweepers[] = {
    {MoveMissilesAtCrosserLeft, PlayCondition::kAlways},
    {MoveMissilesAtCrosserRight, PlayCondition::kAlways},
    {MoveMissilesAtSweeperLeft, PlayCondition::kAlways},
    {MoveMissilesAtSweeperRight, PlayCondition::kAlways},
};
// The homing lasers at the four lock squadrons.
inline constexpr StageCall kHomingAtLockSquadrons[] = {
    {MoveHomingLaserAtLockSquadronTopLeft, PlayCondition::kAlways},
    {MoveHomingLaserAtLockSquadronTopRight, PlayCondition::kAlways},
    {MoveHomingLaserAtLockSquadronBottomLeft, PlayCondition::kAlways},
    {MoveHomingLaserAtLockSquadronBottomRight, PlayCondition::kAlways},
};
// The homing lasers at the corner divers.
inline constexpr StageCall kHomingAtCornerDivers[] = {
    {MoveHomingLaserAtCornerDiverLeft, PlayCondition::kAlways},
    {MoveHomingLaserAtCornerDiverRight, PlayCondition::kAlways},
};
// The level-3 missile salvos at the crossers and sweepers.
inline constexpr StageCall kMissileSalvos[] = {
    {FireMissileSalvoAtCrosserLeft, PlayCondition::kPlayLevel3},
    {FireMissileSalvoAtCrosserRight, PlayCondition::kPlayLevel3},
    {FireMissileSalvoAtSweeperLeft, PlayCondition::kPlayLevel3},
    {FireMissileSalvoAtSweeperRight, PlayCondition::kPlayLevel3},
};
