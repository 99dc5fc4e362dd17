// The squadrons' streams and aimed shots as rows of their templates: each
// group's exit bounds and player box, the two ways a stream is freed (shot by
// shot, or the whole line once its slot 0 has left), and what they draw.
#include <string>
#include <vector>

#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "tests/enemy_kind_fixture.h"

namespace {

using kindtest::Blit;
using kindtest::EnemyKindTest;

using SquadronShots = EnemyKindTest;

struct GroupCase {
  const char* name;
  void (*move)();
  AimedShotRecord* shots;
  int count;
  float margin;  // gone once x + margin < 0 or y + margin < 0
  float boxLeft, boxTop;
};

const GroupCase kGroups[] = {
    {"SquadronTopLeftAimedStream1", MoveSquadronTopLeftAimedStream1, SquadronTopLeftAimedStream1Pool, 4, 20, 10, 20},
    {"SquadronTopLeftAimedStream2", MoveSquadronTopLeftAimedStream2, SquadronTopLeftAimedStream2Pool, 5, 20, 10, 20},
    {"SquadronTopRightAimedStream1", MoveSquadronTopRightAimedStream1, SquadronTopRightAimedStream1Pool, 4, 20, 10, 20},
    {"SquadronTopRightAimedStream2", MoveSquadronTopRightAimedStream2, SquadronTopRightAimedStream2Pool, 5, 20, 10, 20},
    {"SquadronBottomLeftAimedStream1", MoveSquadronBottomLeftAimedStream1, SquadronBottomLeftAimedStream1Pool, 4, 20,
     10, 20},
    {"SquadronBottomLeftAimedStream2", MoveSquadronBottomLeftAimedStream2, SquadronBottomLeftAimedStream2Pool, 5, 20,
     10, 20},
    {"SquadronBottomRightAimedStream1", MoveSquadronBottomRightAimedStream1, SquadronBottomRightAimedStream1Pool, 4, 20,
     10, 20},
    {"SquadronBottomRightAimedStream2", MoveSquadronBottomRightAimedStream2, SquadronBottomRightAimedStream2Pool, 5, 20,
     10, 20},
    {"LockSquadronTopLeftAimedStream1", MoveLockSquadronTopLeftAimedStream1, LockSquadronTopLeftAimedStream1Pool, 4, 20,
     10, 20},
    {"LockSquadronTopLeftAimedStream2", MoveLockSquadronTopLeftAimedStream2, LockSquadronTopLeftAimedStream2Pool, 5, 20,
     10, 20},
    {"LockSquadronTopRightAimedStream1", MoveLockSquadronTopRightAimedStream1, LockSquadronTopRightAimedStream1Pool, 4,
     20, 10, 20},
    {"LockSquadronTopRightAimedStream2", MoveLockSquadronTopRightAimedStream2, LockSquadronTopRightAimedStream2Pool, 5,
     20, 10, 20},
    {"DipSquadronLeftAimedShot1", MoveDipSquadronLeftAimedShot1, DipSquadronLeftAimedShot1Pool, 5, 16, 14, 24},
    {"DipSquadronRightAimedShot1", MoveDipSquadronRightAimedShot1, DipSquadronRightAimedShot1Pool, 5, 16, 14, 24},
    {"ClimbSquadronLeftAimedShot1", MoveClimbSquadronLeftAimedShot1, ClimbSquadronLeftAimedShot1Pool, 5, 16, 14, 24},
    {"ClimbSquadronRightAimedShot1", MoveClimbSquadronRightAimedShot1, ClimbSquadronRightAimedShot1Pool, 5, 16, 14, 24},
};

// Slot 0 alone flies, standing still at (x, y); one Move.
void MoveOneShotAt(const GroupCase& g, float x, float y) {
  for (int k = 0; k < g.count; ++k) g.shots[k] = {};
  AimedShotRecord& shot = g.shots[0];
  shot.x = x;
  shot.y = y;
  shot.active = 1;
  PlayerAlive = 1;
  g.move();
}

// Bounds are strict, the box inclusive; the full-screen build's right bound
// (620) is checked by that build's own run.
TEST_F(SquadronShots, EachGroupLeavesAtItsBoundsAndKillsInsideItsBox) {
  FrameSeconds = 1.0f / 60;
  for (const GroupCase& g : kGroups) {
    SCOPED_TRACE(g.name);
    PlayerX = 190;
    PlayerY = 470;
    const float m = g.margin;
    struct At {
      float x, y;
      bool stays;
    } exits[] = {{-m, 300, true}, {-m - 0.5f, 300, false}, {440, 300, true}, {440.5f, 300, false},
                 {200, -m, true}, {200, -m - 0.5f, false}, {200, 600, true}, {200, 600.5f, false}};
    for (const At& at : exits) {
      SCOPED_TRACE(std::to_string(at.x) + ", " + std::to_string(at.y));
      MoveOneShotAt(g, at.x, at.y);
      EXPECT_EQ(g.shots[0].active, at.stays ? 1 : 0);
      EXPECT_EQ(g.shots[0].y, at.stays ? at.y : 2550);
    }
    PlayerX = 100;
    PlayerY = 300;
    const At box[] = {
        {100 + g.boxLeft, 300 + g.boxTop, false},   {130, 330, false},   {99.5f + g.boxLeft, 300 + g.boxTop, true},
        {100 + g.boxLeft, 299.5f + g.boxTop, true}, {130.5f, 330, true}, {130, 330.5f, true}};
    for (const At& at : box) {
      SCOPED_TRACE(std::string("box ") + std::to_string(at.x) + ", " + std::to_string(at.y));
      MoveOneShotAt(g, at.x, at.y);
      EXPECT_EQ(PlayerAlive, at.stays ? 1 : 0);  // `stays` here: the ship lives
      EXPECT_EQ(g.shots[0].active, 1);           // a shot that kills flies on
    }
  }
}

// A five-ship squadron's stream frees a shot that leaves and re-arms that
// one alone at its own speed.
TEST_F(SquadronShots, AShotClearedStreamReArmsTheOneShotThatLeft) {
  FrameSeconds = 1.0f / 60;
  SquadronTopLeftPool[0].x = 100;
  SquadronTopLeftPool[0].y = 100;
  FireSquadronTopLeftAimedStream1();
  AimedShotRecord* line = SquadronTopLeftAimedStream1Pool;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(line[k].active, 1);
  MoveSquadronTopLeftAimedStream1();
  line[2].x = 441;
  MoveSquadronTopLeftAimedStream1();
  EXPECT_EQ(line[2].active, 0);
  const float before = line[1].x;
  FireSquadronTopLeftAimedStream1();
  EXPECT_EQ(line[2].active, 1);
  EXPECT_EQ(line[2].x, 140);
  EXPECT_EQ(line[2].y, 150);
  EXPECT_EQ(line[2].speed, 310);
  EXPECT_EQ(line[1].x, before);  // the others fly on untouched
}

// A lockable squadron's stream keeps the whole line until its slot 0, the
// slowest shot, has left; a line armed above the top is freed at once.
TEST_F(SquadronShots, ALineClearedStreamWaitsForItsSlowestShot) {
  FrameSeconds = 1.0f / 60;
  LockSquadronTopLeftPool[0].x = 100;
  LockSquadronTopLeftPool[0].y = 100;
  FireLockSquadronTopLeftAimedStream1();
  AimedShotRecord* line = LockSquadronTopLeftAimedStream1Pool;
  EXPECT_EQ(line[3].speed, 320);
  line[3].x = 500;
  MoveLockSquadronTopLeftAimedStream1();
  EXPECT_EQ(line[3].active, 1);
  const float far = line[3].x;
  FireLockSquadronTopLeftAimedStream1();
  EXPECT_EQ(line[3].x, far);  // still its shot: nothing re-armed
  line[0].y = 601;
  MoveLockSquadronTopLeftAimedStream1();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(line[k].active, 0);
    EXPECT_EQ(line[k].y, 2550);
  }

