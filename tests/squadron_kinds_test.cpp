// The five-ship and lockable squadrons over their rows: entry by schedule,
// the first Move of a new ship, the five legs and the gaps between them with
// their fire operations and play-mode conditions, the phase sheet's cells,
// exits and parking with the lock sights, and the 16-frame explosions from
// the draw and sound log. The path script's order inside a leg is checked on
// a path of its own.
#include <string>
#include <vector>

#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "enemies/phase_path.h"
#include "game/play_mode.h"
#include "game/stage_reset.h"
#include "tests/enemy_kind_fixture.h"
#include "tests/enemy_shot_fixture.h"

namespace {

using kindtest::Blit;
using kindtest::EnemyKindTest;
using kindtest::KindCase;
using kindtest::KindNamed;
using kindtest::PutShip;
using kindtest::Squadrons;

using SquadronKinds = EnemyKindTest;

using shottest::ActiveIn;
using shottest::CountActive;

// Which group a leg fires, and under which play mode.
enum When { kNever, kAlways, kExtra, kHardOrExtra };
struct Leg {
  float vx, vy;
  int (*fired)() = nullptr;  // shots of the group the leg fires
  When when = kNever;
};

struct SquadronCase {
  const char* kind;
  float rate;
  bool restarts;
  Leg legs[5];
};

const SquadronCase kCases[] = {
    {"SquadronTopLeft",
     25,
     true,
     {{0, 220},
      {110, 220, ActiveIn<SquadronTopLeftAimedStream1Pool>, kAlways},
      {210, 220, ActiveIn<SquadronTopLeftAimedStream2Pool>, kAlways},
      {310, 220},
      {410, 0}}},
    {"SquadronTopRight",
     25,
     true,
     {{0, 220},
      {-110, 220, ActiveIn<SquadronTopRightAimedStream1Pool>, kAlways},
      {-210, 220, ActiveIn<SquadronTopRightAimedStream2Pool>, kAlways},
      {-310, 220},
      {-410, 0}}},
    {"SquadronBottomLeft",
     25,
     true,
     {{0, -220},
      {110, -220, ActiveIn<SquadronBottomLeftAimedStream1Pool>, kExtra},
      {210, -220, ActiveIn<SquadronBottomLeftAimedStream2Pool>, kExtra},
      {310, -220},
      {410, 0}}},
    {"SquadronBottomRight",
     25,
     true,
     {{0, -220},
      {-110, -220, ActiveIn<SquadronBottomRightAimedStream1Pool>, kExtra},
      {-210, -220, ActiveIn<SquadronBottomRightAimedStream2Pool>, kExtra},
      {-310, -220},
      {-410, 0}}},
    {"DipSquadronLeft",
     30,
     false,
     {{220, 0}, {220, 110, ActiveIn<DipSquadronLeftAimedShot1Pool>, kAlways}, {220, 210}, {220, 310}, {0, 410}}},
    {"DipSquadronRight",
     25,
     false,
     {{-220, 0}, {-220, 110, ActiveIn<DipSquadronRightAimedShot1Pool>, kAlways}, {-220, 210}, {-220, 310}, {0, 410}}},
    {"ClimbSquadronLeft",
     30,
     false,
     {{220, 0},
      {220, -110, ActiveIn<ClimbSquadronLeftAimedShot1Pool>, kHardOrExtra},
      {220, -210},
      {220, -310},
      {0, -410}}},
    {"ClimbSquadronRight",
     30,
     false,
     {{-220, 0},
      {-220, -110, ActiveIn<ClimbSquadronRightAimedShot1Pool>, kHardOrExtra},
      {-220, -210},
      {-220, -310},
      {0, -410}}},
    {"LockSquadronTopLeft",
     40,
     true,
     {{0, 220, ActiveIn<LockSquadronTopLeftAimedStream1Pool>, kAlways},
      {110, 220, ActiveIn<LockSquadronTopLeftAimedStream2Pool>, kAlways},
      {210, 220},
      {310, 220},
      {180, 0}}},
    {"LockSquadronTopRight",
     25,
     true,
     {{0, 220, ActiveIn<LockSquadronTopRightAimedStream1Pool>, kAlways},
      {-110, 220, ActiveIn<LockSquadronTopRightAimedStream2Pool>, kAlways},
      {-210, 220},
      {-310, 220},
      {-180, 0}}},
    {"LockSquadronBottomLeft", 25, false, {{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}},
    {"LockSquadronBottomRight", 25, false, {{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}},
};

// Every shot group the squadrons fire.
int AllSquadronShots() {
  return CountActive(SquadronTopLeftAimedStream1Pool) + CountActive(SquadronTopLeftAimedStream2Pool) +
         CountActive(SquadronTopRightAimedStream1Pool) + CountActive(SquadronTopRightAimedStream2Pool) +
         CountActive(SquadronBottomLeftAimedStream1Pool) + CountActive(SquadronBottomLeftAimedStream2Pool) +
         CountActive(SquadronBottomRightAimedStream1Pool) + CountActive(SquadronBottomRightAimedStream2Pool) +
         CountActive(DipSquadronLeftAimedShot1Pool) + CountActive(DipSquadronRightAimedShot1Pool) +
         CountActive(ClimbSquadronLeftAimedShot1Pool) + CountActive(ClimbSquadronRightAimedShot1Pool) +
         CountActive(LockSquadronTopLeftAimedStream1Pool) + CountActive(LockSquadronTopLeftAimedStream2Pool) +
         CountActive(LockSquadronTopRightAimedStream1Pool) + CountActive(LockSquadronTopRightAimedStream2Pool);
}

TEST_F(SquadronKinds, TheTableHoldsEverySquadron) { EXPECT_EQ(std::size(kCases), Squadrons().size()); }

// Ship k enters on Schedule call 30(k + 1); ship 4's key is the wrap value
// and never comes. A ship freed at once after entering comes back 30 calls
// after its entry in the kinds that restart its timer, 150 in the others.
TEST_F(SquadronKinds, ShipKEntersOnCall30TimesKPlusOneAndTheFifthNever) {
  for (const SquadronCase& c : kCases) {
    SCOPED_TRACE(c.kind);
    const KindCase& kind = KindNamed(c.kind);
    ParkEnemyPools();
    int entered[5] = {0, 0, 0, 0, 0};
    for (int call = 1; call <= 300; ++call) {
      kind.schedule();
      for (int k = 0; k < 5; ++k) {
        if (kind.pool()[k].alive != 0 && entered[k] == 0) entered[k] = call;
      }
    }
    EXPECT_EQ(entered[0], 30);
    EXPECT_EQ(entered[1], 60);
    EXPECT_EQ(entered[2], 90);
    EXPECT_EQ(entered[3], 120);
    EXPECT_EQ(entered[4], 0);

    ParkEnemyPools();
    EnemyRecord& ship = kind.pool()[0];
    int again = 0;
    for (int call = 1; call <= 200 && again == 0; ++call) {
      kind.schedule();
      if (call == 30) {
        ASSERT_EQ(ship.alive, 1);
        ship.alive = 0;  // shot down and its explosion over
      } else if (ship.alive != 0) {
        again = call;
      }
    }
    EXPECT_EQ(again, c.restarts ? 60 : 180);
  }
}

// Arming puts the ship at its start with speeds 0 and phase 0, so its first
// Move leaves it where it is; that Move then sets leg 0's speeds.
TEST_F(SquadronKinds, ANewShipStandsStillOnItsFirstMove) {
  struct Start {
    const char* kind;
    float x, y;
  } starts[] = {
      {"SquadronTopLeft", 5, -100},        {"SquadronTopRight", 335, -100},    {"SquadronBottomLeft", 5, 600},
      {"SquadronBottomRight", 335, 600},   {"DipSquadronLeft", -100, 100},     {"DipSquadronRight", 440, 100},
      {"ClimbSquadronLeft", -100, 240},    {"ClimbSquadronRight", 440, 240},   {"LockSquadronTopLeft", 25, -120},
      {"LockSquadronTopRight", 315, -120}, {"LockSquadronBottomLeft", 5, 600}, {"LockSquadronBottomRight", 335, 600},
  };
  ASSERT_EQ(std::size(starts), std::size(kCases));
  for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i) {
    const SquadronCase& c = kCases[i];
    SCOPED_TRACE(c.kind);
    const KindCase& kind = KindNamed(c.kind);
    ParkEnemyPools();
    EnemyRecord& ship = kind.pool()[0];
    ship.phase = 55;
    ship.vx = ship.vy = 9;
    kind.spawnSlot(0);
    EXPECT_EQ(ship.phase, 0);
    EXPECT_EQ(ship.vx, 0);
    EXPECT_EQ(ship.vy, 0);
    FrameSeconds = 0.1f;
    kind.move();
    EXPECT_EQ(ship.x, starts[i].x);
    EXPECT_EQ(ship.y, starts[i].y);
    EXPECT_FLOAT_EQ(ship.phase, c.rate * 0.1f);
    EXPECT_EQ(ship.vx, c.legs[0].vx);
    EXPECT_EQ(ship.vy, c.legs[0].vy);
    kind.move();  // now it flies by leg 0's speeds
    EXPECT_FLOAT_EQ(ship.x, starts[i].x + c.legs[0].vx * 0.1f);
    EXPECT_FLOAT_EQ(ship.y, starts[i].y + c.legs[0].vy * 0.1f);
  }
}

// Each leg, with both ends inside, sets its speeds and fires its group under
// its play mode; a phase in a gap keeps the speeds and fires nothing. Ship 2
// makes the call while ships 0 and 1 are not alive: the streams fire from
// ships 0 and 1 anyway, the aimed shots from every ship.
TEST_F(SquadronKinds, EachLegSetsItsSpeedsAndFiresUnderItsPlayModeAndTheGapsDoNothing) {
  struct Mode {
    int difficulty, extra;
  } modes[] = {{1, 0}, {2, 0}, {1, 1}};
  const float ends[5][2] = {{0, 10}, {11, 20}, {21, 30}, {31, 40}, {41, 100}};
  for (const SquadronCase& c : kCases) {
    const KindCase& kind = KindNamed(c.kind);
    for (const Mode& mode : modes) {
      Difficulty = mode.difficulty;
      ExtraAttacks = mode.extra;
      for (int leg = 0; leg < 5; ++leg) {
        for (float phase : ends[leg]) {
          SCOPED_TRACE(std::string(c.kind) + " leg " + std::to_string(leg) + " phase " + std::to_string(phase) +
                       " difficulty " + std::to_string(mode.difficulty) + " extra " + std::to_string(mode.extra));
          ParkEnemyPools();
          ParkEnemyShotPools();
          for (int k = 0; k < 5; ++k) kind.pool()[k].x = kind.pool()[k].y = 150;
          EnemyRecord& ship = PutShip(kind, 2, 150, 150);
          ship.phase = phase;
          kind.move();
          EXPECT_EQ(ship.vx, c.legs[leg].vx);
          EXPECT_EQ(ship.vy, c.legs[leg].vy);
          const Leg& l = c.legs[leg];
          const bool fires = l.when == kAlways || (l.when == kExtra && mode.extra == 1) ||
                             (l.when == kHardOrExtra && (mode.difficulty == 2 || mode.extra == 1));
          const int fired = fires ? l.fired() : 0;
          EXPECT_EQ(fired > 0, fires);
          EXPECT_EQ(AllSquadronShots(), fired);
        }
      }
    }
    Difficulty = 2;
    ExtraAttacks = 1;
    for (float gap : {10.5f, 20.5f, 30.5f, 40.5f, 100.5f}) {
      SCOPED_TRACE(std::string(c.kind) + " gap " + std::to_string(gap));
      ParkEnemyPools();
      ParkEnemyShotPools();
      EnemyRecord& ship = PutShip(kind, 0, 150, 150);
      ship.phase = gap;
      ship.vx = 7;
      ship.vy = 8;
      kind.move();
      EXPECT_EQ(ship.vx, 7);
      EXPECT_EQ(ship.vy, 8);
      EXPECT_EQ(ship.phase, gap);
      EXPECT_EQ(AllSquadronShots(), 0);
    }
  }
  Difficulty = 1;
  ExtraAttacks = 0;
}

// The first streams fire from ship 0 and the second from ship 1, whichever
// ship calls; the aimed shots arm every free shot from its own ship.
TEST_F(SquadronKinds, StreamsFireFromShipsZeroAndOneAndAimedShotsFromEveryShip) {
  const KindCase& top = KindNamed("SquadronTopLeft");
  top.pool()[0].x = 10;
  top.pool()[0].y = 20;
  top.pool()[1].x = 30;
  top.pool()[1].y = 40;
  EnemyRecord& caller = PutShip(top, 3, 200, 200);
  caller.phase = 15;
  top.move();
  for (const AimedShotRecord& shot : SquadronTopLeftAimedStream1Pool) {
    EXPECT_EQ(shot.active, 1);
    EXPECT_EQ(shot.spawnX, 50);
    EXPECT_EQ(shot.spawnY, 70);
  }
  caller.phase = 25;
  top.move();
  for (const AimedShotRecord& shot : SquadronTopLeftAimedStream2Pool) {
    EXPECT_EQ(shot.spawnX, 70);
    EXPECT_EQ(shot.spawnY, 90);
  }

  const KindCase& dip = KindNamed("DipSquadronLeft");
  for (int k = 0; k < 5; ++k) {
    dip.pool()[k].x = 10.0f * k;
    dip.pool()[k].y = 100;
  }
  PutShip(dip, 4, 40, 100).phase = 12;
  dip.move();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(DipSquadronLeftAimedShot1Pool[k].active, 1);
    EXPECT_EQ(DipSquadronLeftAimedShot1Pool[k].spawnX, 10.0f * k + 42);
    EXPECT_EQ(DipSquadronLeftAimedShot1Pool[k].spawnY, 150);
  }
}

// A hit ship moves once more by its old speeds; then the explosion holds it
// while its phase runs on and its firing leg still fires.
TEST_F(SquadronKinds, ADyingShipKeepsItsPhaseRunningAndKeepsFiring) {
  const KindCase& kind = KindNamed("SquadronTopLeft");
  EnemyRecord& ship = PutShip(kind, 0, 100, 100);
  ship.phase = 11;
  ship.vx = 110;
  ship.vy = 220;
  FrameSeconds = 0.02f;
  kind.hit(0);
  kind.move();
  EXPECT_FLOAT_EQ(ship.x, 102.2f);
  EXPECT_FLOAT_EQ(ship.y, 104.4f);
  kind.draw();  // explosion frame 0 clears the speeds
  ParkEnemyShotPools();
  kind.move();
  EXPECT_FLOAT_EQ(ship.x, 102.2f);
  EXPECT_FLOAT_EQ(ship.y, 104.4f);
  EXPECT_FLOAT_EQ(ship.phase, 12);
  EXPECT_EQ(CountActive(SquadronTopLeftAimedStream1Pool), 4);
}

// The sheet cell follows the phase: both neighbours at 10, 20, 30 and 40,
// the earlier first; none above 100. Free ships are drawn too (parked).
TEST_F(SquadronKinds, TheSheetCellFollowsThePhaseTwiceAtTheBoundsAndNeverAbove100) {
  struct Case {
    float phase;
    std::vector<int> forward;  // cells drawn, in order
  } cases[] = {
      {0, {0}},     {5, {0}},     {10, {0, 1}}, {10.5f, {1}}, {20, {1, 2}},
      {30, {2, 3}}, {40, {3, 4}}, {70, {4}},    {100, {4}},   {100.5f, {}},
  };
  const char* sheets[] = {"Szak30", "Szak31", "Szak32", "Szak33", "Szak30", "Szak31", "Szak32", "Szak33"};
  for (int i = 0; i < 8; ++i) {
    const SquadronCase& c = kCases[i];
    const KindCase& kind = KindNamed(c.kind);
    const bool reverse = i >= 4;  // the dip and climb squadrons
    for (const Case& at : cases) {
      SCOPED_TRACE(std::string(c.kind) + " phase " + std::to_string(at.phase));
      ParkEnemyPools();
      PutShip(kind, 1, 100.7f, 200.2f).phase = at.phase;
      std::vector<Blit> want;
      for (int cell : at.forward) {
        const int n = reverse ? 4 - cell : cell;
        want.push_back({sheets[i], 100, 200, 100 * n, 0, 100 * n + 100, 100});
      }
      std::vector<Blit> drawn;
      for (const Blit& b : Logged([&] { kind.draw(); }).blits) {
        if (b.y == 200) drawn.push_back(b);  // the parked slots draw far off
      }
      EXPECT_EQ(drawn, want);
    }
  }
}

// The lockable kinds draw one 119 x 119 cell on every leg, and a locked
// sight 30 px inside the ship's corner.
TEST_F(SquadronKinds, LockableShipsDrawOneCellAndALockedSightOverThem) {
  const KindCase& kind = KindNamed("LockSquadronTopRight");
  PutShip(kind, 2, 100.9f, 200.5f).phase = 35;
  LockSquadronTopRightLockMarkers[2] = {0, 0, 1, 0};
  const std::vector<Blit> want = {{"Szak41", 100, 200, 0, 0, 119, 119}, {"Rock1", 130, 230, 0, 0, 60, 60}};
  EXPECT_EQ(Logged([&] { kind.draw(); }).blits, want);
  EXPECT_EQ(LockSquadronTopRightLockMarkers[2].x, 130);
  EXPECT_EQ(LockSquadronTopRightLockMarkers[2].y, 230);
}

// Exit bounds are strict: a ship exactly on one stays, one just beyond is
// parked in the same Move: the five-ship squadrons at (-500, 2550), the
// lockable ones at (160, 2550).
TEST_F(SquadronKinds, ShipsLeaveJustBeyondTheirBoundsAndAreParked) {
  struct Bound {
    float x, y;    // exactly on a bound
    float dx, dy;  // the step beyond it
  };
  const Bound belowOrRight[] = {{440, 300, 0.5f, 0}, {200, 600, 0, 0.5f}};
  const Bound belowOrLeft[] = {{-100, 300, -0.5f, 0}, {200, 600, 0, 0.5f}};
  const Bound aboveOrRight[] = {{440, 300, 0.5f, 0}, {200, -100, 0, -0.5f}};
  const Bound aboveOrLeft[] = {{-100, 300, -0.5f, 0}, {200, -100, 0, -0.5f}};
  const Bound anySide[] = {{-120, 300, -0.5f, 0}, {440, 300, 0.5f, 0}, {200, -120, 0, -0.5f}, {200, 600, 0, 0.5f}};
  struct Case {
    const char* kind;
    std::vector<Bound> bounds;
    float parkX;
  } cases[] = {
      {"SquadronTopLeft", {std::begin(belowOrRight), std::end(belowOrRight)}, -500},
      {"SquadronTopRight", {std::begin(belowOrLeft), std::end(belowOrLeft)}, -500},
      {"SquadronBottomLeft", {std::begin(belowOrRight), std::end(belowOrRight)}, -500},
      {"SquadronBottomRight", {std::begin(belowOrLeft), std::end(belowOrLeft)}, -500},
      {"DipSquadronLeft", {std::begin(belowOrRight), std::end(belowOrRight)}, -500},
      {"DipSquadronRight", {std::begin(belowOrLeft), std::end(belowOrLeft)}, -500},
      {"ClimbSquadronLeft", {std::begin(aboveOrRight), std::end(aboveOrRight)}, -500},
      {"ClimbSquadronRight", {std::begin(aboveOrLeft), std::end(aboveOrLeft)}, -500},
      {"LockSquadronTopLeft", {std::begin(anySide), std::end(anySide)}, 160},
      {"LockSquadronTopRight", {std::begin(anySide), std::end(anySide)}, 160},
      {"LockSquadronBottomLeft", {std::begin(anySide), std::end(anySide)}, 160},
      {"LockSquadronBottomRight", {std::begin(anySide), std::end(anySide)}, 160},
  };
  FrameSeconds = 0;
  for (const Case& c : cases) {
    const KindCase& kind = KindNamed(c.kind);
    for (const Bound& b : c.bounds) {
      SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(b.x) + ", " + std::to_string(b.y));
      EnemyRecord& ship = PutShip(kind, 1, b.x, b.y);
      ship.phase = 10.5f;  // a gap: the speeds stay
      ship.vx = ship.vy = 0;
      kind.move();
      EXPECT_EQ(ship.alive, 1);
      ship.x += b.dx;
      ship.y += b.dy;
      kind.move();
      EXPECT_EQ(ship.alive, 0);
      EXPECT_EQ(ship.x, c.parkX);
      EXPECT_EQ(ship.y, 2550);
    }
  }
}

