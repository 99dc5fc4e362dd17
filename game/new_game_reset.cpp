/*
 * Resets a whole game: it restacks the backdrop strips, clears the level, score, shot power and
 * lock-on gate, refills bombs and lives, and moves the ship to its start.
 */
#include "game/new_game_reset.h"

#include "engine/layout.h"
#include "game/backdrop.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "player/lock_on_state.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"

void ResetNewGame() {
  StackBackdropStrips();
  LockOnEnabled = 0;
  PlayLevel = 0;
  Score = 0;
  BombStock = 5;
  Lives = 999;
  PlayerX = FieldLeft + 190;
  PlayerY = 520;
  // The power-up and every launch record go to x -500, y 2550, the same parked position the stage
  // reset uses.
  PowerUp = {-500, 2550, 0, 0, 0};
  ShotPower = 0;
  PowerUpCount = 0;
  for (ShipLaunchRecord& launch : ShipLaunchState) launch = {-500, 2550, 0, 0};
}
