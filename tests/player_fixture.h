// A fresh game for the player's ship and weapons: every target parked off the
// field, points counting, one 60 fps frame.
#pragma once
#include "engine/frame_pacer.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "platform/messages.h"
#include "player/ship_state.h"
#include "player/target_table.h"
#include "tests/headless_fixture.h"

class PlayerTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ParkAllTargets();
    FrameSeconds = 1.0f / 60;
    ShipType = 1;
    KeyboardControl = 1;
    PlayLevel = 1;
    Difficulty = 1;
    ExtraAttacks = 0;
    PlayerX = 190;
    PlayerY = 400;
    PlayerAlive = 1;
  }

  static void SetKey(int vk, bool down) {
    plat::DispatchMessage(plat::Msg{1, down ? plat::WM_KEYDOWN : plat::WM_KEYUP, static_cast<plat::WParam>(vk), 0});
  }

  static void ParkAllTargets() {
    for (const KindInfo* kind : kEnemyKinds) {
      for (int slot = 0; slot < kind->slots; ++slot) {
        kind->pool[slot].x = -500;
        kind->pool[slot].y = 2550;
      }
    }
    for (const BossInfo* boss : kBosses) {
      boss->state->x = -500;
      boss->state->y = 2550;
    }
  }
};

// Virtual keys the ship reads.