// A lockable ship that leaves unlocks a sight outside x -30 to B, y -70 to
// 600 and puts it at (190, 0); a sight on the area's edge stays locked.
TEST_F(SquadronKinds, ALeavingLockableShipUnlocksAStraySightOnly) {
  struct Case {
    const char* kind;
    LockMarkerRecord* sights;
    int right;  // B
  } cases[] = {
      {"LockSquadronTopLeft", LockSquadronTopLeftLockMarkers, 440},
      {"LockSquadronTopRight", LockSquadronTopRightLockMarkers, 441},
      {"LockSquadronBottomLeft", LockSquadronBottomLeftLockMarkers, 442},
      {"LockSquadronBottomRight", LockSquadronBottomRightLockMarkers, 443},
  };
  struct Sight {
    int x, y;
    bool stays;
  };
  for (const Case& c : cases) {
    const Sight sights[] = {{c.right, 100, true}, {c.right + 1, 100, false}, {-30, 600, true}, {-31, 100, false},
                            {100, -70, true},     {100, -71, false},         {100, 601, false}};
    const KindCase& kind = KindNamed(c.kind);
    for (const Sight& s : sights) {
      SCOPED_TRACE(std::string(c.kind) + " sight at " + std::to_string(s.x) + ", " + std::to_string(s.y));
      PutShip(kind, 3, 700, 300);
      c.sights[3] = {s.x, s.y, 1, 0};
      kind.move();
      EXPECT_EQ(kind.pool()[3].x, 160);
      EXPECT_EQ(c.sights[3].locked, s.stays ? 1 : 0);
      EXPECT_EQ(c.sights[3].x, s.stays ? s.x : 190);
      EXPECT_EQ(c.sights[3].y, s.stays ? s.y : 0);
    }
    // Spawn unlocks the slot's sight and puts it at (290, 0).
    ParkEnemyPools();
    c.sights[1] = {5, 6, 1, 0};
    kind.spawnSlot(1);
    EXPECT_EQ(c.sights[1].locked, 0);
    EXPECT_EQ(c.sights[1].x, 290);
    EXPECT_EQ(c.sights[1].y, 0);
  }
}

