// One info row per enemy kind: everything the player's weapons, the lock-on
// and the resets need to know of a kind, written once. They all walk the
// rows in one order (kEnemyKinds); the lock-on, the missiles and the lasers
// take the kinds whose row gives them sights, missiles or lasers.
#pragma once

#include <iterator>

#include "enemies/enemy_record.h"
#include "enemies/homing_records.h"
#include "enemies/target_box.h"
#include "game/shot_parking.h"

enum TargetRule {
  kOrdinaryTarget,  // every overlap hits and scores; the shot flies on
  kContactTarget,   // hits and scores only from the 25th contact
};

// The part of a ship that the lock area has to overlap, from its truncated corner.
struct LockBox {
  int left, right, top, bottom;
};

// Which way the missiles' launch curve bends, and whether arming turns the
// record round.
enum class LaunchCurve { kLeftward, kRightward };
enum class ArmTurn { kKeepsHeading, kTurnsRound };

// The homing missiles at a kind: one salvo per target slot.
struct KindMissiles {
  MissileRecord (*salvos)[kMissilesPerTarget];  // `targets` of them; null: no missiles
  int* salvoCounters;
  int targets;  // kMissileTargets, or 0: no missiles
  LaunchCurve curve;
  ArmTurn turn;
};

// Swinging lasers launch at their own speed per ship type and keep the launch
// offsets for the lightning; straight ones share one speed.
enum LaserForm { kSwingingLaser, kStraightLaser };

constexpr int kMaxKindLasers = 5;

// The homing lasers at a kind: one per lock sight.
struct KindLasers {
  MissileRecord* records;  // null: no lasers
  int count;               // one per sight, or 0: no lasers
  LaserForm form;
  int swing[kMaxKindLasers];  // swinging form: -1 left, +1 right
  int widen;                  // straight form: widens the window, narrows the hit box
  int startDy;                // below the ship's corner
};

// Whether the lock area locks a kind (by its lock box).
enum class LockOn { kNever, kByTheArea };

struct ShotPoolList {
  const ShotPoolRow* rows;
  int count;
};

template <int N>
struct LockableKind;

struct KindInfo {
  const char* name;
  EnemyRecord* pool;
  int slots;
  float parkedY;         // where the stage reset parks the slots (x -500)
  void (*hitSlot)(int);  // Hit<Kind>(slot)
  void (*hit)();         // the one-slot kinds whose Hit takes no slot
  TargetRule rule;
  TargetBox box;              // against the player's shots and bomb
  ShotPoolList shots;         // the kind's shot pools, in the order the stage reset parks them
  LockMarkerRecord* markers;  // the lock sights, one per slot; null: none
  int markerCount;
  LockOn lockOn;
  LockBox lock;
  KindMissiles missiles;
  KindLasers lasers;

  // A kind that the lock area locks: its sights and the box the area must
  // overlap. Its homing weapons are steps of the result (LockableKind).
  template <int N>
  constexpr LockableKind<N> Lockable(LockMarkerRecord (&sights)[N], LockBox box) const;
  // The heavy hover ship: hit only from its 25th contact.
  constexpr KindInfo ByContact() const {
    KindInfo kind = *this;
    kind.rule = kContactTarget;
    return kind;
  }
};

// A lockable kind's info row while it is written: the steps that give it
// homing weapons take storage sized by its N sights, so a row whose lasers or
// missiles do not fit its sights does not build, and no kind gets them
// without sights.
template <int N>
struct LockableKind {
  KindInfo kind;

  constexpr operator KindInfo() const { return kind; }  // the row written

  // Salvo k flies at sight k.
  constexpr LockableKind Missiles(MissileRecord (&salvos)[kMissileTargets][kMissilesPerTarget],
                                  int (&counters)[kMissileTargets], LaunchCurve curve, ArmTurn turn) const {
    static_assert(N >= kMissileTargets, "a missile target without a lock sight");
    LockableKind row = *this;
    row.kind.missiles = {salvos, counters, kMissileTargets, curve, turn};
    return row;
  }
  // Laser k flies at sight k.
  template <int M>
  constexpr LockableKind SwingingLasers(MissileRecord (&records)[M], int s0, int s1, int s2) const {
    static_assert(M == N, "one laser per lock sight");
    static_assert(N == 3, "three swinging lasers");
    LockableKind row = *this;
    row.kind.lasers = {records, N, kSwingingLaser, {s0, s1, s2, 0, 0}, 0, 10};
    return row;
  }
  template <int M>
  constexpr LockableKind StraightLasers(MissileRecord (&records)[M], int widen, int startDy) const {
    static_assert(M == N, "one laser per lock sight");
    static_assert(N <= kMaxKindLasers, "laser count");
    LockableKind row = *this;
    row.kind.lasers = {records, N, kStraightLaser, {}, widen, startDy};
    return row;
  }
};

template <int N>
constexpr LockableKind<N> KindInfo::Lockable(LockMarkerRecord (&sights)[N], LockBox box) const {
  KindInfo kind = *this;
  kind.markers = sights;
  kind.markerCount = N;
  kind.lockOn = LockOn::kByTheArea;
  kind.lock = box;
  return {kind};
}

// Parked below the field, or above it (the carriers, bombers and five-ship squadrons).
constexpr float kParkedBelow = 2550;
constexpr float kParkedAbove = -500;

