// The enemy kinds' explosions, read from the draw and sound log: the pieces of
// one frame for each kind, the two passes with their sound, the freed slot,
// the gunship wreck that flies on, and a dying slot that is no longer alive.
#include "engine/random.h"
#include "tests/enemy_kind_fixture.h"

namespace {

using kindtest::Blit;
using kindtest::EnemyKindTest;
using kindtest::KindNamed;
using kindtest::Kinds;
using kindtest::PutShip;

using EnemyKindExplosion = EnemyKindTest;

// Cell 3 (source x 240 for blast cells, 120 for debris) of a ship whose
// corner is at (100, 200): a travelling piece (a, b) stands at (120 + 3a, 220 + 3b).
Blit Blast(const char* strip, int x, int y) { return {strip, x, y, 240, 0, 320, 80}; }
Blit Bit(int x, int y) { return {"Zbak6b", x, y, 120, 0, 160, 40}; }

TEST_F(EnemyKindExplosion, EachKindDrawsItsPiecesInItsOrderWithAndWithoutEffects) {
  const std::vector<Blit> jetDropper = {Blast("Zbak3b", 100, 200), Blast("Zbak3b", 102, 202), Blast("Zbak3b", 138, 226),
                                        Blast("Zbak3b", 102, 238), Blast("Zbak3b", 123, 202)};
  const std::vector<Blit> single = {Blast("Zbak2b", 100, 200)};
  // (-4, -6), (+1, +7), (+7, -1), (-6, +3), then (-7, -6) or (+7, +6), then (+5, -8).
  const std::vector<Blit> dropperDebris = {Blast("Zbak2b", 100, 200),
                                           Bit(108, 202),
                                           Bit(123, 241),
                                           Bit(141, 217),
                                           Bit(102, 229),
                                           Bit(99, 202),
                                           Bit(135, 196)};
  const std::vector<Blit> diverDebris = {Blast("Zbak2b", 100, 200),
                                         Bit(108, 202),
                                         Bit(123, 241),
                                         Bit(141, 217),
                                         Bit(102, 229),
                                         Bit(141, 238),
                                         Bit(135, 196)};
  // The crossers': (-4, -6), (-1, +7), (-7, -1), (-6, +3), (+7, +6), (+5, -8).
  const std::vector<Blit> crosserDebris = {Blast("Zbak2b", 100, 200),
                                           Bit(108, 202),
                                           Bit(117, 241),
                                           Bit(99, 217),
                                           Bit(102, 229),
                                           Bit(141, 238),
                                           Bit(135, 196)};
  // Four pieces, the main blast fifth, the last piece over it.
  const std::vector<Blit> jetBomber = {Blast("Zbak2b", 138, 217), Blast("Zbak2b", 138, 238), Blast("Zbak2b", 102, 232),
                                       Blast("Zbak2b", 126, 202), Blast("Zbak2b", 100, 200), Blast("Zbak2b", 102, 202)};
  const std::vector<Blit> trackerA = {Blast("Zbak2b", 100, 200), Bit(105, 205), Bit(138, 238), Bit(102, 232)};
  const std::vector<Blit> trackerB = {
      Blast("Zbak2b", 100, 200), Bit(108, 202), Bit(138, 235), Bit(102, 229), Bit(138, 202), Bit(135, 205)};
  const std::vector<Blit> sweeper = {Blast("Zbak3b", 100, 200), Blast("Zbak3b", 102, 202), Blast("Zbak3b", 138, 226),
                                     Blast("Zbak3b", 102, 238), Blast("Zbak3b", 123, 202)};
  // Fixed places on the 200 x 160 hull: (-25, 35), (135, 35), (55, -45), (55, 115),
  // (-2, -22), (112, -22), (-2, 92), (112, 92).
  const std::vector<Blit> gunshipLeft = {
      Blast("Zbak2b", 75, 235), Blast("Zbak3b", 235, 235), Blast("Zbak2b", 155, 155), Blast("Zbak2b", 155, 315),
      Blast("Zbak2b", 98, 178), Blast("Zbak2b", 212, 178), Blast("Zbak3b", 98, 292),  Blast("Zbak3b", 212, 292)};
  std::vector<Blit> gunshipRight = gunshipLeft;
  gunshipRight[6].picture = "Zbak2b";

  struct Case {
    const char* kind;
    std::vector<Blit> effects, plain;
  } cases[] = {
      {"JetDropper", jetDropper, jetDropper},
      {"SlowDropper", dropperDebris, single},
      {"JetCarrier", dropperDebris, single},
      {"JetBomber", jetBomber, jetBomber},
      {"TrackerA", trackerA, trackerA},
      {"TrackerB", trackerB, trackerB},
      {"LaneDiverLeft", single, single},
      {"LaneDiverRight", single, single},
      {"RiserSmall", single, single},
      {"RiserLarge", single, single},
      {"CrosserLeft", crosserDebris, single},
      {"CrosserRight", crosserDebris, single},
      {"SweeperLeft", sweeper, single},
      {"SweeperRight", sweeper, single},
      {"DiagonalSquadronLeft", diverDebris, single},
      {"DiagonalSquadronRight", diverDebris, single},
      {"CornerDiverLeft", single, single},
      {"CornerDiverRight", single, single},
      {"SideDiverLeft", diverDebris, single},
      {"SideDiverRight", diverDebris, single},
      {"GunshipLeft", gunshipLeft, gunshipLeft},
      {"GunshipRight", gunshipRight, gunshipRight},
  };
  ASSERT_EQ(std::size(cases), Kinds().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kindtest::KindCase& kind = KindNamed(c.kind);
    for (int effects : {1, 0}) {
      SCOPED_TRACE(effects);
      EffectsFlag = effects;
      EnemyRecord& ship = PutShip(kind, 0, 100.9f, 200.4f);  // drawn at whole pixels
      ship.dying = 1;
      ship.explosionFrame = 3;
      ship.explosionPass = 0;
      kindtest::CallLog log = Logged(kind.draw);
      EXPECT_EQ(log.blits, effects == 1 ? c.effects : c.plain);
      EXPECT_EQ(log.booms, 0);
      EXPECT_EQ(ship.explosionFrame, 4);
    }
  }
}

// Cells 0 to n-1 twice, the sound at cell 0 of each pass, the slot free and
// parked after the last cell; a second hit changes nothing.
TEST_F(EnemyKindExplosion, EveryKindPlaysTwoPassesWithTheSoundAtEachStartAndThenFreesTheSlot) {
  for (const kindtest::KindCase& kind : Kinds()) {
    SCOPED_TRACE(kind.name);
    const bool jetDropper = std::string(kind.name) == "JetDropper";
    const int cells = jetDropper ? 10 : 8;
    const bool gunship = std::string(kind.name).rfind("Gunship", 0) == 0;
    EnemyRecord& ship = PutShip(kind, 0, 150, 250);
    ship.vx = 30;
    ship.vy = 40;
    kind.hit(0);
    for (int draw = 0; draw < 2 * cells; ++draw) {
      SCOPED_TRACE(draw);
      if (draw == 5) kind.hit(0);
      kindtest::CallLog log = Logged(kind.draw);
      ASSERT_FALSE(log.blits.empty());
      // Every piece shows the same cell; the first one is a blast cell.
      const int cell = draw % cells;
      EXPECT_EQ(log.blits[0].left, 80 * cell);
      EXPECT_EQ(log.booms, cell == 0 ? 1 : 0);
      EXPECT_EQ(ship.alive, draw < 2 * cells - 1 ? 1 : 0);
      // The wreck stops; only the gunships keep their speed.
      EXPECT_EQ(ship.vy, gunship ? 40 : 0);
    }
    EXPECT_EQ(ship.dying, 0);
    EXPECT_EQ(ship.explosionFrame, 0);
    EXPECT_EQ(ship.explosionPass, 0);
    EXPECT_EQ(ship.x, -500);
    EXPECT_EQ(ship.y, 2550);
    // Parked and free: the next draw shows nothing and plays nothing.
    kindtest::CallLog after = Logged(kind.draw);
    EXPECT_TRUE(after.blits.empty());
    EXPECT_EQ(after.booms, 0);
  }
}

// The gunship flies on at 10 px per frame on each axis (vy 40, a quarter
// second a frame) and its eight pieces travel with it.
TEST_F(EnemyKindExplosion, AGunshipWreckDriftsAlongItsDiagonalForItsSixteenDraws) {
  FrameSeconds = 0.25f;
  for (const char* name : {"GunshipLeft", "GunshipRight"}) {
    SCOPED_TRACE(name);
    const kindtest::KindCase& kind = KindNamed(name);
    const int side = std::string(name) == "GunshipLeft" ? 1 : -1;
    const int startX = side == 1 ? 30 : 200;
    EnemyRecord& ship = PutShip(kind, 0, static_cast<float>(startX), 60);
    ship.vy = 40;
    kind.hit(0);
    for (int frame = 1; frame <= 16; ++frame) {
      SCOPED_TRACE(frame);
      kind.move();
      const int x = startX + side * 10 * frame, y = 60 + 10 * frame;
      kindtest::CallLog log = Logged(kind.draw);
      ASSERT_EQ(log.blits.size(), 8u);
      EXPECT_EQ(log.blits[0].x, x - 25);
      EXPECT_EQ(log.blits[0].y, y + 35);
      EXPECT_EQ(log.blits[7].x, x + 112);
      EXPECT_EQ(log.blits[7].y, y + 92);
      EXPECT_EQ(log.booms, frame == 1 || frame == 9 ? 1 : 0);
    }
    EXPECT_EQ(ship.alive, 0);
    EXPECT_EQ(ship.y, 2550);
    EXPECT_EQ(ship.vy, 40);
  }
}

// A ship hit just before the one Move step that takes it off the field: the
// plain form plays the whole explosion at the parked position (heard, not
// seen); the guarded form shows nothing and keeps the slot dying until Spawn
// arms it, which keeps the pass count.
TEST_F(EnemyKindExplosion, ASlotDyingButNoLongerAliveExplodesParkedInThePlainFormAndWaitsInTheGuardedOne) {
  FrameSeconds = 0.5f;
  const kindtest::KindCase& dropper = KindNamed("JetDropper");
  EnemyRecord& falling = PutShip(dropper, 0, 100, 590);
  falling.vy = 100;
  dropper.hit(0);
  dropper.move();
  ASSERT_EQ(falling.alive, 0);
  ASSERT_EQ(falling.dying, 1);
  int booms = 0;
  for (int draw = 0; draw < 20; ++draw) {
    kindtest::CallLog log = Logged(dropper.draw);
    EXPECT_TRUE(log.blits.empty());
    booms += log.booms;
  }
  EXPECT_EQ(booms, 2);
  EXPECT_EQ(falling.dying, 0);
  EXPECT_EQ(falling.x, -500);

  // A crosser that passes the right bound (440) in that step.
  const kindtest::KindCase& crosser = KindNamed("CrosserLeft");
  EnemyRecord& ship = PutShip(crosser, 1, 420, 100);
  ship.vx = 60;
  ship.vy = 0;
  ship.explosionPass = 1;  // left over from an explosion cut short by a re-arming
  crosser.hit(1);
  crosser.move();
  ASSERT_EQ(ship.alive, 0);
  for (int draw = 0; draw < 20; ++draw) {
    kindtest::CallLog log = Logged(crosser.draw);
    EXPECT_TRUE(log.blits.empty());
    EXPECT_EQ(log.booms, 0);
  }
  EXPECT_EQ(ship.dying, 1);
  crosser.spawn();
  EXPECT_EQ(ship.alive, 1);
  EXPECT_EQ(ship.dying, 0);
  EXPECT_EQ(ship.explosionPass, 1);
  // Its next explosion is one pass short: freed after 8 draws.
  FrameSeconds = 0;
  ship.x = 100;
  ship.y = 100;
  crosser.hit(1);
  int draws = 0;
  while (ship.alive != 0 && draws < 40) {
    crosser.draw();
    ++draws;
  }
  EXPECT_EQ(draws, 8);
}

}  // namespace
