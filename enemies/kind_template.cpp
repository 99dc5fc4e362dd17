/*
 * Runs every enemy kind from its constant row. Spawn and Schedule arm free pool slots, Move flies
 * the live ships and takes off those past the bounds, and Draw shows each slot in the kind's form.
 * Arming writes x, y, vx, vy in that order, so the generator is drawn in a fixed sequence slot
 * after slot. The lock sights may come from another kind's info row, so two kinds can unlock the
 * same markers.
 */
#include "enemies/kind_template.h"

#include "engine/frame_pacer.h"
#include "engine/random.h"
#include "game/shot_parking.h"
#include "player/ship_state.h"

namespace {

// A skipped term leaves the field as it was. Rand is called only when range is above 0:
// PlusRand(100, 50) draws once and, if Rand() % 50 gives 17, writes 117, while Fixed(5) writes 5
// and draws nothing.
void Apply(const SpawnTerm& term, float& field) {
  if (term.write == TermWrite::kSkipped) return;
  const int drawn = term.range > 0 ? Rand() % term.range : 0;
  field = static_cast<float>(term.base + term.sign * drawn);
}

void Arm(const EnemyKindRow& kind, EnemyRecord& ship, int slot) {
  const SpawnTerms& spawn = kind.entry.spawn;
  Apply(spawn.x, ship.x);
  Apply(spawn.y, ship.y);
  Apply(spawn.vx, ship.vx);
  Apply(spawn.vy, ship.vy);
  ship.alive = 1;
  ship.dying = 0;
  ship.explosionFrame = 0;
  if (kind.motion.path) StartPath(ship, *kind.motion.path);
  if (kind.info->rule == kContactTarget) ship.hitCount = 0;
  // In the scheduled form animFrame is the entry timer, so arming keeps it unless the schedule
  // restarts it on entry.
  const bool timerRestarts =
      kind.entry.form == EntryForm::kScheduled && kind.entry.schedule.onEntry == EntryTimer::kRestartsOnEntry;
  if (kind.entry.form == EntryForm::kEveryFreeSlot || timerRestarts) ship.animFrame = 0;
  LockMarkerRecord* sight = SightOf(kind, slot);
  if (sight && kind.sights.onSpawn == SpawnSight::kUnlocks) UnlockSight(*sight, kSightRestX, kind.sights.draw.restY);
}

// kTrack moves by the old vx and steers afterwards, so the new vx shows only on the next frame.
// kDiagonal45 with vy 100 and dt 0.02 moves 2 down and 2 toward side.
void Fly(EnemyRecord& ship, const MotionRow& motion) {
  const float dt = FrameSeconds;
  const float side = static_cast<float>(motion.side);
  switch (motion.flight) {
    case Flight::kFall:
      ship.y += ship.vy * dt;
      break;
    case Flight::kSlide:
      ship.y += ship.vy * dt;
      ship.x += side * ship.vx * dt;
      break;
    case Flight::kSideways:
      ship.x += side * ship.vx * dt;
      break;
    case Flight::kTrack:
      ship.y += ship.vy * dt;
      ship.x += ship.vx * dt;
      SteerTowardPlayer(ship, motion.steer);
      break;
    case Flight::kDiagonal45: {
      const float d = ship.vy * dt;
      ship.y += d;
      ship.x += side * d;
      break;
    }
    case Flight::kPath:
      FlyPath(ship, *motion.path);
      break;
  }
}

void TakeOff(EnemyRecord& ship, float parkX) {
  ship.alive = 0;
  ship.x = parkX;
  ship.y = kParkedY;
}

void Leave(const EnemyKindRow& kind, EnemyRecord& ship, int slot) {
  const LeaveRow& leave = kind.leave;
  LockMarkerRecord* sight = SightOf(kind, slot);
  // A ship taken off below skips the sight test, unless parkX lies outside left..right, in which
  // case the sideways test takes it off again and runs the sight test.
  if (leave.test == LeaveTest::kBelowThenSideways) {
    if (ship.y > leave.bottom) TakeOff(ship, leave.parkX);
    if (ship.x < leave.left || ship.x > leave.right) {
      TakeOff(ship, leave.parkX);
      UnlockStraySight(sight, kind.sights.stray, kind.sights.draw.restY);
    }
    return;
  }
  if (ship.x < leave.left || ship.x > leave.right || ship.y < leave.top || ship.y > leave.bottom) {
    TakeOff(ship, leave.parkX);
    UnlockStraySight(sight, kind.sights.stray, kind.sights.draw.restY);
  }
}

}  // namespace

LockMarkerRecord* SightOf(const EnemyKindRow& kind, int slot) {
  if (kind.sights.use == SightUse::kNone) return nullptr;
  const KindInfo* owner = kind.sights.lender ? kind.sights.lender : kind.info;
  if (!owner->markers || slot < 0 || slot >= owner->markerCount) return nullptr;
  return &owner->markers[slot];
}

void UnlockStraySight(LockMarkerRecord* sight, const StraySight& b, int restY) {
  if (!sight) return;
  if (sight->x < b.left || sight->x > b.right || sight->y < b.top || sight->y > b.bottom) {
    UnlockSight(*sight, b.unlockX, restY);
  }
}

// Equal x keeps vx; for example x 120, PlayerX 80 and speed 60 give vx -60.
void SteerTowardPlayer(EnemyRecord& ship, float speed) {
  if (ship.x > PlayerX) {
    ship.vx = -speed;
  } else if (ship.x < PlayerX) {
    ship.vx = speed;
  }
}

void SpawnKind(const EnemyKindRow& kind) {
  for (int k = 0; k < kind.info->slots; ++k) {
    EnemyRecord& ship = kind.info->pool[k];
    if (ship.alive == 0) Arm(kind, ship, k);
  }
}

void SpawnKindSlot(const EnemyKindRow& kind, int slot) {
  if (slot < 0 || slot >= kind.info->slots) return;
  EnemyRecord& ship = kind.info->pool[slot];
  if (ship.alive == 0) Arm(kind, ship, slot);
}

// Timers advance before the key test, and SpawnKindSlot leaves alone a slot that is already alive
// at its key.
void ScheduleKind(const EnemyKindRow& kind) {
  EnemyRecord* pool = kind.info->pool;
  AdvanceEntryTimers(pool, kind.info->slots, kind.entry.schedule);
  for (int k = 0; k < kind.info->slots; ++k) {
    if (AtEntryKey(pool[k], k, kind.entry.schedule)) SpawnKindSlot(kind, k);
  }
}

// Leave runs on dead slots too, so a parked slot outside the bounds is taken off again on every
// frame.
void MoveKind(const EnemyKindRow& kind) {
  for (int k = 0; k < kind.info->slots; ++k) {
    EnemyRecord& ship = kind.info->pool[k];
    if (ship.alive != 0) Fly(ship, kind.motion);
    Leave(kind, ship, k);
  }
}

// Every slot is drawn, alive or not, and each draw routine gets the explosion row.
void DrawKind(const EnemyKindRow& kind) {
  for (int k = 0; k < kind.info->slots; ++k) {
    EnemyRecord& ship = kind.info->pool[k];
    if (kind.draw.form == DrawForm::kPlain) {
      DrawPlainSlot(ship, kind.draw.look, kind.explosion);
    } else {
      DrawGuardedSlot(ship, kind.draw.look, kind.explosion, SightOf(kind, k), kind.sights.draw);
    }
  }
}
