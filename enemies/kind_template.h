// The enemy-kind template: one Spawn, Move, Draw and Schedule over a row of
// constants per kind. The row points at the kind's info row for its pool and
// lock sights, and holds what the info row does not: the entry (random terms
// in their draw order, or a schedule), the flight, the leave test, the lock
// sights' rules, the draw form and the ship's look, the explosion.
// Every kind's named operations are one-line bindings over its row.
#pragma once

#include <climits>
#include <limits>

#include "enemies/enemy_record.h"
#include "enemies/entry_schedule.h"
#include "enemies/explosion.h"
#include "enemies/kind_draw.h"
#include "enemies/kind_info.h"
#include "enemies/phase_path.h"

// One value that Spawn gives a field: base + sign × (Rand() % range), one
// draw of the generator when range is above 0; or nothing written at all.
enum class TermWrite { kSkipped, kWritten };
struct SpawnTerm {
  TermWrite write;
  int base, sign, range;
};
constexpr SpawnTerm Unwritten() { return {TermWrite::kSkipped, 0, 0, 0}; }
constexpr SpawnTerm Fixed(int value) { return {TermWrite::kWritten, value, 0, 0}; }
constexpr SpawnTerm PlusRand(int base, int range) { return {TermWrite::kWritten, base, 1, range}; }
constexpr SpawnTerm MinusRand(int base, int range) { return {TermWrite::kWritten, base, -1, range}; }

// Written, and drawn, in this order.
struct SpawnTerms {
  SpawnTerm x, y, vx, vy;
};

enum class EntryForm {
  kEveryFreeSlot,  // Spawn arms every free slot; it clears animFrame too
  kScheduled,      // Schedule arms slot k at its key; animFrame is the entry timer
};

struct EntryRow {
  EntryForm form;
  SpawnTerms spawn;
  EntrySchedule schedule;  // the scheduled form only
};

constexpr EntryRow EveryFreeSlot(SpawnTerms spawn) { return {EntryForm::kEveryFreeSlot, spawn, {}}; }
constexpr EntryRow BySchedule(SpawnTerms spawn, EntrySchedule schedule) {
  return {EntryForm::kScheduled, spawn, schedule};
}

// How a live ship moves each frame (dt = FrameSeconds); `side` +1 adds the
// sideways step to x, -1 subtracts it.
enum class Flight {
  kFall,        // y += vy·dt
  kSlide,       // y += vy·dt, x += side·vx·dt
  kSideways,    // x += side·vx·dt
  kTrack,       // y += vy·dt, x += vx·dt, then vx steers toward PlayerX at `steer`
  kDiagonal45,  // d = vy·dt: y += d, x += side·d; one speed on both axes
  kPath,        // the legs of a path script (the squadrons and single ships)
};

struct MotionRow {
  Flight flight;
  int side;
  float steer;
  const PhasePath* path;  // kPath only
};

constexpr MotionRow Falls() { return {Flight::kFall, 0, 0, nullptr}; }
constexpr MotionRow Slides(int side) { return {Flight::kSlide, side, 0, nullptr}; }
constexpr MotionRow Sweeps(int side) { return {Flight::kSideways, side, 0, nullptr}; }
constexpr MotionRow Tracks(float steer) { return {Flight::kTrack, 1, steer, nullptr}; }
constexpr MotionRow Dives45(int side) { return {Flight::kDiagonal45, side, 0, nullptr}; }
// Arming starts the path's clock again from its beginning.
constexpr MotionRow Follows(const PhasePath& path) { return {Flight::kPath, 0, 0, &path}; }

constexpr int kRightward = 1, kLeftward = -1;

// The ship is taken off once it lies beyond a bound (strict comparisons):
// alive 0, put at (parkX, 2550), then its lock sight is tested.
enum class LeaveTest {
  kBox,                // any bound; a free slot, parked below, is taken off again on every frame
  kBelowThenSideways,  // the crossers and sweepers: below without the sight test, then sideways with it
};

constexpr float kOpen = std::numeric_limits<float>::infinity();

struct LeaveRow {
  LeaveTest test;
  float left, right, top, bottom;
  float parkX;
};

constexpr LeaveRow LeavesBox(float left, float right, float top, float bottom, float parkX) {
  return {LeaveTest::kBox, left, right, top, bottom, parkX};
}
constexpr LeaveRow LeavesBelowThenSideways(float left, float right, float bottom, float parkX) {
  return {LeaveTest::kBelowThenSideways, left, right, -kOpen, bottom, parkX};
}

