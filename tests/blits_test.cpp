/*
 * Checks engDraw's plain blits, rectangle fills, tint and screen-to-object copies on the PixelTest
 * back surface, here 440 x 600. A 10 x 10 sprite of distinct pixels lets ExpectSpriteAt check the
 * whole surface against where each pixel must land after clipping to the view. Blits that the
 * surface or the source picture cannot hold are refused and counted in RefusedBlitCount, while
 * blits clipped away entirely or dropped by a lost surface are not counted. Source rectangles are
 * given as left, top, right, bottom, with right and bottom exclusive.
 */
#include "engine/blits.h"

#include <gtest/gtest.h>

#include "engine/pixel_tables.h"
#include "tests/pixel_fixture.h"

namespace {

constexpr std::uint16_t kBackground = 0xAAAA;
constexpr int kSprite = 10;

class BlitTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    sprite_ = MakeSprite();
  }

  // A 10 x 10 picture of distinct pixels with one transparent pixel at (5, 5).
  static int MakeSprite() {
    int object = engDraw::CreateObject(kSprite, kSprite, 1);
    plat::Surface* s = ObjectTable[object].surface;
    for (int y = 0; y < kSprite; ++y) {
      for (int x = 0; x < kSprite; ++x) s->pixels[y * s->pitch + x] = SpritePixel(x, y);
    }
    return object;
  }
  static std::uint16_t SpritePixel(int x, int y) {
    // 0 at (5, 5) is the value keyed blits skip; every other value 0x100 + x + 10y is unique and
    // nonzero, so any misplaced pixel shows.
    return x == 5 && y == 5 ? 0 : static_cast<std::uint16_t>(0x100 + x + kSprite * y);
  }

  static void FillBack() {
    for (int i = 0; i < BackSurface->width * BackSurface->height; ++i) BackSurface->pixels[i] = kBackground;
  }

  // Every pixel of the back surface is the sprite where (x, y) puts it inside
  // the view, and background elsewhere.
  static void ExpectSpriteAt(int px, int py, bool keyed) {
    for (int y = 0; y < BackSurface->height; ++y) {
      for (int x = 0; x < BackSurface->width; ++x) {
        // A pixel counts only where the view and the sprite overlap, which is all that clipping
        // may leave drawn.
        bool inView = x >= ViewRect.left && x < ViewRect.right && y >= ViewRect.top && y < ViewRect.bottom;
        bool inSprite = x >= px && x < px + kSprite && y >= py && y < py + kSprite;
        std::uint16_t want = kBackground;
        if (inView && inSprite) {
          std::uint16_t p = SpritePixel(x - px, y - py);
          // Keyed blits leave the background under the transparent pixel, while opaque ones copy
          // its 0.
          want = keyed && p == 0 ? kBackground : p;
        }
        ASSERT_EQ(Back(x, y), want) << "sprite at " << px << "," << py << ", pixel " << x << "," << y;
      }
    }
  }

  int sprite_ = 0;
};

}  // namespace

TEST_F(BlitTest, PutClipsToTheViewOnEverySide) {
  // Positions partly out across each side and corner, exactly touching the edges, and wholly
  // outside, including (-500, 2550) and (2000, -2000).
  const int cases[][2] = {
      {100, 100}, {435, 50}, {-5, 50},  {50, -3},  {50, 595}, {-5, -5},     {435, 595},
      {430, 0},   {0, 590},  {440, 10}, {-10, 10}, {10, 600}, {-500, 2550}, {2000, -2000},
  };
  for (const auto& c : cases) {
    FillBack();
    engDraw::Put(c[0], c[1], sprite_, 0, 0, kSprite, kSprite);
    ExpectSpriteAt(c[0], c[1], true);
  }
  // None of these is a refusal, however much of the sprite was clipped.
  EXPECT_EQ(RefusedBlitCount, 0);
  FillBack();
  engDraw::PutOpaque(-5, 595, sprite_, 0, 0, kSprite, kSprite);
  ExpectSpriteAt(-5, 595, false);
}

