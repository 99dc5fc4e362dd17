// The hit operations of the enemy kinds: each marks one slot of its pool as
// dying and does nothing else; the kind's draw plays the explosion and frees
// the slot. A slot index outside the pool is ignored.
#pragma once

#include "enemies/enemy_record.h"

template <int N>
inline void HitEnemySlot(EnemyRecord (&pool)[N], int slot) {
  if (slot >= 0 && slot < N) pool[slot].dying = 1;
}

void HitJetDropper(int slot);
void HitRiserSmall(int slot);
void HitRiserLarge(int slot);
void HitLaneDiverLeft(int slot);
void HitLaneDiverRight(int slot);
void HitTrackerA(int slot);
void HitTrackerB(int slot);
void HitSlowDropper(int slot);
void HitJetCarrier(int slot);
void HitCrosserLeft(int slot);
void HitCrosserRight(int slot);
void HitJetBomber(int slot);
void HitSweeperLeft(int slot);
void HitSweeperRight(int slot);
void HitGunshipLeft(int slot);
void HitGunshipRight(int slot);
void HitCornerDiverLeft(int slot);
void HitSideDiverLeft(int slot);
void HitDiagonalSquadronLeft(int slot);
void HitCornerDiverRight(int slot);
void HitSideDiverRight(int slot);
void HitDiagonalSquadronRight(int slot);
void HitSquadronTopLeft(int slot);
void HitSquadronTopRight(int slot);
void HitSquadronBottomLeft(int slot);
void HitSquadronBottomRight(int slot);
void HitDipSquadronLeft(int slot);
void HitDipSquadronRight(int slot);
void HitClimbSquadronLeft(int slot);
void HitClimbSquadronRight(int slot);
void HitLockSquadronTopLeft(int slot);
void HitLockSquadronTopRight(int slot);
void HitLockSquadronBottomLeft(int slot);
void HitLockSquadronBottomRight(int slot);
void HitCruiserSpare();
void HitCruiserA();
void HitCruiserB();
void HitHoverShipLeft();
void HitHoverShipRight();
void HitWhipShipLeft();
void HitWhipShipRight();
void HitDiveShipLeft();
void HitDiveShipRight();
void HitHeavyHoverShip();
