// The cruisers and the large single ships over their rows: the cruisers'
// random column and sinking, their eight-cell explosion that sinks on; the
// single ships' three legs, the hang above the field after the phase wraps
// and their bounds; the heavy hover ship's frame-counted steps, its 25th
// contact and its sixteen-cell explosion.
#include <functional>
#include <string>
#include <vector>

#include "enemies/kinds/cruisers_single_ships.h"
#include "enemies/kinds/single_ship_shots.h"
#include "engine/random.h"
#include "game/play_mode.h"
#include "player/target_test.h"
#include "tests/enemy_kind_fixture.h"
#include "tests/enemy_shot_fixture.h"

namespace {

using kindtest::Blit;
using kindtest::EnemyKindTest;

using LargeShips = EnemyKindTest;

using shottest::ActiveIn;
using shottest::CountActive;

// The one ship of a pool, alive at (x, y).
EnemyRecord& Ship(EnemyRecord* pool, float x, float y) {
  EnemyRecord& ship = pool[0];
  ship.x = x;
  ship.y = y;
  ship.alive = 1;
  return ship;
}

// Cell 3 of a blast at (x, y).
Blit Blast(const char* strip, int x, int y) { return {strip, x, y, 240, 0, 320, 80}; }

struct CruiserCase {
  const char* name;
  EnemyRecord* pool;
  void (*spawn)();
  void (*move)();
  void (*draw)();
  void (*hit)();
  int columns;
  float top;
  const char* fifthToSeventh;  // the strip of the fifth to seventh cells
};

const CruiserCase kCruisers[] = {
    {"CruiserA", CruiserAPool, SpawnCruiserA, MoveCruiserA, DrawCruiserA, HitCruiserA, 200, -220, "Zbak3b"},
    {"CruiserB", CruiserBPool, SpawnCruiserB, MoveCruiserB, DrawCruiserB, HitCruiserB, 240, -160, "Zbak2b"},
    {"CruiserSpare", CruiserSparePool, SpawnCruiserSpare, MoveCruiserSpare, DrawCruiserSpare, HitCruiserSpare, 300,
     -120, "Zbak2b"},
};

// Spawn draws the column, then the speed; only a free cruiser is armed. It
// sinks straight down and is freed once its top edge is past y 600.
TEST_F(LargeShips, ACruiserSinksFromARandomColumnAboveTheField) {
  for (const CruiserCase& c : kCruisers) {
    SCOPED_TRACE(c.name);
    SeedRand(77);
    const int column = Rand(), speed = Rand();
    EnemyRecord& ship = c.pool[0];
    ship = {};
    ship.animFrame = ship.explosionFrame = 5;
    ship.explosionPass = 1;
    ship.dying = 1;
    SeedRand(77);
    c.spawn();
    EXPECT_EQ(ship.x, static_cast<float>(column % c.columns));
    EXPECT_EQ(ship.y, c.top);
    EXPECT_EQ(ship.vy, static_cast<float>(60 + speed % 60));
    EXPECT_EQ(ship.alive, 1);
    EXPECT_EQ(ship.dying, 0);
    EXPECT_EQ(ship.animFrame, 0);
    EXPECT_EQ(ship.explosionFrame, 0);
    EXPECT_EQ(ship.explosionPass, 1);
    c.spawn();  // alive: nothing
    EXPECT_EQ(ship.y, c.top);

    ship.x = 50;
    ship.y = 599;
    ship.vy = 10;
    FrameSeconds = 0.1f;
    c.move();
    EXPECT_EQ(ship.x, 50);
    EXPECT_EQ(ship.y, 600);
    EXPECT_EQ(ship.alive, 1);
    c.move();
    EXPECT_EQ(ship.alive, 0);
    EXPECT_EQ(ship.x, -500);
    EXPECT_EQ(ship.y, 2550);
  }
}

// Eight cells at fixed places on the hull, the same with or without
// effects; the wreck keeps its speed and sinks on; 16 frames, two sounds.
TEST_F(LargeShips, ACruiserExplodesInEightCellsAndSinksOnWhileItBurns) {
  for (const CruiserCase& c : kCruisers) {
    for (int effects : {1, 0}) {
      SCOPED_TRACE(std::string(c.name) + " effects " + std::to_string(effects));
      EffectsFlag = effects;
      EnemyRecord& ship = Ship(c.pool, 100.5f, 200.9f);
      ship.vy = 50;
      c.hit();
      FrameSeconds = 0;
      int booms = 0;
      for (int frame = 0; frame < 3; ++frame) booms += Logged([&] { c.draw(); }).booms;
      const std::vector<Blit> want = {Blast("Zbak3b", 75, 235),         Blast("Zbak3b", 235, 235),
                                      Blast("Zbak3b", 155, 155),        Blast("Zbak3b", 155, 315),
                                      Blast(c.fifthToSeventh, 98, 178), Blast(c.fifthToSeventh, 212, 178),
                                      Blast(c.fifthToSeventh, 98, 292), Blast("Zbak3b", 212, 292)};
      EXPECT_EQ(Logged([&] { c.draw(); }).blits, want);
      EXPECT_EQ(ship.animFrame, 4);  // the cell counter
      EXPECT_EQ(ship.vy, 50);
      FrameSeconds = 0.1f;
      c.move();
      EXPECT_FLOAT_EQ(ship.y, 205.9f);
      for (int frame = 4; frame < 16; ++frame) {
        EXPECT_EQ(ship.alive, 1);
        booms += Logged([&] { c.draw(); }).booms;
      }
      EXPECT_EQ(booms, 2);
      EXPECT_EQ(ship.alive, 0);
      EXPECT_EQ(ship.dying, 0);
      EXPECT_EQ(ship.animFrame, 0);
      EXPECT_EQ(ship.y, 2550);
    }
  }
}

struct SingleCase {
  const char* name;
  EnemyRecord* pool;
  void (*spawn)();
  void (*move)();
  void (*draw)();
  float rate;
  float startX, yBase;
  int yRange;              // 0: fixed
  float right;             // bound
  float enterDx, enterDy;  // one entering Move of 0.02 s at vx 200
  float gap;               // a phase that one Move leaves between the entering and firing legs
  float leaveDx, leaveDy;  // one leaving Move of 0.02 s at vy 280
  int (*drops)();
  int (*whips)();  // null: none
};

const SingleCase kSingles[] = {
    {"HoverShipLeft", HoverShipLeftPool, SpawnHoverShipLeft, MoveHoverShipLeft, DrawHoverShipLeft, 45, -200, 100, 60,
     440, 4, 0, 50.05f, 5, -5.6f, ActiveIn<HoverShipLeftQuadDrop1Pool>, nullptr},
    {"HoverShipRight", HoverShipRightPool, SpawnHoverShipRight, MoveHoverShipRight, DrawHoverShipRight, 45, 440, 100,
     60, 440, -4, 0, 50.05f, -5, -5.6f, ActiveIn<HoverShipRightQuadDrop1Pool>, nullptr},
    {"WhipShipLeft", WhipShipLeftPool, SpawnWhipShipLeft, MoveWhipShipLeft, DrawWhipShipLeft, 45, -200, 50, 50, 440, 4,
     0, 50.05f, 5, -5.6f, ActiveIn<WhipShipLeftQuadDrop1Pool>,
     [] { return CountActive(WhipShipLeftWhip1Pool) + CountActive(WhipShipLeftWhip2Pool); }},
    {"WhipShipRight", WhipShipRightPool, SpawnWhipShipRight, MoveWhipShipRight, DrawWhipShipRight, 45, 460, 50, 50, 460,
     -4, 0, 50.05f, -5, -5.6f, ActiveIn<WhipShipRightQuadDrop1Pool>,
     [] { return CountActive(WhipShipRightWhip1Pool) + CountActive(WhipShipRightWhip2Pool); }},
    {"DiveShipLeft", DiveShipLeftPool, SpawnDiveShipLeft, MoveDiveShipLeft, DrawDiveShipLeft, 40, -200, -150, 0, 440, 4,
     3.4f, 40.1f, 3, 5.6f, ActiveIn<DiveShipLeftSpreadDrop1Pool>, nullptr},
    {"DiveShipRight", DiveShipRightPool, SpawnDiveShipRight, MoveDiveShipRight, DrawDiveShipRight, 40, 440, -150, 0,
     440, -4, 3.4f, 40.1f, -3, 5.6f, ActiveIn<DiveShipRightSpreadDrop1Pool>, nullptr},
};

// Spawn: the start (y drawn for the hover and whip ships), vx 200, vy 280,
// phase 0. A ship at its start is not out, even at x 440 or 460.
TEST_F(LargeShips, ASingleShipStartsAtItsEdgeWithItsSpeeds) {
  for (const SingleCase& c : kSingles) {
    SCOPED_TRACE(c.name);
    SeedRand(9);
    const int r = Rand();
    EnemyRecord& ship = c.pool[0];
    ship = {};
    ship.phase = 77;
    SeedRand(9);
    c.spawn();
    EXPECT_EQ(ship.x, c.startX);
    EXPECT_EQ(ship.y, c.yRange > 0 ? c.yBase + static_cast<float>(r % c.yRange) : c.yBase);
    EXPECT_EQ(ship.vx, 200);
    EXPECT_EQ(ship.vy, 280);
    EXPECT_EQ(ship.phase, 0);
    FrameSeconds = 0;
    c.move();
    EXPECT_EQ(ship.alive, 1);
    ship.x = c.right + 0.5f;
    c.move();
    EXPECT_EQ(ship.alive, 0);
    EXPECT_EQ(ship.y, 2550);
  }
}

// One Move of 0.02 s in each leg: entering moves across by vx (the dive
// ships also down at 170 px/s); between legs nothing moves; the firing leg
// stops it (vx 0) and fires its drop, and the whip ships' whips in the hard
// or extra modes; leaving goes up (the dive ships down) at vy and across at
// 250 (150) px/s; past phase 120 the phase wraps to 0, and the entering leg
// then no longer moves it across.
TEST_F(LargeShips, EachLegOfASingleShipsPathMovesStopsOrFires) {
  FrameSeconds = 0.02f;
  for (const SingleCase& c : kSingles) {
    SCOPED_TRACE(c.name);
    ParkEnemyShotPools();
    Difficulty = 1;
    ExtraAttacks = 0;
    EnemyRecord& ship = Ship(c.pool, 100, 100);
    ship.vx = 200;
    ship.vy = 280;
    ship.phase = 10;
    c.move();
    EXPECT_FLOAT_EQ(ship.x, 100 + c.enterDx);
    EXPECT_FLOAT_EQ(ship.y, 100 + c.enterDy);
    EXPECT_FLOAT_EQ(ship.phase, 10 + c.rate * 0.02f);

    ship.x = ship.y = 100;
    ship.phase = c.gap;
    c.move();
    EXPECT_EQ(ship.x, 100);
    EXPECT_EQ(ship.y, 100);
    EXPECT_EQ(ship.vx, 200);
    EXPECT_EQ(c.drops(), 0);

    ship.phase = 60;
    c.move();
    EXPECT_EQ(ship.vx, 0);
    EXPECT_EQ(ship.vy, 280);
    EXPECT_EQ(ship.x, 100);
    EXPECT_EQ(ship.y, 100);
    EXPECT_GT(c.drops(), 0);
    if (c.whips) {
      EXPECT_EQ(c.whips(), 0);
      Difficulty = 2;
      c.move();
      EXPECT_EQ(c.whips(), 14);
      Difficulty = 1;
    }

    ship.phase = 80;
    c.move();
    EXPECT_FLOAT_EQ(ship.x, 100 + c.leaveDx);
    EXPECT_FLOAT_EQ(ship.y, 100 + c.leaveDy);

    ship.x = ship.y = 100;
    ship.phase = 120.5f;
    c.move();
    EXPECT_EQ(ship.phase, 0);
    EXPECT_EQ(ship.x, 100);
    EXPECT_EQ(ship.y, 100);
    c.move();
    EXPECT_EQ(ship.x, 100);  // vx is 0 now
    EXPECT_FLOAT_EQ(ship.y, 100 + c.enterDy);
  }
}

// At 60 frames per second a hover ship that enters at y 159 has not left
// the top when its phase wraps: it hangs there, fires its quad drop again
// from there and then leaves.
TEST_F(LargeShips, AHoverShipEnteringLowHangsAboveTheFieldAndFiresAgain) {
  FrameSeconds = 1.0f / 60;
  SpawnHoverShipLeft();
  EnemyRecord& ship = HoverShipLeftPool[0];
  ship.y = 159;
  int moves = 0;
  float last = 0;
  while (ship.phase >= last && moves < 400) {
    last = ship.phase;
    MoveHoverShipLeft();
    ++moves;
  }
  ASSERT_EQ(ship.phase, 0);
  EXPECT_EQ(ship.alive, 1);
  EXPECT_GT(ship.y, -160);
  EXPECT_LT(ship.y, -140);
  const float x = ship.x, y = ship.y;
  ParkEnemyShotPools();
  while (ship.phase < 51) MoveHoverShipLeft();
  EXPECT_EQ(ship.x, x);
  EXPECT_EQ(ship.y, y);
  EXPECT_EQ(CountActive(HoverShipLeftQuadDrop1Pool), 4);
  EXPECT_EQ(HoverShipLeftQuadDrop1Pool[0].y, y + 90);
  for (int more = 0; more < 200 && ship.alive != 0; ++more) MoveHoverShipLeft();
  EXPECT_EQ(ship.alive, 0);
  EXPECT_GT(ship.phase, 70);
}

// The single ships burn in the cruisers' eight places, which move with the
// ship; DiveShipRight's last four one pixel further out.
TEST_F(LargeShips, ASingleShipBurnsInEightPlacesAndFliesOn) {
  const std::vector<Blit> hull = {Blast("Zbak3b", 75, 235),  Blast("Zbak3b", 235, 235), Blast("Zbak3b", 155, 155),
                                  Blast("Zbak3b", 155, 315), Blast("Zbak2b", 98, 178),  Blast("Zbak2b", 212, 178),
                                  Blast("Zbak2b", 98, 292),  Blast("Zbak3b", 212, 292)};
  const std::vector<Blit> diveRight = {Blast("Zbak3b", 75, 235),  Blast("Zbak3b", 235, 235), Blast("Zbak3b", 155, 155),
                                       Blast("Zbak3b", 155, 315), Blast("Zbak2b", 97, 177),  Blast("Zbak2b", 213, 177),
                                       Blast("Zbak2b", 97, 293),  Blast("Zbak3b", 213, 293)};
  for (const SingleCase& c : kSingles) {
    SCOPED_TRACE(c.name);
    EnemyRecord& ship = Ship(c.pool, 100, 200);
    ship.animFrame = 3;
    ship.dying = 1;
    ship.vx = 200;
    EXPECT_EQ(Logged([&] { c.draw(); }).blits, std::string(c.name) == "DiveShipRight" ? diveRight : hull);
    EXPECT_EQ(ship.vx, 200);
    FrameSeconds = 0.02f;
    ship.phase = 10;
    c.move();  // still on its path
    EXPECT_FLOAT_EQ(ship.x, 100 + c.enterDx);
    FrameSeconds = 0;
  }
}

// Spawn: x drawn from 0 to 139, y -300, speeds 80, its contact count and step
// counter back to 0. One hit takes 25 contacts.
TEST_F(LargeShips, TheHeavyHoverShipStartsAfreshAndDiesAtItsTwentyFifthContact) {
  SeedRand(5);
  const int r = Rand();
  EnemyRecord& ship = HeavyHoverShipPool[0];
  ship.hitCount = 24;
  ship.stepCounter = 33;
  SeedRand(5);
  SpawnHeavyHoverShip();
  EXPECT_EQ(ship.x, static_cast<float>(r % 140));
  EXPECT_EQ(ship.y, -300);
  EXPECT_EQ(ship.vx, 80);
  EXPECT_EQ(ship.vy, 80);
  EXPECT_EQ(ship.hitCount, 0);
  EXPECT_EQ(ship.stepCounter, 0);
  for (int contact = 1; contact <= 24; ++contact) HitEnemyTarget(kHeavyHoverShipInfo, 0, kPassB);
  EXPECT_EQ(ship.dying, 0);
  HitEnemyTarget(kHeavyHoverShipInfo, 0, kPassB);
  EXPECT_EQ(ship.dying, 1);
}

// Frames 1 to 20 sink it by 130 px/s, 21 to 50 hold it and fire, 51 to 60
// sink it by 60 px/s; frame 61 moves nothing and counts on from 8.
TEST_F(LargeShips, TheHeavyHoverShipSinksInStepsCountedInFrames) {
  struct Step {
    int before, after;
    float dy;
    bool fires;
  } steps[] = {{0, 1, 13, false},  {19, 20, 13, false}, {20, 21, 0, true}, {49, 50, 0, true},
               {50, 51, 6, false}, {59, 60, 6, false},  {60, 8, 0, false}, {8, 9, 13, false}};
  FrameSeconds = 0.1f;
  EnemyRecord& ship = Ship(HeavyHoverShipPool, 100, 0);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.before);
    ParkEnemyShotPools();
    ship.stepCounter = s.before;
    ship.y = 0;
    ship.vx = 80;
    MoveHeavyHoverShip();
    EXPECT_EQ(ship.stepCounter, s.after);
    EXPECT_FLOAT_EQ(ship.y, s.dy);
    EXPECT_EQ(ship.x, 100);
    EXPECT_EQ(CountActive(HeavyHoverShipSpreadDrop1Pool), s.fires ? 6 : 0);
    EXPECT_EQ(ship.vx, s.fires ? 0 : 80);
  }
  // Out beyond any side.
  for (auto at : {std::pair<float, float>{-300.5f, 0}, {440.5f, 0}, {0, -300.5f}, {0, 600.5f}}) {
    Ship(HeavyHoverShipPool, at.first, at.second).stepCounter = 55;
    FrameSeconds = 0;
    MoveHeavyHoverShip();
    EXPECT_EQ(ship.alive, 0);
  }
}