TEST_F(BlitTest, FullScreenViewKeepsTheFieldBand) {
  // With FullScreen set, Screen(800, 600, 2) is asked for an 800-wide surface, and the view then
  // narrows drawing to x 180 to 619.
  FullScreen = 1;
  ASSERT_EQ(engDraw::Screen(800, 600, 2), 1);
  engDraw::SetViewRect(180, 0, 620, 600);
  sprite_ = MakeSprite();
  // Cases straddle the band's left and right edges, the bottom and the top, and lie wholly in the
  // side strips at x 100 and 700.
  const int cases[][2] = {{175, 10}, {615, 300}, {176, 595}, {400, -4}, {100, 100}, {700, 100}};
  for (const auto& c : cases) {
    FillBack();
    engDraw::Put(c[0], c[1], sprite_, 0, 0, kSprite, kSprite);
    ExpectSpriteAt(c[0], c[1], true);
  }
  EXPECT_EQ(RefusedBlitCount, 0);
}

TEST_F(BlitTest, RefusedBlitsDrawNothingAndAreCounted) {
  FillBack();
  // Right 11 exceeds the 10-wide picture.
  engDraw::Put(10, 10, sprite_, 0, 0, kSprite + 1, kSprite);  // wider than the picture
  // A negative source left is refused as well.
  engDraw::Put(10, 10, sprite_, -1, 0, 5, 5);
  EXPECT_EQ(RefusedBlitCount, 2);
  // A view larger than the surface: the clip lets the sprite through, the
  // surface refuses it.
  engDraw::SetViewRect(-100, -100, 1000, 1000);
  engDraw::Put(435, 10, sprite_, 0, 0, kSprite, kSprite);
  engDraw::PutOpaque(-3, 10, sprite_, 0, 0, kSprite, kSprite);
  EXPECT_EQ(RefusedBlitCount, 4);
  // With the sprite placed far off, the check wants the whole surface still background, so neither
  // refused blit drew anything.
  ExpectSpriteAt(-1000, -1000, true);
  // Clipped away entirely: not a refusal.
  engDraw::SetViewRect(0, 0, 440, 600);
  engDraw::Put(-500, 2550, sprite_, 0, 0, kSprite, kSprite);
  // Source left 3 and right 3 make an empty rectangle, dropped without counting.
  engDraw::Put(10, 10, sprite_, 3, 0, 3, kSprite);
  EXPECT_EQ(RefusedBlitCount, 4);
}

TEST_F(BlitTest, ObjectsAsDestinationAndScreenCopies) {
  FillBack();
  engDraw::ClearObject(0);
  engDraw::PutToObject(0, 435, 0, sprite_, 0, 0, kSprite, kSprite);  // clipped by the view, not the object
  const plat::Surface* work = ObjectTable[0].surface;
  EXPECT_EQ(work->pixels[435], SpritePixel(0, 0));
  EXPECT_EQ(work->pixels[439], SpritePixel(4, 0));
  // Only 5 columns fit before the view's right edge at 440; index 440 is the first pixel of the
  // object's next row, still clear.
  EXPECT_EQ(work->pixels[440], 0);  // next row starts here
  // The 1 x 1 source at (5, 5) is the key pixel, and the opaque blit still writes its 0.
  engDraw::PutOpaqueToObject(0, 0, 0, sprite_, 5, 5, 6, 6);
  EXPECT_EQ(work->pixels[0], 0);

  engDraw::Put(20, 30, sprite_, 0, 0, kSprite, kSprite);
  // Copies the screen rectangle from (20, 30) up to (30, 40) into the top-left of object 1.
  engDraw::CopyScreenToObject(1, 20, 30, 30, 40);
  const plat::Surface* snapshot = ObjectTable[1].surface;
  EXPECT_EQ(snapshot->pixels[0], SpritePixel(0, 0));
  EXPECT_EQ(snapshot->pixels[9 * snapshot->pitch + 9], SpritePixel(9, 9));
  // The keyed Put left background under the transparent pixel, and the copy keeps it.
  EXPECT_EQ(snapshot->pixels[5 * snapshot->pitch + 5], kBackground);
  engDraw::CopyScreenToObject(1, 0, 0, 441, 600);  // larger than the screen
  EXPECT_EQ(RefusedBlitCount, 1);
}

