// Shared set-up of the enemy shot group tests: program-start state, a 60 Hz
// frame, the ship alive at a known place, and helpers to place owner ships
// and count flying shots.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>

#include "enemies/kinds/corner_diver_shots.h"
#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/cruiser_shots.h"
#include "enemies/kinds/diagonal_squadron_shots.h"
#include "enemies/kinds/gunship_shots.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "enemies/kinds/jet_carrier_shots.h"
#include "enemies/kinds/jet_dropper_shots.h"
#include "enemies/kinds/lane_diver_shots.h"
#include "enemies/kinds/side_diver_shots.h"
#include "enemies/kinds/single_ship_shots.h"
#include "enemies/kinds/slow_dropper_shots.h"
#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/kinds/sweeper_shots.h"
#include "enemies/kinds/tracker_a_shots.h"
#include "enemies/kinds/tracker_b_shots.h"
#include "engine/frame_pacer.h"
#include "engine/state.h"
#include "player/bomb_state.h"
#include "player/ship_state.h"

namespace shottest {

// Every owner kind's ships at one place (alive or not: only the position counts).
template <std::size_t N>
void PlaceShips(EnemyRecord (&pool)[N], float x, float y, int alive = 1, int dying = 0) {
  // Sets position and both flags on every ship of the pool, so with the defaults each ship counts
  // as alive and not dying.
  for (EnemyRecord& ship : pool) {
    ship.x = x;
    ship.y = y;
    ship.alive = alive;
    ship.dying = dying;
  }
}

// Applies the same place and flags to every owner kind listed; tests pass (-500, 2550, 0, 0) to
// move all owners far off the field, not alive, before placing the one ship whose shots they
// check.
inline void PlaceAllOwners(float x, float y, int alive = 1, int dying = 0) {
  PlaceShips(JetDropperPool, x, y, alive, dying);
  PlaceShips(LaneDiverLeftPool, x, y, alive, dying);
  PlaceShips(LaneDiverRightPool, x, y, alive, dying);
  PlaceShips(TrackerAPool, x, y, alive, dying);
  PlaceShips(TrackerBPool, x, y, alive, dying);
  PlaceShips(SlowDropperPool, x, y, alive, dying);
  PlaceShips(JetCarrierPool, x, y, alive, dying);
  PlaceShips(CrosserLeftPool, x, y, alive, dying);
  PlaceShips(CrosserRightPool, x, y, alive, dying);
  PlaceShips(JetBomberPool, x, y, alive, dying);
  PlaceShips(SweeperLeftPool, x, y, alive, dying);
  PlaceShips(SweeperRightPool, x, y, alive, dying);
  PlaceShips(GunshipLeftPool, x, y, alive, dying);
  PlaceShips(GunshipRightPool, x, y, alive, dying);
  PlaceShips(CornerDiverLeftPool, x, y, alive, dying);
  PlaceShips(SideDiverLeftPool, x, y, alive, dying);
  PlaceShips(DiagonalSquadronLeftPool, x, y, alive, dying);
  PlaceShips(CornerDiverRightPool, x, y, alive, dying);
  PlaceShips(SideDiverRightPool, x, y, alive, dying);
  PlaceShips(DiagonalSquadronRightPool, x, y, alive, dying);
  PlaceShips(SquadronTopLeftPool, x, y, alive, dying);
  PlaceShips(SquadronTopRightPool, x, y, alive, dying);
  PlaceShips(SquadronBottomLeftPool, x, y, alive, dying);
  PlaceShips(SquadronBottomRightPool, x, y, alive, dying);
  PlaceShips(DipSquadronLeftPool, x, y, alive, dying);
  PlaceShips(DipSquadronRightPool, x, y, alive, dying);
  PlaceShips(ClimbSquadronLeftPool, x, y, alive, dying);
  PlaceShips(ClimbSquadronRightPool, x, y, alive, dying);
  PlaceShips(LockSquadronTopLeftPool, x, y, alive, dying);
  PlaceShips(LockSquadronTopRightPool, x, y, alive, dying);
  PlaceShips(CruiserAPool, x, y, alive, dying);
  PlaceShips(CruiserBPool, x, y, alive, dying);
  PlaceShips(HoverShipLeftPool, x, y, alive, dying);
  PlaceShips(HoverShipRightPool, x, y, alive, dying);
  PlaceShips(WhipShipLeftPool, x, y, alive, dying);
  PlaceShips(WhipShipRightPool, x, y, alive, dying);
  PlaceShips(DiveShipLeftPool, x, y, alive, dying);
  PlaceShips(DiveShipRightPool, x, y, alive, dying);
  PlaceShips(HeavyHoverShipPool, x, y, alive, dying);
}

// Counts the records whose active field is non-zero, so any non-zero value counts once and an
// all-parked pool gives 0.
template <class R, std::size_t N>
int CountActive(const R (&pool)[N]) {
  int n = 0;
  for (const R& r : pool) n += r.active != 0 ? 1 : 0;
  return n;
}
// Sums over the rows of a per-ship pool, e.g. three whips of seven segments each give 21 when all
// fly.
template <class R, std::size_t A, std::size_t B>
int CountActive(const R (&pool)[A][B]) {
  int n = 0;
  for (const auto& row : pool) n += CountActive(row);
  return n;
}
// Takes the pool as a template argument so its count can be passed as a function with no
// arguments.
template <auto& Pool>
int ActiveIn() {
  return CountActive(Pool);
}

// Calls Call exactly Count times in a row; a Count of 0 or less calls nothing.
template <void (*Call)(), int Count>
void Times() {
  for (int i = 0; i < Count; ++i) Call();
}

// Base fixture for the shot tests; tests that run several cases call SetUp again per case to start
// each from the same state.
class EnemyShotTest : public ::testing::Test {
 protected:
  // Program-start state is restored first, so the frame time, ship position and flags set after it
  // override whatever that reset leaves.
  void SetUp() override {
    RestoreProgramStartState();
    // One 60 Hz frame; tests that check per-second motion set their own FrameSeconds afterwards.
    FrameSeconds = 1.0f / 60;
    // The ship at (200, 450), alive, with no bomb active, is the known target that aimed shots are
    // computed against.
    PlayerX = 200;
    PlayerY = 450;
    PlayerAlive = 1;
    BombActive = 0;
  }
};

}  // namespace shottest
