/*
 * Each side's Fire and Draw hand its group row to the shared arm-strike routines; the two rows
 * differ only in state object and x position, 36 against 254.
 */
#include "stages/stage4/boss4_arm_strikes.h"

void FireBoss4ArmStrikeLeft() { FireArmStrike(kBoss4ArmStrikeLeft); }
void DrawBoss4ArmStrikeLeft() { DrawArmStrike(kBoss4ArmStrikeLeft); }

void FireBoss4ArmStrikeRight() { FireArmStrike(kBoss4ArmStrikeRight); }
void DrawBoss4ArmStrikeRight() { DrawArmStrike(kBoss4ArmStrikeRight); }
