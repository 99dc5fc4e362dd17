// The player's ship: keys and mouse, the move with banking and clamping, the
// drawing, the invulnerability and the start of the death sequence.
#pragma once

#include "player/ship_state.h"

// The key-state words the ship reads, in the four states of the key poll.
struct PlayerKeyStates {
  int left, right, up, down;
  int c, v, b;
  int shift, ctrl;
};
extern PlayerKeyStates PlayerKeys;

// Called by MovePlayerShip.
void ReadPlayerKeys();
// Once per frame after the frame was presented.
void MovePlayerShip();
// Once per frame while the frame is drawn.
void UpdatePlayerShip();

// The launch animation; no scene calls it.
extern int ImgShipLaunch1, ImgShipLaunch2;
void ShowShipLaunch();