  // Ship 0 at its start above the field: the gun point lies above the top bound.
  LockSquadronTopLeftPool[0].y = -120;
  FireLockSquadronTopLeftAimedStream1();
  MoveLockSquadronTopLeftAimedStream1();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(line[k].active, 0);
}

// The streams draw every slot, parked ones too, and step each strip on; the
// aimed shots draw and step only the flying ones. Both strips have 24 cells.
TEST_F(SquadronShots, StreamsStepEverySlotAndAimedShotsOnlyTheFlyingOnes) {
  AimedShotRecord* line = SquadronBottomRightAimedStream2Pool;
  for (int k = 0; k < 5; ++k) line[k] = {};
  line[0].x = 100.9f;
  line[0].y = 200.2f;
  line[0].active = 1;
  line[0].frame = 23;
  line[3].x = -500;
  line[3].y = 2550;
  line[3].frame = 7;
  const kindtest::CallLog streams = Logged([] { DrawSquadronBottomRightAimedStream2(); });
  ASSERT_FALSE(streams.blits.empty());
  EXPECT_EQ(streams.blits[0], (Blit{"Val20241", 100, 200, 460, 0, 480, 20}));
  EXPECT_EQ(line[0].frame, 0);
  EXPECT_EQ(line[3].frame, 8);
  EXPECT_EQ(line[4].frame, 1);

  AimedShotRecord* shots = ClimbSquadronRightAimedShot1Pool;
  for (int k = 0; k < 5; ++k) shots[k] = {};
  shots[2] = {23, 0, 50.5f, 60.5f, 0, 0, 0, 0, 0, 0, 0, 1};
  shots[4].frame = 5;
  const kindtest::CallLog aimed = Logged([] { DrawClimbSquadronRightAimedShot1(); });
  EXPECT_EQ(aimed.blits, (std::vector<Blit>{{"Val16241", 50, 60, 368, 0, 384, 16}}));
  EXPECT_EQ(shots[2].frame, 0);
  EXPECT_EQ(shots[4].frame, 5);
}

}  // namespace
