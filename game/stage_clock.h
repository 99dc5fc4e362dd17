// The running stage's timeline, in units; each stage advances it at its own rate.
#pragma once

extern float StageTimeline;
// Frames of the stage's music; a stage starts its music when it becomes 1.
extern int StageMusicCounter;
