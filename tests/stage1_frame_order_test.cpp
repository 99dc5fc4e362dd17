// The order of a stage-1 frame's draws and sounds, read from the headless back end's log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/asset_handles.h"
#include "game/backdrop.h"
#include "game/flow_state.h"
#include "game/new_game_reset.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/stage_reset.h"
#include "game/time_limit.h"
#include "platform/audio.h"
#include "player/bomb_pools.h"
#include "player/power_up_state.h"
#include "player/ship.h"
#include "player/ship_state.h"
#include "player/shot_state.h"
#include "stages/boss_reset.h"
#include "stages/stage1/stage1_scene.h"
#include "stages/stage_frame.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"
#include "tests/pixel_fixture.h"

namespace {

class Stage1FrameOrder : public GameAssetsTest {
 protected:
  void SetUp() override {
    GameAssetsTest::SetUp();
    WriteAssets();
    LoadGameAssets();
    ResetNewGame();
    ResetStageObjects();
    ResetBosses();
    SceneNumber = PreviousScene = 2;
    SceneChanged = 0;
    FrameSeconds = 0.1f;
    BackdropMode = 0;
    PlayLevel = 1;
    ShipType = 1;
    KeyboardControl = 1;
  }

  static std::string Picture(int object) {
    struct Named {
      const int* handle;
      const char* name;
    } const names[] = {{&ImgBback8s, "layer8"}, {&ImgBback1s, "layer1"},   {&ImgMymy, "mymy"},  {&ImgFbom1, "bomb"},
                       {&ImgFlw1_3, "shot-b"},  {&ImgSpower1, "power-up"}, {&ImgMyme1, "ship"}, {&ImgSuji09, "digits"}};
    for (const Named& n : names) {
      if (*n.handle == object) return n.name;
    }
    return "object " + std::to_string(object);
  }
  static std::string Sound(int slot) { return slot == SndShot ? "shot" : "slot " + std::to_string(slot); }
};

// The frame is drawn in the stage-frame order and presented before the ship
// moves under the keys and fires.
TEST_F(Stage1FrameOrder, DrawsInFrameOrderThenPresentsThenMovesTheShip) {
  PlayerX = 190;
  PlayerY = 400;
  PlayerAlive = 1;
  Lives = 999;
  // Right and C read pressed on the first frame, held from the second on.
  plat::DispatchMessage(plat::Msg{1, plat::WM_KEYDOWN, plat::VK_RIGHT, 0});
  plat::DispatchMessage(plat::Msg{1, plat::WM_KEYDOWN, 'C', 0});
  RunStageFrame(kStage1);
  ASSERT_EQ(PlayerX, 190.0f);
  BombShotPool[0] = {100, 100, 0, 1, 0, 0, 0};
  ShotPoolB[0] = {200, 300, 0, 10, 1};
  PowerUp = {50, 50, 0, 1, 0};
  RepeatCounterA = 3;  // the next held-fire call fires a triplet
  plat::headless::SetDrawLog(true);
  RunStageFrame(kStage1);

  const std::vector<std::string> expected = {
      "fill",                                       // clear
      "layer8",  "mymy",       "layer1",            // backdrop: layer 8, stars, layer 1
      "bomb",    "shot-b",     "power-up", "ship",  // bombs, player shots, power-up, ship
      "digits",  "mymy",                            // score panel
      "present", "sound:shot",                      // then the ship moves and fires
  };
  EXPECT_EQ(LogWords(Picture, Sound), expected);
  // The ship was drawn where it stood before it moved.
  for (const plat::headless::LogEntry& e : plat::headless::DrawLog()) {
    if (e.kind == plat::headless::LogKind::kBlit && ObjectOf(e.from) == ImgMyme1) {
      EXPECT_EQ(e.x, 190);
    }
  }
  EXPECT_GT(PlayerX, 190.0f);
}

}  // namespace
