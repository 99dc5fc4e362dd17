// End of frame: screen transitions, their random draws and the hand-over to the next scene.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/blits.h"
#include "engine/end_frame.h"
#include "engine/random.h"
#include "engine/transition_draw.h"
#include "flow/program.h"
#include "flow/scene_table.h"
#include "tests/pixel_fixture.h"
#include "tools/playtest/driver.h"

namespace {

// SetUp fills the screen red and copies it to kSnapshotObject as the old frame. NewFrame paints
// blue, so each pixel shows which frame a transition let through.
constexpr std::uint16_t kOld = 0xF800;  // the snapshot (red)
constexpr std::uint16_t kNew = 0x001F;  // the new frame (blue)

class TransitionTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    engDraw::FillRect(0, 0, 440, 600, kOld);
    ASSERT_EQ(Back(10, 10), kOld);
    engDraw::CopyScreenToObject(kSnapshotObject, 0, 0, ScreenWidth, ScreenHeight);
  }
  static void NewFrame() { engDraw::FillRect(0, 0, 440, 600, kNew); }
};

// StartSceneTransition sets scene 2 at once. Each EndFrame draws one step and decrements the
// counter: with counter n, rows whose y is a multiple of n show the new frame and the others keep
// the snapshot. At n 26 those rows are 0, 26, 52 and so on; at n 1 every row is new. Rows are
// sampled every 13, and the transition lasts 26 frames and ends with direction 0.
TEST_F(TransitionTest, TypeThreeLastsItsStepsAndShowsTheNewFrameOnMultiplesOfTheCounter) {
  engDraw::StartSceneTransition(3, 26, 2);
  EXPECT_EQ(SceneNumber, 2);
  EXPECT_EQ(PreviousScene, 0);
  int frames = 0;
  while (TransitionState.counter != 0 && frames < 100) {
    int n = TransitionState.counter;
    NewFrame();
    engDraw::EndFrame();
    ++frames;
    for (int y = 0; y < 600; y += 13) {
      if (y % n == 0) {
        EXPECT_EQ(Back(220, y), kNew) << "row " << y << " step " << n;
      } else {
        EXPECT_EQ(Back(220, y), kOld) << "row " << y << " step " << n;
      }
    }
  }
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(TransitionState.direction, 0);
}

// Each covered row uses one Rand() call. At counter 26, rows 0 to 598 in steps of 26 make 24
// uncovered rows, so 576 numbers are drawn. Replaying that many from seed 1234 predicts the number
// Rand() returns after EndFrame.
TEST_F(TransitionTest, TypeThreeDrawsOneNumberPerCoveredRow) {
  engDraw::StartSceneTransition(3, 26, 2);
  for (int frame = 0; frame < 26; ++frame) {
    int n = TransitionState.counter;
    int draws = 0;
    for (int y = 0; y < 600; ++y) draws += (y % n != 0);
    SeedRand(1234);
    for (int i = 0; i < draws; ++i) Rand();
    int expected = Rand();
    SeedRand(1234);
    engDraw::EndFrame();
    EXPECT_EQ(Rand(), expected) << "step " << n;
  }
  EXPECT_EQ(TransitionState.counter, 0);
}

// On the first step, covered rows are shifted by -1 or 0, so columns 0 and 438 stay old on rows 1
// to 25, while rows 0 and 26 show the new frame.
TEST_F(TransitionTest, JitterOnTheFirstStepIsMinusOneOrZero) {
  engDraw::StartSceneTransition(3, 26, 2);
  NewFrame();
  engDraw::EndFrame();
  for (int y = 1; y < 26; ++y) {
    EXPECT_EQ(Back(0, y), kOld);  // shifted by -1 or 0 still covers column 0
    EXPECT_EQ(Back(438, y), kOld);
  }
  EXPECT_EQ(Back(220, 0), kNew);
  EXPECT_EQ(Back(220, 26), kNew);
}

