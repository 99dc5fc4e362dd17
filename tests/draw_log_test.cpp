// The headless back end's draw and sound log: what it keeps, and only while on.
#include "tests/draw_log.h"

#include "engine/blits.h"
#include "engine/sound_objects.h"
#include "engine/sound_play.h"
#include "tests/pixel_fixture.h"
#include "tests/sound_files.h"

namespace {

using plat::headless::DrawLog;
using plat::headless::LogKind;

// Writes a 40x30 picture and loads it before each test; picture_ holds the object slot LoadObject
// returns.
class DrawLogTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    WritePicture("P.BMP", 40, 30, [](int, int) { return 0x00FC00u; });
    picture_ = engDraw::LoadObject("P.BMP", 2);
  }
  int picture_ = 0;
};

TEST_F(DrawLogTest, KeepsBlitsDrawnOrRefusedAndFillsInOrderOnlyWhileOn) {
  // The log starts off, so this blit leaves no entry.
  engDraw::Put(10, 10, picture_, 0, 0, 40, 30);
  EXPECT_TRUE(DrawLog().empty());

  plat::headless::SetDrawLog(true);
  engDraw::ClearScreen();
  engDraw::Put(10, 20, picture_, 0, 0, 40, 30);
  // A refused blit is still logged with drawn false, but one clipped away whole asks for no copy
  // and leaves nothing, which is why only three entries follow the fill.
  engDraw::Put(10, 20, picture_, 0, 0, 41, 30);      // wider than the picture: refused
  engDraw::Put(-500, 2550, picture_, 0, 0, 40, 30);  // clipped away whole: no copy asked for
  ASSERT_EQ(DrawLog().size(), 3u);
  EXPECT_EQ(DrawLog()[0].kind, LogKind::kFill);
  EXPECT_EQ(DrawLog()[0].to, BackSurface);
  for (int i : {1, 2}) {
    const plat::headless::LogEntry& e = DrawLog()[i];
    EXPECT_EQ(e.kind, LogKind::kBlit);
    EXPECT_EQ(ObjectOf(e.from), picture_);
    EXPECT_EQ(e.to, BackSurface);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.y, 20);
    EXPECT_EQ(e.rect.right, i == 1 ? 40 : 41);
    EXPECT_EQ(e.drawn, i == 1);
  }

  // Switching the log off empties it, so the entries above are gone and this blit adds none.
  plat::headless::SetDrawLog(false);
  engDraw::Put(10, 20, picture_, 0, 0, 40, 30);
  EXPECT_TRUE(DrawLog().empty());
}

TEST_F(DrawLogTest, SoundPlaysNameTheirSlotAndBuffer) {
  WriteFile("SOUND/A.WAV", soundtest::Wave(1, 16, 22050, soundtest::Mono16(2205, 1000)));
  ASSERT_EQ(SoundInit(), 1);
  SoundEmptySlots();
  int slot = engSound::LoadObject("SOUND/A.WAV", 3);
  ASSERT_GE(slot, 0);
  plat::headless::SetDrawLog(true);
  // A buffer of -1 takes the next one in turn, so the two plays use buffers 0 and 1, and the
  // explicit 2 uses buffer 2.
  engSound::Play(slot, -1);  // the next buffer in turn
  engSound::Play(slot, -1);
  engSound::Play(slot, 2);
  ASSERT_EQ(DrawLog().size(), 3u);
  const int buffers[] = {0, 1, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(DrawLog()[i].kind, LogKind::kSound);
    EXPECT_EQ(SoundOf(DrawLog()[i].buffer).slot, slot);
    EXPECT_EQ(SoundOf(DrawLog()[i].buffer).buffer, buffers[i]);
  }
}

}  // namespace
