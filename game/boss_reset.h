// Parks the intro flybys, and of every boss (the spare bosses too) its stream
// counters, shot pools and defeat explosions. Runs right after
// ResetStageObjects and continues its random sequence.
#pragma once

void ResetBosses();
