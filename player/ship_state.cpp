/*
 * Defines the ship's position, velocity, life flags and launch records, all zeroed.
 */
#include "player/ship_state.h"

#include "engine/state.h"

GAME_STATE float PlayerX = 0, PlayerY = 0;
GAME_STATE float PlayerVX = 0, PlayerVY = 0;
GAME_STATE int PlayerAlive = 0;
GAME_STATE int PlayerInvulnerable = 0;
GAME_STATE ShipLaunchRecord ShipLaunchState[kShipLaunchCount] = {};
