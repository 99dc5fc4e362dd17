// Lock-on of enemy ships: the lock area in front of the ship and the setters
// of the lockable kinds' lock sights.
#pragma once

#include "enemies/enemy_record.h"

constexpr int kSpareMarkers = 5;
// Two marker arrays nothing else reads or writes.
extern LockMarkerRecord SpareMarkersA[kSpareMarkers];
extern LockMarkerRecord SpareMarkersB[kSpareMarkers];

// Puts the lock area in front of the living ship.
void SetLockAreaOrigin();
// Locks every slot of the twelve lockable kinds whose box the area overlaps.
void LockEnemiesInArea();

// Lock marker `slot` of the kind; its position is left to the kind.
void MarkLockedRiserSmall(int slot);
void MarkLockedRiserLarge(int slot);
void MarkLockedCrosserLeft(int slot);
void MarkLockedCrosserRight(int slot);
void MarkLockedSweeperLeft(int slot);
void MarkLockedSweeperRight(int slot);
void MarkLockedCornerDiverLeft(int slot);
void MarkLockedCornerDiverRight(int slot);
void MarkLockedLockSquadronTopLeft(int slot);
void MarkLockedLockSquadronTopRight(int slot);
void MarkLockedLockSquadronBottomLeft(int slot);
void MarkLockedLockSquadronBottomRight(int slot);
void MarkLockedSpareMarkerA(int slot);
void MarkLockedSpareMarkerB(int slot);