// After the stage reset every squadron ship waits at (-500, -500); the first
// Move parks the free lockable ships at (160, 2550) and moves their sights,
// which the reset left at (-500, 500), to (190, 0).
TEST_F(SquadronKinds, TheFirstMoveAfterTheResetParksLockableShipsAndTheirSights) {
  ResetStageObjects();
  for (const KindCase& kind : Squadrons()) {
    SCOPED_TRACE(kind.name);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(kind.pool()[k].x, -500);
      EXPECT_EQ(kind.pool()[k].y, -500);
    }
  }
  const KindCase& kind = KindNamed("LockSquadronBottomLeft");
  kind.move();
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(kind.pool()[k].x, 160);
    EXPECT_EQ(kind.pool()[k].y, 2550);
    EXPECT_EQ(LockSquadronBottomLeftLockMarkers[k].x, 190);
    EXPECT_EQ(LockSquadronBottomLeftLockMarkers[k].y, 0);
  }
}

// Cell 3 of a ship whose corner is at (100, 200): a travelling piece (a, b)
// stands at (120 + 3a, 220 + 3b).
Blit Blast(const char* strip, int x, int y) { return {strip, x, y, 240, 0, 320, 80}; }
Blit Bit(int x, int y) { return {"Zbak6b", x, y, 120, 0, 160, 40}; }

