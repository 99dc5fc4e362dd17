// The stage-4 boss's arm strikes, one row each, and their named operations.
// They have no Move: Fire tests the ship, Draw runs the strike.
#pragma once

#include "enemies/bosses/boss4_state.h"
#include "enemies/shots/arm_strikes.h"
#include "game/asset_handles.h"

namespace boss4 {

// Three cells 90 wide and 400 high side by side; the box covers only the
// strip's upper part.
inline constexpr ShotPicture kArmStrip = {&ImgValarm51, 0, 0, 90, 400, 3};
inline constexpr PlayerBox kArmBox = {-60, 30, -220, 30};

}  // namespace boss4

inline constexpr ArmStrikeGroup kBoss4ArmStrikeLeft = {
    &Boss4ArmStrikeLeftState, BossOf(Boss4State), 36, 205, boss4::kArmStrip, boss4::kArmBox, kFrameRandom10};
inline constexpr ArmStrikeGroup kBoss4ArmStrikeRight = {
    &Boss4ArmStrikeRightState, BossOf(Boss4State), 254, 205, boss4::kArmStrip, boss4::kArmBox, kFrameRandom10};

void FireBoss4ArmStrikeLeft();
void DrawBoss4ArmStrikeLeft();
void FireBoss4ArmStrikeRight();
void DrawBoss4ArmStrikeRight();
