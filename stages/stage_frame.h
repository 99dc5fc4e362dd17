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
