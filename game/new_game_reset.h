// Puts the state of a whole game back to its start: backdrop strips, ship
// position, score, lives, bombs, power-up and lock-on gate. The hi-score stays.
#pragma once

void ResetNewGame();
