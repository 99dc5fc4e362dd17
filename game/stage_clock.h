// The running stage's timeline, in units; each stage advances it at its own rate.
#pragma once

extern float StageTimeline;
