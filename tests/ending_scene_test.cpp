// The ending: its timeline windows, music and the return to the title.
#include "flow/ending_scene.h"
#include "engine/end_frame.h"
#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/object_table.h"
#include "game/asset_handles.h"
#include "game/score_state.h"
#include "game/stage_clock.h"
#include "platform/audio.h"
#include "tests/pixel_fixture.h"

namespace {

// Each ending test starts from two solid test pictures, the banner and the first still, loaded as
// objects, with the ending both the current and the previous scene so only the scene's own code
// can change SceneNumber.
class EndingTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    // The banner's fill reads back from the back buffer as 0x07E0, and the still's as 0xF800; the
    // window checks sample those values.
    WritePicture("GOODN.BMP", 300, 100, [](int, int) { return 0x00FC00u; });
    WritePicture("STILL1.BMP", 440, 480, [](int, int) { return 0xF80000u; });
    ImgMygoodn = engDraw::LoadObject("GOODN.BMP", 2);
    ImgZkcg1 = engDraw::LoadObject("STILL1.BMP", 2);
    // Setting both scenes to 10 lets a test detect the return to the title as SceneNumber becoming
    // 1.
    SceneNumber = PreviousScene = 10;
    FrameSeconds = 0.0f;
  }
  // One frame at timeline value t.
  static void FrameAt(float t) {
    // Clearing SceneChanged makes the scene take its per-frame path at exactly the timeline value
    // t.
    SceneChanged = 0;
    StageTimeline = t;
    RunEndingScene();
  }
};

TEST_F(EndingTest, FirstFrameStartsTheMusicAndTheTimeline) {
  // A set SceneChanged marks the first frame, which must replace the stale 500 timeline and start
  // the music once.
  SceneChanged = 1;
  StageTimeline = 500.0f;
  StageMusicCounter = 0;
  FrameSeconds = 0.1f;
  RunEndingScene();
  EXPECT_FLOAT_EQ(StageTimeline, 1.8f);
  EXPECT_EQ(StageMusicCounter, 1);
  bool opened = false;
  for (const std::string& c : plat::headless::MciCommandLog())
    opened = opened || c.find("ZKMG6.MID") != std::string::npos;
  EXPECT_TRUE(opened);
}

// Banner through t 300, first still from 301 to 600; 300.5 and 600.5 show neither, so the windows
// have gaps between them.
TEST_F(EndingTest, WindowsAreInclusiveAtBothEnds) {
  struct Case {
    float t;
    bool banner, still1;
  } cases[] = {{0.0f, true, false},   {300.0f, true, false}, {300.5f, false, false},
               {301.0f, false, true}, {600.0f, false, true}, {600.5f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    FrameAt(c.t);
    EXPECT_EQ(Back(80, 110) == 0x07E0, c.banner);
    EXPECT_EQ(Back(5, 65) == 0xF800, c.still1);
  }
}

// Captions are white on navy boxes from (100, 180), one line every 20 pixels.
TEST_F(EndingTest, CreditsShowFromTheFirstStillToTheEnd) {
  // Looks along row 182, just inside the first caption box, for the navy background.
  auto captioned = [] {
    for (int x = 100; x < 140; ++x) {
      if (Back(x, 182) == 0x0010) return true;  // the captions' navy
    }
    return false;
  };
  FrameAt(300.0f);
  EXPECT_FALSE(captioned());
  FrameAt(301.0f);
  EXPECT_TRUE(captioned());
  FrameAt(1000.0f);
  EXPECT_TRUE(captioned());
}

TEST_F(EndingTest, ReturnsToTheTitleAfterTheEndOrOnSpace) {
  FrameAt(1000.0f);
  EXPECT_EQ(SceneNumber, 10);
  Lives = 5;
  // Half a step past 1000 triggers the return, with a 60-count transition and the new-game reset.
  FrameAt(1000.5f);
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(TransitionState.counter, 60);
  EXPECT_EQ(Lives, 999);  // the new-game reset ran

  SceneNumber = PreviousScene = 10;
  // Space ends the ending even on its first frame.
  SceneChanged = 1;
  LastKey = plat::VK_SPACE;
  RunEndingScene();
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(LastKey, plat::VK_SPACE);  // the ending leaves the key alone
}

}  // namespace
