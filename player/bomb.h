// The radial bomb: rings of large projectiles thrown out from the ship.
#pragma once

// Early in the drawing part of a stage frame.
void DrawBombs();
// After the frame was presented, only while BombActive is 1.
void ScheduleBomb();
// After the frame was presented, after ScheduleBomb and before the shots.
void MoveBombsAndCollide();
// Launches one projectile of BombShotPool from the ship unless it still flies.
void ArmBombShot(int slot);
