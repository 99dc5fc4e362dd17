// The pools of every enemy kind, the lock sights of the lockable kinds and
// the player's homing missiles and lasers at them.
#pragma once

#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"

constexpr int kJetDropperSlots = 3;
constexpr int kRiserSlots = 3;
constexpr int kLaneDiverSlots = 4;
constexpr int kTrackerSlots = 3;
constexpr int kSlowDropperSlots = 3;
constexpr int kJetCarrierSlots = 3;
constexpr int kCrosserSlots = 3;
constexpr int kJetBomberSlots = 3;
constexpr int kSweeperSlots = 3;
constexpr int kGunshipSlots = 1;
constexpr int kCornerDiverSlots = 3;
constexpr int kSideDiverSlots = 2;
constexpr int kDiagonalSquadronSlots = 5;
constexpr int kSquadronSlots = 5;
constexpr int kSingleShipSlots = 1;

extern EnemyRecord JetDropperPool[kJetDropperSlots];
extern EnemyRecord RiserSmallPool[kRiserSlots];
extern EnemyRecord RiserLargePool[kRiserSlots];
extern EnemyRecord LaneDiverLeftPool[kLaneDiverSlots];
extern EnemyRecord LaneDiverRightPool[kLaneDiverSlots];
extern EnemyRecord TrackerAPool[kTrackerSlots];
extern EnemyRecord TrackerBPool[kTrackerSlots];
extern EnemyRecord SlowDropperPool[kSlowDropperSlots];
extern EnemyRecord JetCarrierPool[kJetCarrierSlots];
extern EnemyRecord CrosserLeftPool[kCrosserSlots];
extern EnemyRecord CrosserRightPool[kCrosserSlots];
extern EnemyRecord JetBomberPool[kJetBomberSlots];
extern EnemyRecord SweeperLeftPool[kSweeperSlots];
extern EnemyRecord SweeperRightPool[kSweeperSlots];
extern EnemyRecord GunshipLeftPool[kGunshipSlots];
extern EnemyRecord GunshipRightPool[kGunshipSlots];
extern EnemyRecord CornerDiverLeftPool[kCornerDiverSlots];
extern EnemyRecord SideDiverLeftPool[kSideDiverSlots];
extern EnemyRecord DiagonalSquadronLeftPool[kDiagonalSquadronSlots];
extern EnemyRecord CornerDiverRightPool[kCornerDiverSlots];
extern EnemyRecord SideDiverRightPool[kSideDiverSlots];
extern EnemyRecord DiagonalSquadronRightPool[kDiagonalSquadronSlots];

extern EnemyRecord SquadronTopLeftPool[kSquadronSlots];
extern EnemyRecord SquadronTopRightPool[kSquadronSlots];
extern EnemyRecord SquadronBottomLeftPool[kSquadronSlots];
extern EnemyRecord SquadronBottomRightPool[kSquadronSlots];
extern EnemyRecord DipSquadronLeftPool[kSquadronSlots];
extern EnemyRecord DipSquadronRightPool[kSquadronSlots];
extern EnemyRecord ClimbSquadronLeftPool[kSquadronSlots];
extern EnemyRecord ClimbSquadronRightPool[kSquadronSlots];
extern EnemyRecord LockSquadronTopLeftPool[kSquadronSlots];
extern EnemyRecord LockSquadronTopRightPool[kSquadronSlots];
extern EnemyRecord LockSquadronBottomLeftPool[kSquadronSlots];
extern EnemyRecord LockSquadronBottomRightPool[kSquadronSlots];
extern EnemyRecord CruiserSparePool[kSingleShipSlots];
extern EnemyRecord CruiserAPool[kSingleShipSlots];
extern EnemyRecord CruiserBPool[kSingleShipSlots];
extern EnemyRecord HoverShipLeftPool[kSingleShipSlots];
extern EnemyRecord HoverShipRightPool[kSingleShipSlots];
extern EnemyRecord WhipShipLeftPool[kSingleShipSlots];
extern EnemyRecord WhipShipRightPool[kSingleShipSlots];
extern EnemyRecord DiveShipLeftPool[kSingleShipSlots];
extern EnemyRecord DiveShipRightPool[kSingleShipSlots];
extern EnemyRecord HeavyHoverShipPool[kSingleShipSlots];

// The lock sights, marker k for slot k. The side divers use markers 0 and 1
// of the corner divers' arrays.
constexpr int kEnemyLockMarkers = 3;
constexpr int kSquadronLockMarkers = 5;

extern LockMarkerRecord RiserSmallLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord RiserLargeLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CrosserLeftLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CrosserRightLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord SweeperLeftLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord SweeperRightLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CornerDiverLeftLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord CornerDiverRightLockMarkers[kEnemyLockMarkers];
extern LockMarkerRecord LockSquadronTopLeftLockMarkers[kSquadronLockMarkers];
extern LockMarkerRecord LockSquadronTopRightLockMarkers[kSquadronLockMarkers];
extern LockMarkerRecord LockSquadronBottomLeftLockMarkers[kSquadronLockMarkers];
extern LockMarkerRecord LockSquadronBottomRightLockMarkers[kSquadronLockMarkers];

// The homing lasers, laser k at sight k.
extern MissileRecord RiserSmallLasers[kEnemyLockMarkers];
extern MissileRecord RiserLargeLasers[kEnemyLockMarkers];
extern MissileRecord CornerDiverLeftLasers[kEnemyLockMarkers];
extern MissileRecord CornerDiverRightLasers[kEnemyLockMarkers];
extern MissileRecord LockSquadronTopLeftLasers[kSquadronLockMarkers];
extern MissileRecord LockSquadronTopRightLasers[kSquadronLockMarkers];
extern MissileRecord LockSquadronBottomLeftLasers[kSquadronLockMarkers];
extern MissileRecord LockSquadronBottomRightLasers[kSquadronLockMarkers];

// The homing missiles: salvo k flies at slot k and its sight k, and counts
// its frames in salvo counter k.
static_assert(kCrosserSlots >= kMissileTargets && kSweeperSlots >= kMissileTargets, "one pool slot per target");
static_assert(kEnemyLockMarkers >= kMissileTargets, "one lock sight per target");
extern MissileRecord CrosserLeftMissiles[kMissileTargets][kMissilesPerTarget];
extern MissileRecord CrosserRightMissiles[kMissileTargets][kMissilesPerTarget];
extern MissileRecord SweeperLeftMissiles[kMissileTargets][kMissilesPerTarget];
extern MissileRecord SweeperRightMissiles[kMissileTargets][kMissilesPerTarget];
extern int CrosserLeftSalvoCounters[kMissileTargets];
extern int CrosserRightSalvoCounters[kMissileTargets];
extern int SweeperLeftSalvoCounters[kMissileTargets];
extern int SweeperRightSalvoCounters[kMissileTargets];

// The stage reset's parking, kind by kind in the reset's order. Every record
// cleared (explosion counters, entry timers, phase, hit count and hit guard
// too), but for the hover ships' spin-stream counters, and set to x -500 at
// the kind's parking height.
void ParkEnemyPools();
// Every shot pool of the kinds; draws the random frames of their records.
void ParkEnemyShotPools();
// Every lock sight of the kinds and every lock point of the bosses at x -500,
// y 500, unlocked.
void ResetLockSights();
