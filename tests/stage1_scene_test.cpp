// The stage-1 frame: first frame, pause and continue, music, clock and power-up windows.
#include "stages/stage1/stage1_scene.h"
#include "stages/stage_frame.h"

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
  // Scene and previous scene are both 2 with SceneChanged clear, so the frame skips the
  // first-frame steps unless a test sets SceneChanged, as the first test does.
  void SetUp() override {
    PixelTest::SetUp();
    SceneNumber = PreviousScene = 2;
    SceneChanged = 0;
    // Zero frame time keeps the clock still; each test sets its own.
    FrameSeconds = 0.0f;
    PowerUp.active = 0;
    Lives = 999;  // no continue prompt in the way
  }
};

TEST_F(Stage1Frame, FirstFrameClearsPauseAndStartsTheMusicAndClock) {
  // Every flag the first frame resets is set beforehand so each reset shows; the MCI log is then
  // searched for the stage music being opened.
  Paused = 1;
  ContinuePromptUp = 1;
  TimeLimitMode = 1;
  SceneChanged = 1;
  FrameSeconds = 0.5f;
  int presents = plat::headless::PresentCount();
  RunStageFrame(kStage1);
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
  RunStageFrame(kStage1);  // paused by S: Y does nothing
  EXPECT_EQ(Paused, 1);
  EXPECT_FLOAT_EQ(StageTimeline, 40.0f);
  EXPECT_EQ(plat::headless::PresentCount(), presents);

  // Y continues only once the prompt is up: lives become 111, bombs 5, score 0 and the ship
  // revives invulnerable, yet the frame presents nothing and the clock stays at 40.
  ContinuePromptUp = 1;
  Lives = 0;
  Score = 777;
  PlayerAlive = 0;
  RunStageFrame(kStage1);  // the continue is itself a paused frame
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
    // Each case starts from a parked, inactive power-up, so an active one afterwards can only come
    // from this frame's release.
    PowerUp = {-500, 2550, 0, 0, 0};
    StageTimeline = c.t;
    RunStageFrame(kStage1);
    EXPECT_EQ(PowerUp.active == 1, c.released);
  }
}

}  // namespace