// 16 frames: the sound at the first and the ninth, the slot freed and parked
// by the 16th; the pieces of each layout, and one blast cell without effects.
// The dip, climb and lockable wrecks keep their speeds without effects.
TEST_F(SquadronKinds, EachExplosionRunsSixteenFramesWithTwoSoundsInItsLayout) {
  // (-4, -6), (+1, +7), (+7, -1), (-6, +3), (-7, -6), (+5, -8)
  const std::vector<Blit> debris = {Blast("Zbak2b", 100, 200),
                                    Bit(108, 202),
                                    Bit(123, 241),
                                    Bit(141, 217),
                                    Bit(102, 229),
                                    Bit(99, 202),
                                    Bit(135, 196)};
  // (-6, +1), (-6, -6), (+6, -4), (-2, +6), the corner, (+6, +6)
  const std::vector<Blit> dive = {Blast("Zbak2b", 102, 223), Blast("Zbak2b", 102, 202), Blast("Zbak2b", 138, 208),
                                  Blast("Zbak2b", 114, 238), Blast("Zbak2b", 100, 200), Blast("Zbak2b", 138, 238)};
  // (+6, -1), (+6, +6), (-6, +4), (+2, -6), the corner, (-6, -6)
  const std::vector<Blit> climb = {Blast("Zbak2b", 138, 217), Blast("Zbak2b", 138, 238), Blast("Zbak2b", 102, 232),
                                   Blast("Zbak2b", 126, 202), Blast("Zbak2b", 100, 200), Blast("Zbak2b", 102, 202)};
  // The corner, then (-6, -6), (+6, +2), (-6, +6), (+1, -6), all ImgZbak3b.
  const std::vector<Blit> lock = {Blast("Zbak3b", 100, 200), Blast("Zbak3b", 102, 202), Blast("Zbak3b", 138, 226),
                                  Blast("Zbak3b", 102, 238), Blast("Zbak3b", 123, 202)};
  const std::vector<Blit> single = {Blast("Zbak2b", 100, 200)};
  struct Case {
    const char* kind;
    const std::vector<Blit>& pieces;
    bool driftsWithoutEffects;
    LockMarkerRecord* sights;
  } cases[] = {
      {"SquadronTopLeft", debris, false, nullptr},
      {"SquadronTopRight", debris, false, nullptr},
      {"SquadronBottomLeft", debris, false, nullptr},
      {"SquadronBottomRight", debris, false, nullptr},
      {"DipSquadronLeft", dive, true, nullptr},
      {"DipSquadronRight", dive, true, nullptr},
      {"ClimbSquadronLeft", climb, true, nullptr},
      {"ClimbSquadronRight", climb, true, nullptr},
      {"LockSquadronTopLeft", lock, true, LockSquadronTopLeftLockMarkers},
      {"LockSquadronTopRight", lock, true, LockSquadronTopRightLockMarkers},
      {"LockSquadronBottomLeft", lock, true, LockSquadronBottomLeftLockMarkers},
      {"LockSquadronBottomRight", lock, true, LockSquadronBottomRightLockMarkers},
  };
  ASSERT_EQ(std::size(cases), Squadrons().size());
  for (const Case& c : cases) {
    for (int effects : {1, 0}) {
      SCOPED_TRACE(std::string(c.kind) + " effects " + std::to_string(effects));
      EffectsFlag = effects;
      const KindCase& kind = KindNamed(c.kind);
      ParkEnemyPools();
      EnemyRecord& ship = PutShip(kind, 0, 100.5f, 200.9f);
      ship.vx = 5;
      ship.vy = 6;
      ship.hitGuard = 3;
      if (c.sights) c.sights[0] = {130, 230, 1, 0};
      kind.hit(0);
      int booms = 0;
      for (int frame = 0; frame < 16; ++frame) {
        EXPECT_EQ(ship.alive, 1);
        const kindtest::CallLog log = Logged([&] { kind.draw(); });
        booms += log.booms;
        EXPECT_EQ(log.booms, frame == 0 || frame == 8 ? 1 : 0);
        std::vector<Blit> ownBlits;  // not the free slots, parked far off
        for (const Blit& b : log.blits) {
          if (b.x > -200 && b.y > -200 && b.y < 1000) ownBlits.push_back(b);
        }
        if (frame == 3) {
          EXPECT_EQ(ownBlits, effects == 1 ? c.pieces : single);
        }
        if (frame == 0) {
          const bool kept = effects == 0 && c.driftsWithoutEffects;
          EXPECT_EQ(ship.vx, kept ? 5 : 0);
          EXPECT_EQ(ship.vy, kept ? 6 : 0);
        }
      }
      EXPECT_EQ(booms, 2);
      EXPECT_EQ(ship.alive, 0);
      EXPECT_EQ(ship.dying, 0);
      EXPECT_EQ(ship.explosionFrame, 0);
      EXPECT_EQ(ship.explosionPass, 0);
      EXPECT_EQ(ship.hitGuard, 3);  // never written
      EXPECT_EQ(ship.x, -500);
      EXPECT_EQ(ship.y, 2550);
      if (c.sights) {
        EXPECT_EQ(c.sights[0].locked, 0);
        EXPECT_EQ(c.sights[0].x, 290);
        EXPECT_EQ(c.sights[0].y, 0);
      }
    }
  }
}

