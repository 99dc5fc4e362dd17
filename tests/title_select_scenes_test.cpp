// The title and the two select scenes: their keys, first-frame values and starts.
#include "engine/end_frame.h"
#include "engine/globals.h"
#include "engine/layout.h"
#include "flow/select_scenes.h"
#include "flow/title_scene.h"
#include "game/asset_handles.h"
#include "game/flow_state.h"
#include "game/play_mode.h"
#include "game/score_state.h"
#include "tests/pixel_fixture.h"

namespace {

class SceneTest : public PixelTest {
 protected:
  // Adds a 420x70 MYME1.BMP for ship 1, while no MYME2.BMP exists; ImgTitlec is cleared.
  void SetUp() override {
    PixelTest::SetUp();
    WritePicture("MYME1.BMP", 420, 70, [](int, int) { return 0x2040F8u; });
    ImgTitlec = 0;
  }
  // Puts a scene on its first frame: current and previous scene equal, SceneChanged set, and one
  // pending key.
  static void Enter(int scene, int key) {
    SceneNumber = scene;
    PreviousScene = scene;
    SceneChanged = 1;
    LastKey = key;
  }
};

// On the title's first frame, Enter applies the start values over the first-frame ones and runs
// the new-game reset (Lives 999). It then starts a 26-step type 3 transition into scene 2 and
// consumes the key.
TEST_F(SceneTest, EnterOnTheTitlesFirstFrameStartsStageOneAtOnce) {
  Lives = 3;
  Enter(1, plat::VK_RETURN);
  ShipType = 2;
  RunTitleScene();
  EXPECT_EQ(ShipType, 1);  // the Enter values overwrite the first-frame ones
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(EffectsFlag, 1);
  EXPECT_EQ(PlayLevel, 1);
  EXPECT_EQ(Difficulty, 1);
  EXPECT_EQ(ExtraAttacks, 0);
  EXPECT_EQ(Lives, 999);  // the new-game reset ran
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(TransitionState.type, 3);
  EXPECT_EQ(TransitionState.counter, 26);
  EXPECT_EQ(TransitionState.direction, -1);
  EXPECT_EQ(LastKey, 0);
}

// Without a key the title stays, presents exactly one frame, and lets at least 20000 µs pass on
// the headless clock.
TEST_F(SceneTest, TitleWithoutEnterStaysAndRestsTwentyMilliseconds) {
  Enter(1, 0);
  MouseControl = 1;
  std::int64_t before = plat::headless::NowMicroseconds();
  int presents = plat::headless::PresentCount();
  RunTitleScene();
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(ShipType, 0);
  EXPECT_EQ(plat::headless::PresentCount(), presents + 1);
  EXPECT_GE(plat::headless::NowMicroseconds() - before, 20000);
}

// F5 chooses ship 1, loads its picture into an object numbered above 3, and goes to scene 11 with
// the key left pending. F6 chooses ship 2, whose bitmap is missing, so exactly one error box is
// shown and ImgMyme1 is 0.
TEST_F(SceneTest, ShipSelectLoadsTheChosenShipAndGoesToTheLevelSelect) {
  Enter(12, plat::VK_F5);
  RunShipSelectScene();
  EXPECT_EQ(ShipType, 1);
  EXPECT_GT(ImgMyme1, 3);
  EXPECT_EQ(SceneNumber, 11);
  EXPECT_EQ(TransitionState.type, 1);
  EXPECT_EQ(TransitionState.counter, 26);
  EXPECT_EQ(LastKey, plat::VK_F5);  // not cleared

  // MYME2.BMP is missing: the error box, and the ship drawn from object 0.
  Enter(12, plat::VK_F6);
  plat::headless::ClearShownBoxes();
  RunShipSelectScene();
  EXPECT_EQ(ShipType, 2);
  EXPECT_EQ(ImgMyme1, 0);
  EXPECT_EQ(plat::headless::ShownBoxes().size(), 1u);
}

// The level select's first frame takes ship 1 and mouse control and consumes the key. Space, O and
// K then each set their option and consume the key, and mouse control ends off. F2 starts level 3
// with Difficulty unchanged and leaves the key pending.
TEST_F(SceneTest, LevelSelectOptionsThenStart) {
  Enter(11, 'M');
  ShipType = 2;
  RunLevelSelectScene();
  EXPECT_EQ(ShipType, 1);  // the first frame takes ship 1 again
  EXPECT_EQ(MouseControl, 1);
  EXPECT_EQ(KeyboardControl, 0);
  EXPECT_EQ(LastKey, 0);
  SceneChanged = 0;
  struct Option {
    int key;
    int* flag;
    int value;
  } options[] = {{plat::VK_SPACE, &BackdropMode, 1}, {'O', &NoDeathOption, 1}, {'K', &KeyboardControl, 1}};
  for (const Option& o : options) {
    LastKey = o.key;
    RunLevelSelectScene();
    EXPECT_EQ(*o.flag, o.value);
    EXPECT_EQ(LastKey, 0);
  }
  EXPECT_EQ(MouseControl, 0);

  Difficulty = 1;
  LastKey = plat::VK_F2;
  RunLevelSelectScene();
  EXPECT_EQ(PlayLevel, 3);
  EXPECT_EQ(Difficulty, 1);
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_EQ(TransitionState.type, 3);
  EXPECT_EQ(LastKey, plat::VK_F2);
}

}  // namespace
