// The play mode chosen when a game starts.
#pragma once

extern int PlayLevel;     // 1 from the title; the level select may set 3
extern int Difficulty;    // 1 or 2 let AddScore count points
extern int ExtraAttacks;  // 0 or 1 let AddScore count points

// The play mode a call waits for: a stage script's call, a path leg's fire.
enum class PlayCondition {
  kAlways,
  kExtraAttacks1,       // ExtraAttacks is 1
  kExtraAttacksNot0,    // ExtraAttacks is not 0
  kExtraAttacksNot1,    // unless ExtraAttacks is 1
  kDifficulty1,         // Difficulty is 1
  kDifficulty2,         // Difficulty is 2
  kDifficultyNot1,      // Difficulty is not 1
  kDifficulty2OrExtra,  // Difficulty is 2 or ExtraAttacks is 1
  kPlayLevel1,          // PlayLevel is 1
  kPlayLevel3,          // PlayLevel is 3
  kPlayLevel2Or3,       // PlayLevel is 2 or 3
};

// Whether the play mode is `when`.
bool PlayConditionHolds(PlayCondition when);
