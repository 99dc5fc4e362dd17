// Steps every stage frame shares: the first frame, the music, the windows of
// the stage clock and the presentation.
#pragma once

struct StageWindow {
  float from, to;
};

// Closed window: from <= t <= to.
inline bool InClosedWindow(float t, const StageWindow& w) { return t >= w.from && t <= w.to; }
// Open window: from < t < to.
inline bool InOpenWindow(float t, const StageWindow& w) { return t > w.from && t < w.to; }

// First frame of a stage: no pause, no prompt, no time limit.
void StartStageFrame();
// Counts the stage's music frames; starts `midiFile` looping on the first one.
void AdvanceStageMusic(const char* midiFile);
// Score panel, continue prompt, vertical-blank wait and present.
void EndStageFrame();

// After the frame is shown: the homing weapons at the enemy kinds, in their
// fixed order (each stage then moves its own boss's lasers).
void MoveEnemyHomingWeapons();
// The lock-on block, run only while lock-on is enabled: repeat shots, arming
// at the lockable kinds, the boss lock points and every boss's lasers.
void RunLockOnBlock();
// The bomb's step after the frame: its schedule while it runs, its projectiles.
void RunBombStep();
