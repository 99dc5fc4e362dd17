/*
 * Holds the chosen play mode and answers whether a PlayCondition matches it. Each condition
 * compares PlayLevel, Difficulty or ExtraAttacks with fixed values and reads nothing else.
 */
#include "game/play_mode.h"

#include "engine/state.h"

GAME_STATE int PlayLevel = 0;
GAME_STATE int Difficulty = 0;
GAME_STATE int ExtraAttacks = 0;

bool PlayConditionHolds(PlayCondition when) {
  switch (when) {
    case PlayCondition::kAlways:
      return true;
    case PlayCondition::kExtraAttacks1:
      return ExtraAttacks == 1;
    case PlayCondition::kExtraAttacksNot0:
      return ExtraAttacks != 0;
    case PlayCondition::kExtraAttacksNot1:
      return ExtraAttacks != 1;
    case PlayCondition::kDifficulty1:
      return Difficulty == 1;
    case PlayCondition::kDifficulty2:
      return Difficulty == 2;
    case PlayCondition::kDifficultyNot1:
      return Difficulty != 1;
    case PlayCondition::kDifficulty2OrExtra:
      return Difficulty == 2 || ExtraAttacks == 1;
    case PlayCondition::kPlayLevel1:
      return PlayLevel == 1;
    case PlayCondition::kPlayLevel3:
      return PlayLevel == 3;
    case PlayCondition::kPlayLevel2Or3:
      return PlayLevel == 2 || PlayLevel == 3;
  }
  // Reached only for a value outside the enumerators, such as one cast from an int; such a value
  // matches no mode.
  return false;
}
