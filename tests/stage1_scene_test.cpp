// The stage-1 frame: first frame, pause and continue, music, clock and power-up windows.
#include "stages/stage1/stage1_scene.h"

#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "game/flow_state.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "game/time_limit.h"
#include "platform/audio.h"
#include "player/power_up_state.h"
#include "player/ship_state.h"
#include "tests/pixel_fixture.h"

namespace {

class Stage1Frame : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    SceneNumber = PreviousScene = 2;
    SceneChanged = 0;
    FrameSeconds = 0.0f;
    PowerUp.active = 0;
    Lives = 999;  // no continue prompt in the way
  }
};

TEST_F(Stage1Frame, FirstFrameClearsPauseAndStartsTheMusicAndClock) {
  Paused = 1;
  ContinuePromptUp = 1;
  TimeLimitMode = 1;
  SceneChanged = 1;
  FrameSeconds = 0.5f;
  int presents = plat::headless::PresentCount();
  RunStage1Scene();
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinuePromptUp, 0);
  EXPECT_EQ(TimeLimitMode, 0);
  EXPECT_FLOAT_EQ(StageTimeline, 10.0f);
  EXPECT_EQ(StageMusicCounter, 1);
  EXPECT_EQ(plat::headless::PresentCount(), presents + 1);
  bool opened = false;
  for (const std::string& c : plat::headless::MciCommandLog())
    opened = opened || c.find("ZKMG1.MID") != std::string::npos;
  EXPECT_TRUE(opened);
}

TEST_F(Stage1Frame, PausedFramesDrawNothingAndYContinuesOnlyFromThePrompt) {
  Paused = 1;
  StageTimeline = 40.0f;
  FrameSeconds = 1.0f;
  LastKey = 'Y';
  int presents = plat::headless::PresentCount();
  RunStage1Scene();  // paused by S: Y does nothing
  EXPECT_EQ(Paused, 1);
  EXPECT_FLOAT_EQ(StageTimeline, 40.0f);
  EXPECT_EQ(plat::headless::PresentCount(), presents);

  ContinuePromptUp = 1;
  Lives = 0;
  Score = 777;
  PlayerAlive = 0;
  RunStage1Scene();  // the continue is itself a paused frame
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(ContinuePromptUp, 0);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerInvulnerable, 1);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_FLOAT_EQ(StageTimeline, 40.0f);
  EXPECT_EQ(plat::headless::PresentCount(), presents);
}

TEST_F(Stage1Frame, PowerUpWindowsAreClosedAtBothEnds) {
  struct Case {
    float t;
    bool released;
  } cases[] = {{99.9f, false}, {100.0f, true}, {150.0f, true},  {150.1f, false},
               {300.0f, true}, {960.0f, true}, {1000.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    PowerUp = {-500, 2550, 0, 0, 0};
    StageTimeline = c.t;
    RunStage1Scene();
    EXPECT_EQ(PowerUp.active == 1, c.released);
  }
}

}  // namespace

#include <string>
#include <vector>

#include "game/asset_handles.h"
#include "game/backdrop.h"
#include "game/boss_reset.h"
#include "game/new_game_reset.h"
#include "game/play_mode.h"
#include "game/stage_reset.h"
#include "player/bomb_pools.h"
#include "player/ship.h"
#include "player/shot_state.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"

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
  RunStage1Scene();
  ASSERT_EQ(PlayerX, 190.0f);
  BombShotPool[0] = {100, 100, 0, 1, 0, 0, 0};
  ShotPoolB[0] = {200, 300, 0, 10, 1};
  PowerUp = {50, 50, 0, 1, 0};
  RepeatCounterA = 3;  // the next held-fire call fires a triplet
  plat::headless::SetDrawLog(true);
  RunStage1Scene();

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
