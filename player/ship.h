// The player's ship: keys and mouse, the move with banking and clamping, the
// drawing, the invulnerability and the start of the death sequence.
#pragma once

extern int ShipBankFrame;       // cell 0..6 of the ship picture; 3 is level
extern int ShipBankStep;        // -1, 0 or +1, added to the cell on every move
extern int InvulnerableFrames;  // frames of invulnerability so far

constexpr int kInvulnerableFrames = 249;
constexpr int kShipLevelCell = 3;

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
