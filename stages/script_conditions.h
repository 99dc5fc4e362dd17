// The play modes a script's call waits for, by the short names every stage
// script and named block writes. Each name means one condition. Difficulty 1
// is the title's, the easiest; 2 is the hardest.
#pragma once

#include "game/play_mode.h"

inline constexpr PlayCondition kAlways = PlayCondition::kAlways;
inline constexpr PlayCondition kExtra = PlayCondition::kExtraAttacks1;
inline constexpr PlayCondition kNoExtra = PlayCondition::kExtraAttacksNot1;
inline constexpr PlayCondition kAnyExtra = PlayCondition::kExtraAttacksNot0;
inline constexpr PlayCondition kEasy = PlayCondition::kDifficulty1;
inline constexpr PlayCondition kNotEasy = PlayCondition::kDifficultyNot1;
inline constexpr PlayCondition kHard = PlayCondition::kDifficulty2;
inline constexpr PlayCondition kHardOrExtra = PlayCondition::kDifficulty2OrExtra;
inline constexpr PlayCondition kLevel1 = PlayCondition::kPlayLevel1;
inline constexpr PlayCondition kLevel3 = PlayCondition::kPlayLevel3;
inline constexpr PlayCondition kLevel2Or3 = PlayCondition::kPlayLevel2Or3;