// The path script in one Move: the speeds are set before the leg's fire
// operations run, in the leg's order and under their conditions.
std::vector<std::string> g_calls;
EnemyRecord* g_ship = nullptr;
void FireA() { g_calls.push_back("A vx " + std::to_string(static_cast<int>(g_ship->vx))); }
void FireB() { g_calls.push_back("B"); }
void FireC() { g_calls.push_back("C"); }

constexpr PathLeg kTestLegs[] = {
    {0, 10, Writes(40), Writes(50), {}, {}, {Fires(FireA), Fires(FireB, PlayCondition::kExtraAttacks1), Fires(FireC)}},
    SpeedLeg(11, 20, 1, 2, Fires(FireC, PlayCondition::kDifficulty2OrExtra)),
};
constexpr PhasePath kTestPath = PhaseScript(10, SpeedStep::kBeforeClock, 21, kTestLegs);

TEST(PhasePath, ALegSetsItsSpeedsThenCallsItsFiresInOrderUnderTheirConditions) {
  EnemyRecord ship = {};
  g_ship = &ship;
  FrameSeconds = 0.1f;
  Difficulty = 1;
  ExtraAttacks = 0;
  g_calls.clear();
  FlyPath(ship, kTestPath);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A vx 40", "C"}));
  ExtraAttacks = 1;
  g_calls.clear();
  FlyPath(ship, kTestPath);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A vx 40", "B", "C"}));
  // The ship moved by the speeds the first call set.
  EXPECT_FLOAT_EQ(ship.x, 4);
  EXPECT_FLOAT_EQ(ship.y, 5);
  ExtraAttacks = 0;
  Difficulty = 2;
  ship.phase = 15;
  g_calls.clear();
  FlyPath(ship, kTestPath);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"C"}));
  // Reaching the wrap value sends the phase back to 0 after the legs ran.
  ship.phase = 20;
  g_calls.clear();
  FlyPath(ship, kTestPath);
  EXPECT_EQ(ship.phase, 0);
  EXPECT_TRUE(g_calls.empty());
  Difficulty = 1;
}

}  // namespace
