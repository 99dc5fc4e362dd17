// Brings everything that lives for one stage back to its idle state: reseeds
// the random generator, resets the per-stage globals, parks every weapon and
// enemy shot pool and scatters the star field. Always followed by ResetBosses.
// Score, lives, bombs and the ship's position carry over.
#pragma once

void ResetStageObjects();