TEST_F(BlitTest, FillsAndOutline) {
  FillBack();
  engDraw::ClearScreen();
  EXPECT_EQ(Back(0, 0), 0);
  EXPECT_EQ(Back(439, 599), 0);
  engDraw::WhiteScreen();
  EXPECT_EQ(Back(200, 300), 0xFFFF);
  engDraw::FillRect(10, 10, 20, 20, 0x1234);
  EXPECT_EQ(Back(10, 10), 0x1234);
  EXPECT_EQ(Back(19, 19), 0x1234);
  // FillRect's right and bottom are exclusive, so column 20 is outside.
  EXPECT_EQ(Back(20, 19), 0xFFFF);
  // The outline is black on rows 10 and 19 and columns 10 and 19, leaving the inside as filled.
  engDraw::FrameRect(10, 10, 20, 20);
  EXPECT_EQ(Back(15, 10), 0);
  EXPECT_EQ(Back(15, 19), 0);
  EXPECT_EQ(Back(10, 15), 0);
  EXPECT_EQ(Back(19, 15), 0);
  EXPECT_EQ(Back(15, 15), 0x1234);
  engDraw::ClearRect(10, 10, 12, 12);
  engDraw::WhiteRect(11, 11, 12, 12);
  EXPECT_EQ(Back(10, 10), 0);
  EXPECT_EQ(Back(11, 11), 0xFFFF);
  // A rectangle leaving the surface is refused whole.
  engDraw::FillRect(430, 0, 450, 10, 0x5555);
  // No part of the refused fill lands, not even the part inside the surface.
  EXPECT_EQ(Back(435, 5), 0xFFFF);
}

TEST_F(BlitTest, TintRectBlendsHalfAndHalf) {
  engDraw::WhiteScreen();
  // The rectangle is cut to the view, covering 0 to 4 on each axis.
  EXPECT_EQ(engDraw::TintRect(-10, -10, 5, 5, 0), 1);  // black halves every channel
  EXPECT_EQ(Back(0, 0), 0x7BEF);
  EXPECT_EQ(Back(4, 4), 0x7BEF);
  EXPECT_EQ(Back(5, 4), 0xFFFF);
  EXPECT_EQ(engDraw::TintRect(0, 0, 1, 1, 0xFFFF), 1);  // white: lowest bits lost
  // White over 0x7BEF: each channel of the destination halved, with the mask stopping bits
  // crossing channels, plus half of white; red 7 + 15 = 22, not 23.
  EXPECT_EQ(Back(0, 0), (0x7BEF >> 1 & 0x7BEF) + 0x7BEF);
  engDraw::ClearScreen();
  EXPECT_EQ(engDraw::TintRect(0, 0, 1, 1, 0xFFFF), 1);
  EXPECT_EQ(Back(0, 0), 0x7BEF);
  // A view wider than the surface never lets the tint out of it.
  engDraw::SetViewRect(-50, -50, 2000, 2000);
  EXPECT_EQ(engDraw::TintRect(-50, -50, 2000, 2000, 0xFFFF), 1);
  // The corner pixel is tinted, so the tint was cut to the surface rather than refused.
  EXPECT_EQ(Back(439, 599), 0x7BEF);
  BackSurface->lost = true;
  // A lost surface makes TintRect return 0.
  EXPECT_EQ(engDraw::TintRect(0, 0, 10, 10, 0), 0);
}

TEST_F(BlitTest, LostSurfaceIsRestoredAndTheBlitDropped) {
  FillBack();
  BackSurface->lost = true;
  engDraw::Put(0, 0, sprite_, 0, 0, kSprite, kSprite);
  // The surface is restored during the Put, yet the blit is dropped: nothing is drawn and nothing
  // is counted.
  EXPECT_FALSE(BackSurface->lost);
  EXPECT_EQ(Back(0, 0), kBackground);
  EXPECT_EQ(RefusedBlitCount, 0);
}