// A sight that lies outside these bounds (strict) when its ship leaves is
// unlocked and put at (unlockX, rest y).
struct StraySight {
  int left, right, top, bottom;
  int unlockX;
};
constexpr int kOpenBelow = INT_MIN, kOpenAbove = INT_MAX;

// The lock sights of a kind: marker k for slot k, from the kind's own info
// row or, for the side divers, from the corner divers' of their side.
enum class SightUse { kNone, kUsed };
// Whether Spawn unlocks the marker and puts it at (290, rest y).
enum class SpawnSight { kUnlocks, kLeavesAsIs };
struct SightRow {
  SightUse use;
  const KindInfo* lender;  // whose markers the kind borrows; null: its own
  SightDraw draw;
  SpawnSight onSpawn;
  StraySight stray;
};
constexpr SightRow kNoSights = {SightUse::kNone, nullptr, {}, SpawnSight::kLeavesAsIs, {}};
constexpr SightRow OwnSights(SightDraw draw, SpawnSight onSpawn, StraySight stray) {
  return {SightUse::kUsed, nullptr, draw, onSpawn, stray};
}
constexpr SightRow SightsOf(const KindInfo& lender, SightDraw draw, SpawnSight onSpawn, StraySight stray) {
  return {SightUse::kUsed, &lender, draw, onSpawn, stray};
}

enum class DrawForm { kPlain, kGuarded };

struct DrawRow {
  DrawForm form;
  ShipLook look;
};
constexpr DrawRow Plain(ShipLook look) { return {DrawForm::kPlain, look}; }
constexpr DrawRow Guarded(ShipLook look) { return {DrawForm::kGuarded, look}; }

// The ordinary kinds' explosion: cells counted in explosionFrame, speeds
// cleared on every frame unless said otherwise.
constexpr ExplosionRow Explodes(PieceList full, PieceList plain, int cells, FreedGuard guard,
                                WreckSpeeds speeds = WreckSpeeds::kCleared) {
  return {full, plain, cells, speeds, &EnemyRecord::explosionFrame, guard};
}

// Whether kEnemyKinds lists the info row.
constexpr bool IsListedKind(const KindInfo* info) {
  for (const KindInfo* listed : kEnemyKinds) {
    if (listed == info) return true;
  }
  return false;
}

// A kind row's info row, made only by Listed<k<Kind>Info>(), which stops the
// build for a kind that kEnemyKinds leaves out: the shots, the bomb, the
// lock-on and the stage reset walk only the listed kinds, so such a kind
// would spawn and draw but could not be hit, and its pool would never park.
class ListedKindInfo {
 public:
  constexpr const KindInfo* operator->() const { return info_; }
  constexpr operator const KindInfo*() const { return info_; }

 private:
  constexpr explicit ListedKindInfo(const KindInfo* info) : info_(info) {}
  const KindInfo* info_;

  template <const KindInfo& Info>
  friend constexpr ListedKindInfo Listed();
};

template <const KindInfo& Info>
constexpr ListedKindInfo Listed() {
  static_assert(IsListedKind(&Info), "the kind's info row is not in kEnemyKinds");
  return ListedKindInfo(&Info);
}

// A kind's row, written in this order in the kinds' files.
struct EnemyKindRow {
  ListedKindInfo info;  // the pool, its slot count and lock sights
  EntryRow entry;       // every free slot or by schedule; x, y, vx, vy in draw order
  MotionRow motion;     // the flight of a live ship
  LeaveRow leave;       // bounds, leave test and park point
  SightRow sights;      // sight offset and rest y, Spawn's unlock, the stray-sight bounds
  DrawRow draw;         // plain or guarded form; picture, drawn size, flames
  ExplosionRow explosion;
};

// Arms every free slot (the every-free-slot form).
void SpawnKind(const EnemyKindRow& kind);
// Arms one free slot at the entry values; keeps its entry timer.
void SpawnKindSlot(const EnemyKindRow& kind, int slot);
// Advances the entry timers and arms each slot at its key, slot 0 first.
void ScheduleKind(const EnemyKindRow& kind);
// Moves the live ships, then takes off those beyond the bounds, slot by slot.
void MoveKind(const EnemyKindRow& kind);
void DrawKind(const EnemyKindRow& kind);

// The trackers' steering: toward PlayerX by left edges, kept when equal.
void SteerTowardPlayer(EnemyRecord& ship, float speed);
// The lock sight that a kind's slot uses, or null.
LockMarkerRecord* SightOf(const EnemyKindRow& kind, int slot);
// When a ship is taken off: a sight outside the bounds is unlocked and put at
// (unlockX, restY). Null: nothing.
void UnlockStraySight(LockMarkerRecord* sight, const StraySight& bounds, int restY);
