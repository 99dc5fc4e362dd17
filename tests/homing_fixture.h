// The homing weapons' tests: a stage just reset, every target parked, no
// points yet, and flying records made to measure.
#pragma once
#include "enemies/enemy_pools.h"
#include "enemies/homing_records.h"
#include "game/score_state.h"
#include "game/stage_reset.h"
#include "tests/player_fixture.h"

class HomingTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ResetStageObjects();
    ParkAllTargets();
    Score = 0;
  }
  static MissileRecord Flying(float x, float y, float speed, float clock, float heading = 0) {
    MissileRecord m = {};
    m.x = x;
    m.y = y;
    m.active = 1;
    m.speed = speed;
    m.clock = clock;
    m.heading = heading;
    return m;
  }
};