template <int N>
constexpr ShotPoolList ShotsOf(const ShotPoolRow (&rows)[N]) {
  return {rows, N};
}
constexpr ShotPoolList kNoShots = {nullptr, 0};

template <int N>
constexpr KindInfo Kind(const char* name, EnemyRecord (&pool)[N], void (*hit)(int), float parkedY, ShotPoolList shots,
                        const TargetBox& box) {
  return {name, pool, N, parkedY, hit, nullptr, kOrdinaryTarget, box, shots, nullptr, 0, LockOn::kNever, {}, {}, {}};
}
constexpr KindInfo Kind(const char* name, EnemyRecord (&pool)[1], void (*hit)(), float parkedY, ShotPoolList shots,
                        const TargetBox& box) {
  return {name, pool, 1, parkedY, nullptr, hit, kOrdinaryTarget, box, shots, nullptr, 0, LockOn::kNever, {}, {}, {}};
}

constexpr int kHeavyHoverKillContacts = 25;

extern const KindInfo kJetDropperInfo;
extern const KindInfo kRiserSmallInfo;
extern const KindInfo kRiserLargeInfo;
extern const KindInfo kLaneDiverLeftInfo;
extern const KindInfo kLaneDiverRightInfo;
extern const KindInfo kTrackerAInfo;
extern const KindInfo kTrackerBInfo;
extern const KindInfo kSlowDropperInfo;
extern const KindInfo kJetCarrierInfo;
extern const KindInfo kCrosserLeftInfo;
extern const KindInfo kCrosserRightInfo;
extern const KindInfo kJetBomberInfo;
extern const KindInfo kSweeperLeftInfo;
extern const KindInfo kSweeperRightInfo;
extern const KindInfo kGunshipLeftInfo;
extern const KindInfo kGunshipRightInfo;
extern const KindInfo kCornerDiverLeftInfo;
extern const KindInfo kSideDiverLeftInfo;
extern const KindInfo kDiagonalSquadronLeftInfo;
extern const KindInfo kCornerDiverRightInfo;
extern const KindInfo kSideDiverRightInfo;
extern const KindInfo kDiagonalSquadronRightInfo;
extern const KindInfo kSquadronTopLeftInfo;
extern const KindInfo kSquadronTopRightInfo;
extern const KindInfo kSquadronBottomLeftInfo;
extern const KindInfo kSquadronBottomRightInfo;
extern const KindInfo kDipSquadronLeftInfo;
extern const KindInfo kDipSquadronRightInfo;
extern const KindInfo kClimbSquadronLeftInfo;
extern const KindInfo kClimbSquadronRightInfo;
extern const KindInfo kLockSquadronTopLeftInfo;
extern const KindInfo kLockSquadronTopRightInfo;
extern const KindInfo kLockSquadronBottomLeftInfo;
extern const KindInfo kLockSquadronBottomRightInfo;
extern const KindInfo kCruiserSpareInfo;
extern const KindInfo kCruiserAInfo;
extern const KindInfo kCruiserBInfo;
extern const KindInfo kHoverShipLeftInfo;
extern const KindInfo kHoverShipRightInfo;
extern const KindInfo kWhipShipLeftInfo;
extern const KindInfo kWhipShipRightInfo;
extern const KindInfo kDiveShipLeftInfo;
extern const KindInfo kDiveShipRightInfo;
extern const KindInfo kHeavyHoverShipInfo;

// Every kind, in the order the shot collision, the bomb, the stage reset, the
// lock-on and the homing weapons walk them (the reset draws its shot pools'
// random frames in this order).
inline constexpr const KindInfo* kEnemyKinds[] = {
    &kJetDropperInfo, &kRiserSmallInfo, &kRiserLargeInfo, &kLaneDiverLeftInfo, &kLaneDiverRightInfo, &kTrackerAInfo,
    &kTrackerBInfo, &kSlowDropperInfo, &kJetCarrierInfo, &kCrosserLeftInfo, &kCrosserRightInfo, &kJetBomberInfo,
    &kSweeperLeftInfo, &kSweeperRightInfo, &kGunshipLeftInfo, &kGunshipRightInfo, &kCornerDiverLeftInfo,
    &kSideDiverLeftInfo, &kDiagonalSquadronLeftInfo, &kCornerDiverRightInfo, &kSideDiverRightInfo,
    &kDiagonalSquadronRightInfo, &kSquadronTopLeftInfo, &kSquadronTopRightInfo, &kSquadronBottomLeftInfo,
    &kSquadronBottomRightInfo, &kDipSquadronLeftInfo, &kDipSquadronRightInfo, &kClimbSquadronLeftInfo,
    &kClimbSquadronRightInfo, &kLockSquadronTopLeftInfo, &kLockSquadronTopRightInfo, &kLockSquadronBottomLeftInfo,
    &kLockSquadronBottomRightInfo, &kCruiserSpareInfo, &kCruiserAInfo, &kCruiserBInfo, &kHoverShipLeftInfo,
    &kHoverShipRightInfo, &kWhipShipLeftInfo, &kWhipShipRightInfo, &kDiveShipLeftInfo, &kDiveShipRightInfo,
    &kHeavyHoverShipInfo};
constexpr int kEnemyKindCount = static_cast<int>(std::size(kEnemyKinds));

// Locks sight `slot` of the kind, if it has one; where the sight stands is
// the kind's business.
inline void LockSight(const KindInfo& kind, int slot) {
  if (slot >= 0 && slot < kind.markerCount) kind.markers[slot].locked = 1;
}