// Sixteen cells: the eight of DiveShipRight, then the same 100 px right and
// down; 16 frames, two sounds.
TEST_F(LargeShips, TheHeavyHoverShipBurnsInSixteenPlaces) {
  EnemyRecord& ship = Ship(HeavyHoverShipPool, 100, 200);
  ship.animFrame = 3;
  ship.dying = 1;
  const std::vector<Blit> want = {
      Blast("Zbak3b", 75, 235),  Blast("Zbak3b", 235, 235), Blast("Zbak3b", 155, 155), Blast("Zbak3b", 155, 315),
      Blast("Zbak2b", 97, 177),  Blast("Zbak2b", 213, 177), Blast("Zbak2b", 97, 293),  Blast("Zbak3b", 213, 293),
      Blast("Zbak3b", 175, 335), Blast("Zbak3b", 335, 335), Blast("Zbak3b", 255, 255), Blast("Zbak3b", 255, 415),
      Blast("Zbak2b", 197, 277), Blast("Zbak2b", 313, 277), Blast("Zbak2b", 197, 393), Blast("Zbak3b", 313, 393)};
  EXPECT_EQ(Logged([] { DrawHeavyHoverShip(); }).blits, want);
  ship.animFrame = 0;
  int booms = 0;
  for (int frame = 0; frame < 16; ++frame) booms += Logged([] { DrawHeavyHoverShip(); }).booms;
  EXPECT_EQ(booms, 2);
  EXPECT_EQ(ship.alive, 0);
  EXPECT_EQ(ship.y, 2550);
}

}  // namespace
