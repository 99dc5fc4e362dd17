/*
 * Storage for every enemy kind's slots, plus the lock sights, homing lasers and homing missiles of
 * the lockable kinds, as fixed arrays sized by the header's constants. No code runs here. The
 * kinds' info rows point at these arrays, the stage reset parks the records, and the drawing, hit
 * and weapon code work on them in place. The declarations follow the order of kEnemyKinds, and
 * each left/right or A/B pair shares one size constant.
 */
#include "enemies/enemy_pools.h"

#include "engine/state.h"

// Zero until the stage reset parks every slot; the title runs that reset
// before any play.
GAME_STATE EnemyRecord JetDropperPool[kJetDropperSlots] = {};
// Small and large risers share kRiserSlots (3). Each also has its own three sights and three
// lasers below, with sight k and laser k serving slot k.
GAME_STATE EnemyRecord RiserSmallPool[kRiserSlots] = {};
GAME_STATE EnemyRecord RiserLargePool[kRiserSlots] = {};
// Lane divers are the only kind with four slots, and neither side has a sight array.
GAME_STATE EnemyRecord LaneDiverLeftPool[kLaneDiverSlots] = {};
GAME_STATE EnemyRecord LaneDiverRightPool[kLaneDiverSlots] = {};
GAME_STATE EnemyRecord TrackerAPool[kTrackerSlots] = {};
GAME_STATE EnemyRecord TrackerBPool[kTrackerSlots] = {};
GAME_STATE EnemyRecord SlowDropperPool[kSlowDropperSlots] = {};
GAME_STATE EnemyRecord JetCarrierPool[kJetCarrierSlots] = {};
GAME_STATE EnemyRecord CrosserLeftPool[kCrosserSlots] = {};
GAME_STATE EnemyRecord CrosserRightPool[kCrosserSlots] = {};
GAME_STATE EnemyRecord JetBomberPool[kJetBomberSlots] = {};
GAME_STATE EnemyRecord SweeperLeftPool[kSweeperSlots] = {};
GAME_STATE EnemyRecord SweeperRightPool[kSweeperSlots] = {};
GAME_STATE EnemyRecord GunshipLeftPool[kGunshipSlots] = {};
GAME_STATE EnemyRecord GunshipRightPool[kGunshipSlots] = {};
GAME_STATE EnemyRecord CornerDiverLeftPool[kCornerDiverSlots] = {};
// Side divers have two slots and no sight array of their own. kSideDiverSlots (2) fits inside
// kEnemyLockMarkers (3), so slot k of either diver kind indexes a valid corner-diver sight.
GAME_STATE EnemyRecord SideDiverLeftPool[kSideDiverSlots] = {};
// Diagonal squadrons hold five ships but have no sight array.
GAME_STATE EnemyRecord DiagonalSquadronLeftPool[kDiagonalSquadronSlots] = {};
GAME_STATE EnemyRecord CornerDiverRightPool[kCornerDiverSlots] = {};
GAME_STATE EnemyRecord SideDiverRightPool[kSideDiverSlots] = {};
GAME_STATE EnemyRecord DiagonalSquadronRightPool[kDiagonalSquadronSlots] = {};
// Every five-ship squadron uses kSquadronSlots. The lock squadrons' sight and laser arrays use
// kSquadronLockMarkers, also 5, which gives each ship its own.
GAME_STATE EnemyRecord SquadronTopLeftPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord SquadronTopRightPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord SquadronBottomLeftPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord SquadronBottomRightPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord DipSquadronLeftPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord DipSquadronRightPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord ClimbSquadronLeftPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord ClimbSquadronRightPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord LockSquadronTopLeftPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord LockSquadronTopRightPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord LockSquadronBottomLeftPool[kSquadronSlots] = {};
GAME_STATE EnemyRecord LockSquadronBottomRightPool[kSquadronSlots] = {};
// Each single ship has one slot, which fits the Kind overload whose hit function takes no slot
// index.
GAME_STATE EnemyRecord CruiserSparePool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord CruiserAPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord CruiserBPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord HoverShipLeftPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord HoverShipRightPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord WhipShipLeftPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord WhipShipRightPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord DiveShipLeftPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord DiveShipRightPool[kSingleShipSlots] = {};
GAME_STATE EnemyRecord HeavyHoverShipPool[kSingleShipSlots] = {};

// Only risers, crossers, sweepers, corner divers and lock squadrons have sight arrays. LockSight
// ignores a slot at or past an array's length rather than writing outside it.
GAME_STATE LockMarkerRecord RiserSmallLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord RiserLargeLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CrosserLeftLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CrosserRightLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord SweeperLeftLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord SweeperRightLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CornerDiverLeftLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord CornerDiverRightLockMarkers[kEnemyLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronTopLeftLockMarkers[kSquadronLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronTopRightLockMarkers[kSquadronLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronBottomLeftLockMarkers[kSquadronLockMarkers] = {};
GAME_STATE LockMarkerRecord LockSquadronBottomRightLockMarkers[kSquadronLockMarkers] = {};

// Each laser array is as long as its sight array, as the info-row laser steps require (M == N).
// Three-laser arrays are the only ones the swinging form accepts.
GAME_STATE MissileRecord RiserSmallLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord RiserLargeLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord CornerDiverLeftLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord CornerDiverRightLasers[kEnemyLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronTopLeftLasers[kSquadronLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronTopRightLasers[kSquadronLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronBottomLeftLasers[kSquadronLockMarkers] = {};
GAME_STATE MissileRecord LockSquadronBottomRightLasers[kSquadronLockMarkers] = {};

// Crossers and sweepers get missiles instead of lasers: three salvos of fifteen records each, 45
// records per side, with salvo k flying at slot k.
GAME_STATE MissileRecord CrosserLeftMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE MissileRecord CrosserRightMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE MissileRecord SweeperLeftMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE MissileRecord SweeperRightMissiles[kMissileTargets][kMissilesPerTarget] = {};
GAME_STATE int CrosserLeftSalvoCounters[kMissileTargets] = {};
GAME_STATE int CrosserRightSalvoCounters[kMissileTargets] = {};
GAME_STATE int SweeperLeftSalvoCounters[kMissileTargets] = {};
GAME_STATE int SweeperRightSalvoCounters[kMissileTargets] = {};