// Calls DrawTransition directly with a type, counter and step count, and probes pixels on each
// side of the edge. For example, type 5 at counter 10 of 10 keeps the old frame down to row 539
// and shows the new one from 540; type 9 shows a new band from row 270 to 329.
TEST_F(TransitionTest, WipeGeometryAtChosenSteps) {
  struct Probe {
    int x, y;
    bool old;
  };
  struct Case {
    int type, steps, counter;
    Probe probes[4];
  } cases[] = {
      {5, 10, 10, {{5, 539, true}, {5, 540, false}, {5, 0, true}, {5, 599, false}}},
      {6, 10, 10, {{5, 59, false}, {5, 60, true}, {5, 599, true}, {5, 0, false}}},
      {7, 10, 10, {{395, 5, true}, {396, 5, false}, {0, 5, true}, {439, 5, false}}},
      {8, 10, 10, {{43, 5, false}, {44, 5, true}, {439, 5, true}, {0, 5, false}}},
      {9, 10, 10, {{5, 269, true}, {5, 270, false}, {5, 329, false}, {5, 330, true}}},
      {10, 10, 10, {{197, 5, true}, {198, 5, false}, {241, 5, false}, {242, 5, true}}},
      {11, 10, 5, {{219, 5, true}, {220, 5, false}, {0, 599, true}, {439, 0, false}}},
      {12, 10, 10, {{43, 5, false}, {44, 5, true}, {439, 599, true}, {0, 0, false}}},
      {1, 26, 4, {{5, 4, false}, {5, 5, true}, {5, 8, false}, {5, 9, true}}},
      {2, 10, 3, {{5, 3, true}, {5, 4, false}, {5, 10, true}, {5, 13, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    NewFrame();
    DrawTransition(c.type, c.counter, c.steps);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(Back(p.x, p.y), p.old ? kOld : kNew) << "at " << p.x << "," << p.y;
    }
  }
}

// With the view at x 100 to 299, a type 1 wipe touches only those columns, and x 99 and 300 keep
// the new frame.
TEST_F(TransitionTest, FullScreenViewKeepsWipesOnTheField) {
  engDraw::SetViewRect(100, 0, 300, 600);
  NewFrame();
  DrawTransition(1, 26, 26);
  EXPECT_EQ(Back(99, 5), kNew);
  EXPECT_EQ(Back(100, 5), kOld);
  EXPECT_EQ(Back(299, 5), kOld);
  EXPECT_EQ(Back(300, 5), kNew);
}

TEST_F(TransitionTest, DegenerateStepsAndUnknownTypesEndSafely) {
  // The fields are type, counter, direction and steps. A step count of 0 still decrements the
  // counter by one; unknown type 42 ends at once with direction 0; type 13 only counts down.
  TransitionState = {3, 5, -1, 0};  // steps 0: treated as 1
  engDraw::EndFrame();
  EXPECT_EQ(TransitionState.counter, 4);
  TransitionState = {42, 5, -1, 5};
  engDraw::EndFrame();
  EXPECT_EQ(TransitionState.counter, 0);
  EXPECT_EQ(TransitionState.direction, 0);
  TransitionState = {13, 3, -1, 3};  // a pause: no drawing, no snapshot
  NewFrame();
  engDraw::EndFrame();
  EXPECT_EQ(Back(5, 5), kNew);
  EXPECT_EQ(TransitionState.counter, 2);
}

// StartOpenTransition replaces the pending type with 0 and runs for 10 end-of-frame steps.
TEST_F(TransitionTest, OpeningTileFadeIsTypeZeroAndRunsTenFrames) {
  TransitionState.type = 3;
  StartOpenTransition();
  EXPECT_EQ(TransitionState.type, 0);
  int frames = 0;
  while (TransitionState.counter != 0 && frames < 100) {
    engDraw::EndFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 10);
}

// Every EndFrame presents once, but it waits for the vertical blank only while SetVsyncWait(1) is
// in force. No new frame was drawn, so the last present is the 440x600 old-colour screen.
TEST_F(TransitionTest, PresentsEveryEndOfFrameWithItsVerticalBlank) {
  int presents = plat::headless::PresentCount();
  int waits = plat::headless::VblankWaits();
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
  engDraw::SetVsyncWait(0);
  engDraw::EndFrame();
  EXPECT_EQ(plat::headless::PresentCount(), presents + 2);
  EXPECT_EQ(plat::headless::VblankWaits(), waits + 1);
  int w = 0, h = 0;
  const auto& frame = plat::headless::LastFrame(w, h);
  EXPECT_EQ(w, 440);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(frame[5], kOld);
}

// The window refuses to open with no content height. Holding Down over a 0.5 s frame scrolls 50
// pixels, 100 per second, and a position of 900 is clamped to 1000 minus the view, which is 400.
TEST_F(TransitionTest, ScrollWindowShowsOnlyWithContent) {
  ToggleScrollWindow();
  EXPECT_EQ(ScrollWindowShown, 0);
  ScrollContentHeight = 1000;
  ToggleScrollWindow();
  EXPECT_EQ(ScrollWindowShown, 1);
  ScrollKey = plat::VK_DOWN;
  FrameSeconds = 0.5f;
  engDraw::EndFrame();
  EXPECT_FLOAT_EQ(ScrollY, 50.0f);
  ScrollY = 900.0f;
  engDraw::EndFrame();
  EXPECT_FLOAT_EQ(ScrollY, 400.0f);  // content height less the view
  ToggleScrollWindow();
  EXPECT_EQ(ScrollWindowShown, 0);
}

// A closing tile fade holds the scene until its tenth end of frame.
int g_sceneCalls = 0;
void CountingScene() { ++g_sceneCalls; }

// Every SceneTable entry runs CountingScene. A closing fade (type 0, 10 steps) towards scene 5
// keeps SceneNumber at 1, and each MainLoopPass presents without running the scene. The tenth pass
// switches to scene 5, whose body runs on the following pass.
TEST_F(TransitionTest, ClosingTileFadeHandsOverToThePendingScene) {
  for (auto& entry : SceneTable) entry = {entry.listed, CountingScene, nullptr};
  FramePacer.PacingOn = 0;
  WindowFlags = 3;  // the windowed build runs while inactive
  SceneNumber = PreviousScene = 1;
  engDraw::StartSceneTransition(0, 10, 5);
  EXPECT_EQ(SceneNumber, 1);
  g_sceneCalls = 0;
  int presents = plat::headless::PresentCount();
  int passes = 0;
  while (SceneNumber != 5 && passes < 100) {
    MainLoopPass();
    ++passes;
  }
  EXPECT_EQ(passes, 10);
  EXPECT_EQ(g_sceneCalls, 0);
  EXPECT_EQ(plat::headless::PresentCount(), presents + 10);
  MainLoopPass();
  EXPECT_EQ(g_sceneCalls, 1);
}

// A scene that draws with random numbers, for the driver's screenshots.
void NoisyScene() {
  engDraw::ClearScreen();
  for (int i = 0; i < 20; ++i) {
    // Each 40x40 square's corner falls inside 400x560, so every square stays on the 440x600
    // screen.
    int x = Rand() % 400, y = Rand() % 560;
    engDraw::FillRect(x, y, x + 40, y + 40, Rand() * 512);
  }
  engDraw::SetVsyncWait(1);
  engDraw::EndFrame();
}

// Reads the file's bytes whole in binary mode; a missing file gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// RunPlaytest runs NoisyScene for 12 frames from the given seed and writes frame 12 as a BMP. Two
// runs with seed 5 must give identical bytes and seed 6 different ones. RestoreProgramStartState
// before each run keeps earlier runs' state out.
TEST(PlaytestShotTest, SameSeedGivesTheSameFrameBytes) {
  const TempFolder folder("shots");
  std::string shots[3];
  const long long seeds[3] = {5, 5, 6};
  for (int run = 0; run < 3; ++run) {
    RestoreProgramStartState();
    SceneTable[1].run = NoisyScene;
    PlaytestOptions options;
    options.frames = 12;
    options.seed = seeds[run];
    shots[run] = folder / ("shot" + std::to_string(run) + ".bmp");
    options.shots.emplace_back(12, shots[run]);
    PlaytestResult r = RunPlaytest(options);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.frames, 12);
  }
  std::string a = ReadAll(shots[0]), b = ReadAll(shots[1]), c = ReadAll(shots[2]);
  // A 54-byte header plus 3 bytes per pixel; a row is 1320 bytes, a multiple of 4, so there is no
  // row padding.
  EXPECT_EQ(a.size(), 54u + 440u * 3u * 600u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
