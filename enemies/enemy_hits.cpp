/*
 * Gives each enemy kind a hit function that forwards to HitEnemySlot with that kind's pool from
 * enemy_pools.h, so a caller needs only the function and a slot. HitEnemySlot deduces the pool
 * size from the array type, so each range check follows the pool's own length and changes with it.
 * The functions that take a slot pass it through unchanged; the check happens only in
 * HitEnemySlot.
 */
#include "enemies/enemy_hits.h"

#include "enemies/enemy_pools.h"

// A negative slot, or one at or past the pool's length, does nothing; hitting a slot that is
// already dying just stores 1 again.
void HitJetDropper(int slot) { HitEnemySlot(JetDropperPool, slot); }
void HitRiserSmall(int slot) { HitEnemySlot(RiserSmallPool, slot); }
void HitRiserLarge(int slot) { HitEnemySlot(RiserLargePool, slot); }
void HitLaneDiverLeft(int slot) { HitEnemySlot(LaneDiverLeftPool, slot); }
void HitLaneDiverRight(int slot) { HitEnemySlot(LaneDiverRightPool, slot); }
void HitTrackerA(int slot) { HitEnemySlot(TrackerAPool, slot); }
void HitTrackerB(int slot) { HitEnemySlot(TrackerBPool, slot); }
void HitSlowDropper(int slot) { HitEnemySlot(SlowDropperPool, slot); }
void HitJetCarrier(int slot) { HitEnemySlot(JetCarrierPool, slot); }
void HitCrosserLeft(int slot) { HitEnemySlot(CrosserLeftPool, slot); }
void HitCrosserRight(int slot) { HitEnemySlot(CrosserRightPool, slot); }
void HitJetBomber(int slot) { HitEnemySlot(JetBomberPool, slot); }
void HitSweeperLeft(int slot) { HitEnemySlot(SweeperLeftPool, slot); }
void HitSweeperRight(int slot) { HitEnemySlot(SweeperRightPool, slot); }
void HitGunshipLeft(int slot) { HitEnemySlot(GunshipLeftPool, slot); }
void HitGunshipRight(int slot) { HitEnemySlot(GunshipRightPool, slot); }
void HitCornerDiverLeft(int slot) { HitEnemySlot(CornerDiverLeftPool, slot); }
void HitSideDiverLeft(int slot) { HitEnemySlot(SideDiverLeftPool, slot); }
void HitDiagonalSquadronLeft(int slot) { HitEnemySlot(DiagonalSquadronLeftPool, slot); }
void HitCornerDiverRight(int slot) { HitEnemySlot(CornerDiverRightPool, slot); }
void HitSideDiverRight(int slot) { HitEnemySlot(SideDiverRightPool, slot); }
void HitDiagonalSquadronRight(int slot) { HitEnemySlot(DiagonalSquadronRightPool, slot); }
// Each squadron corner has its own pool and function; hitting one never touches another pool.
void HitSquadronTopLeft(int slot) { HitEnemySlot(SquadronTopLeftPool, slot); }
void HitSquadronTopRight(int slot) { HitEnemySlot(SquadronTopRightPool, slot); }
void HitSquadronBottomLeft(int slot) { HitEnemySlot(SquadronBottomLeftPool, slot); }
void HitSquadronBottomRight(int slot) { HitEnemySlot(SquadronBottomRightPool, slot); }
void HitDipSquadronLeft(int slot) { HitEnemySlot(DipSquadronLeftPool, slot); }
void HitDipSquadronRight(int slot) { HitEnemySlot(DipSquadronRightPool, slot); }
void HitClimbSquadronLeft(int slot) { HitEnemySlot(ClimbSquadronLeftPool, slot); }
void HitClimbSquadronRight(int slot) { HitEnemySlot(ClimbSquadronRightPool, slot); }
void HitLockSquadronTopLeft(int slot) { HitEnemySlot(LockSquadronTopLeftPool, slot); }
void HitLockSquadronTopRight(int slot) { HitEnemySlot(LockSquadronTopRightPool, slot); }
void HitLockSquadronBottomLeft(int slot) { HitEnemySlot(LockSquadronBottomLeftPool, slot); }
void HitLockSquadronBottomRight(int slot) { HitEnemySlot(LockSquadronBottomRightPool, slot); }
// These take no slot and always mark slot 0 of their pool, so their type is void() rather than
// void(int), and a caller holding hit functions as pointers must keep the two shapes apart.
void HitCruiserSpare() { HitEnemySlot(CruiserSparePool, 0); }
void HitCruiserA() { HitEnemySlot(CruiserAPool, 0); }
void HitCruiserB() { HitEnemySlot(CruiserBPool, 0); }
void HitHoverShipLeft() { HitEnemySlot(HoverShipLeftPool, 0); }
void HitHoverShipRight() { HitEnemySlot(HoverShipRightPool, 0); }
void HitWhipShipLeft() { HitEnemySlot(WhipShipLeftPool, 0); }
void HitWhipShipRight() { HitEnemySlot(WhipShipRightPool, 0); }
void HitDiveShipLeft() { HitEnemySlot(DiveShipLeftPool, 0); }
void HitDiveShipRight() { HitEnemySlot(DiveShipRightPool, 0); }
void HitHeavyHoverShip() { HitEnemySlot(HeavyHoverShipPool, 0); }
