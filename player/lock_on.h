// Lock-on of enemy ships: the lock area in front of the ship, and the setters
// of the two spare marker arrays. Each lockable kind's own setter
// (MarkLocked<Kind>) lives beside the kind.
#pragma once

#include "enemies/enemy_record.h"

constexpr int kSpareMarkers = 5;
// Two marker arrays nothing else reads or writes.
extern LockMarkerRecord SpareMarkersA[kSpareMarkers];
extern LockMarkerRecord SpareMarkersB[kSpareMarkers];

// Puts the lock area in front of the living ship.
void SetLockAreaOrigin();
// Locks every slot of the lockable kinds (in kEnemyKinds order) whose box the
// area overlaps.
void LockEnemiesInArea();

// Lock marker `slot` of a spare array.
void MarkLockedSpareMarkerA(int slot);
void MarkLockedSpareMarkerB(int slot);
