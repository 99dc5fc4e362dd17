// The one stage-frame runner, and the steps the ending shares with it.
#pragma once

#include "stages/stage_row.h"

// One whole frame of the stage `stage`, in the fixed order of the stage
// frame: first frame, pause and continue, music, clock, backdrop, bombs, boss
// phase, player shots, enemies and waves, power-up, ship, boss and enemy
// shots, panel and prompt, presentation; then the ship's move, the bomb, the
// special weapon, the player's shots, the homing weapons and the lock-on block.
void RunStageFrame(const StageRow& stage);

// First frame of a stage: no pause, no prompt, no time limit.
void StartStageFrame();
// Counts the stage's music frames; starts `midiFile` looping on the first one.
void AdvanceStageMusic(const char* midiFile);
