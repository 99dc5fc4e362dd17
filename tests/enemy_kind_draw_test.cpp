// How the enemy kinds draw a ship: picture and drawn size, jet flames over or
// under it, free slots in the plain and the guarded form, and the lock sight
// over a locked ship.
#include "tests/enemy_kind_fixture.h"

namespace {

using kindtest::Blit;
using kindtest::EnemyKindTest;
using kindtest::KindNamed;
using kindtest::Kinds;
using kindtest::PutShip;

using EnemyKindDraw = EnemyKindTest;

Blit Whole(const char* picture, int x, int y, int w, int h) { return {picture, x, y, 0, 0, w, h}; }
// Flame cell 5 of a 20 x 70 strip.
Blit Flame(const char* strip, int x, int y) { return {strip, x, y, 100, 0, 120, 70}; }

TEST_F(EnemyKindDraw, EachKindDrawsItsShipAndFlamesAtTheTruncatedCorner) {
  struct Case {
    const char* kind;
    std::vector<Blit> blits;
  } cases[] = {
      {"JetDropper", {Whole("Szak10", 100, 200, 70, 80), Flame("Zfire1", 125, 145)}},
      {"SlowDropper", {Whole("Szak6", 100, 200, 79, 79)}},
      {"JetCarrier", {Flame("Zfire2", 105, 146), Flame("Zfire2", 155, 146), Whole("Szak9", 100, 200, 80, 80)}},
      {"JetBomber", {Flame("Zfire2", 101, 154), Flame("Zfire2", 159, 154), Whole("Szak12", 100, 200, 80, 100)}},
      {"TrackerA", {Whole("Szak6", 100, 200, 79, 79)}},
      {"TrackerB", {Whole("Szak6", 100, 200, 79, 79)}},
      {"LaneDiverLeft", {Whole("Szak1", 100, 200, 60, 60)}},
      {"LaneDiverRight", {Whole("Szak1", 100, 200, 60, 60)}},
      {"RiserSmall", {Whole("Szak3", 100, 200, 80, 100)}},
      {"RiserLarge", {Whole("Szak4", 100, 200, 100, 120)}},
      {"CrosserLeft", {Whole("Szak6", 100, 200, 80, 80)}},
      {"CrosserRight", {Whole("Szak6", 100, 200, 80, 80)}},
      {"SweeperLeft", {Whole("Szak13", 100, 200, 80, 60)}},
      {"SweeperRight", {Whole("Szak13", 100, 200, 80, 60)}},
      {"DiagonalSquadronLeft", {Whole("Szak21", 100, 200, 90, 90)}},
      {"DiagonalSquadronRight", {Whole("Szak22", 100, 200, 90, 90)}},
      {"CornerDiverLeft", {Whole("Szak21", 100, 200, 90, 90)}},
      {"CornerDiverRight", {Whole("Szak22", 100, 200, 90, 90)}},
      {"SideDiverLeft", {Whole("Szak21", 100, 200, 90, 90)}},
      {"SideDiverRight", {Whole("Szak22", 100, 200, 90, 90)}},
      {"GunshipLeft", {Whole("Szak52", 100, 200, 200, 160)}},
      {"GunshipRight", {Whole("Szak52", 100, 200, 200, 160)}},
  };
  ASSERT_EQ(std::size(cases), Kinds().size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kindtest::KindCase& kind = KindNamed(c.kind);
    const bool flames = c.blits.size() > 1;
    const bool plain = kind.row->draw.form == DrawForm::kPlain;
    EnemyRecord& ship = PutShip(kind, 0, 100.9f, 200.4f);
    ship.animFrame = 5;
    EXPECT_EQ(Logged(kind.draw).blits, c.blits);
    EXPECT_EQ(ship.animFrame, flames ? 6 : 5);
    // A free slot on the field: the plain form still draws it, the guarded one does not.
    ship.alive = 0;
    ship.animFrame = 5;
    EXPECT_EQ(Logged(kind.draw).blits, plain ? c.blits : std::vector<Blit>{});
    ship.alive = 1;
    // The flame strip's last cell is followed by its first.
    ship.animFrame = 19;
    kind.draw();
    EXPECT_EQ(ship.animFrame, flames ? 0 : 19);
  }
}

TEST_F(EnemyKindDraw, FreeParkedSlotsShowNothingButTheirFlamesStillCycle) {
  for (int draw = 1; draw <= 25; ++draw) {
    EXPECT_TRUE(Logged(DrawJetDropper).blits.empty());
    EXPECT_EQ(JetDropperPool[2].animFrame, draw % 20);
  }
}

// A locked sight follows its ship at the kind's offset and is drawn over it;
// when the ship's explosion ends it is unlocked and waits at (290, rest y).
TEST_F(EnemyKindDraw, ALockedSightIsMovedOntoItsShipAndResetWhenTheExplosionEnds) {
  struct Case {
    const char* kind;
    LockMarkerRecord* sights;  // the array the kind's slots use
    int x, y;                  // the sight over a ship at (100, 200)
    int restY;
  } cases[] = {
      {"RiserSmall", RiserSmallLockMarkers, 110, 220, 500},
      {"RiserLarge", RiserLargeLockMarkers, 120, 230, 0},
      {"CrosserLeft", CrosserLeftLockMarkers, 110, 210, 0},
      {"CrosserRight", CrosserRightLockMarkers, 110, 210, 0},
      {"SweeperLeft", SweeperLeftLockMarkers, 110, 210, 0},
      {"SweeperRight", SweeperRightLockMarkers, 110, 210, 0},
      {"CornerDiverLeft", CornerDiverLeftLockMarkers, 115, 215, 0},
      {"CornerDiverRight", CornerDiverRightLockMarkers, 115, 215, 0},
      {"SideDiverLeft", CornerDiverLeftLockMarkers, 115, 215, 0},
      {"SideDiverRight", CornerDiverRightLockMarkers, 115, 215, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const kindtest::KindCase& kind = KindNamed(c.kind);
    LockMarkerRecord& sight = c.sights[1];
    EnemyRecord& ship = PutShip(kind, 1, 100.9f, 200.4f);
    sight = {7, 8, 0, 0};
    EXPECT_EQ(Logged(kind.draw).blits.size(), 1u);  // unlocked: the ship only
    EXPECT_EQ(sight.x, 7);
    sight.locked = 1;
    std::vector<Blit> blits = Logged(kind.draw).blits;
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[1], Whole("Rock1", c.x, c.y, 60, 60));
    EXPECT_EQ(sight.x, c.x);
    EXPECT_EQ(sight.y, c.y);
    kind.hit(1);
    for (int draw = 0; draw < 16; ++draw) kind.draw();
    EXPECT_EQ(ship.alive, 0);
    EXPECT_EQ(sight.locked, 0);
    EXPECT_EQ(sight.x, 290);
    EXPECT_EQ(sight.y, c.restY);
  }
  // The diagonal squadrons have no sights and touch none.
  PutShip(KindNamed("DiagonalSquadronLeft"), 0, 100, 200);
  CornerDiverLeftLockMarkers[0] = {7, 8, 1, 0};
  EXPECT_EQ(Logged(DrawDiagonalSquadronLeft).blits.size(), 1u);
  EXPECT_EQ(CornerDiverLeftLockMarkers[0].x, 7);
}

// Side diver slot k and corner diver slot k share one marker: each draw moves
// it onto its own ship, and the kind drawn last decides where it stays.
TEST_F(EnemyKindDraw, ASharedSightIsDrawnAtEachDiverInTurn) {
  PutShip(KindNamed("CornerDiverLeft"), 0, 100, 100);
  PutShip(KindNamed("SideDiverLeft"), 0, 250, 300);
  CornerDiverLeftLockMarkers[0].locked = 1;
  std::vector<Blit> blits = Logged([] {
                              DrawCornerDiverLeft();
                              DrawSideDiverLeft();
                            }).blits;
  ASSERT_EQ(blits.size(), 4u);
  EXPECT_EQ(blits[1], Whole("Rock1", 115, 115, 60, 60));
  EXPECT_EQ(blits[3], Whole("Rock1", 265, 315, 60, 60));
  EXPECT_EQ(CornerDiverLeftLockMarkers[0].x, 265);
  EXPECT_EQ(CornerDiverLeftLockMarkers[2].locked, 0);
}

}  // namespace
