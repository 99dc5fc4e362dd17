// The glow rays against a plain per-pixel walk of their definition: every
// opaque pixel in order (drawn first when asked), its noise, then each ray's
// light added step by step to the back surface. Random pictures, sizes,
// clips, views, shifts, ray sets and drawSelf values, extremes included;
// every pixel of the back surface and the noise position must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/effects/effect_frame.h"
#include "engine/effects/glow.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "tests/effects_fixture.h"

namespace {

// One ray: its bit, then how far one step moves it (rows move k + 1, columns k).
struct RefRay {
  int bit, rowSign, columnSign;
};
const RefRay kRefRays[8] = {{0x40, -1, 0}, {0x20, -1, -1}, {0x80, -1, 1}, {0x02, 1, 0},
                            {0x01, 1, -1}, {0x04, 1, 1},   {0x08, 0, -1}, {0x10, 0, 1}};

void RefAddLight(long long x, long long y, const int light[3]) {
  if (x < ViewRect.left || x >= ViewRect.right || y < ViewRect.top || y >= ViewRect.bottom) return;
  if (x < 0 || y < 0 || x >= BackSurface->width || y >= BackSurface->height) return;
  std::uint16_t& q = BackSurface->pixels[y * BackSurface->pitch + x];
  const std::uint8_t* c = ComponentTable[q];
  q = Pack5(static_cast<unsigned>(std::min(c[0] + light[0], 31)), static_cast<unsigned>(std::min(c[1] + light[1], 31)),
            static_cast<unsigned>(std::min(c[2] + light[2], 31)));
}

void ReferenceGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int rays, int drawSelf, int object,
                   int sx1, int sy1, int sx2, int sy2) {
  EffectFrame f;
  if (OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f) != FrameOpen::Ready) return;
  const int shift[3] = {std::min(std::max(shiftRed, 0), 5), std::min(std::max(shiftGreen, 0), 5),
                        std::min(std::max(shiftBlue, 0), 5)};
  for (int r = 0; r < f.h; ++r) {
    for (int c = 0; c < f.w; ++c) {
      const std::uint16_t p = f.SrcRow(r)[c];
      if (p == 0) continue;
      if (drawSelf != 0) f.DstRow(r)[c] = p;
      const int noise = NoiseTable[GlowNoiseIndex];
      GlowNoiseIndex = (GlowNoiseIndex + 1) % kNoiseEntries;
      int light[3];
      for (int ch = 0; ch < 3; ++ch) light[ch] = std::max((ComponentTable[p][ch] >> shift[ch]) - noise, 0);
      for (int k = 0; k <= 30; ++k) {
        for (int& l : light) l = std::max(l - 1, 0);
        if (light[0] == 0 && light[1] == 0 && light[2] == 0) break;
        for (const RefRay& ray : kRefRays) {
          if ((rays & ray.bit) != 0) {
            RefAddLight(static_cast<long long>(f.x) + c + ray.columnSign * k,
                        static_cast<long long>(f.y) + r + ray.rowSign * (k + 1), light);
          }
        }
      }
    }
  }
}

class GlowReferenceTest : public RandomEffectsTest {
 protected:
  int Shift() {
    static const int kOdd[] = {0, 5, 6, -1, INT_MIN, INT_MAX};
    return Chance(25) ? kOdd[Uniform(0, 5)] : Uniform(0, 3);
  }

  int Rays() {
    static const int kOdd[] = {0, 0xFF, 0x40, 0x02, 0x08, 0x10, 0x18, 0x100, -1, INT_MIN, 0x7FFFFF00};
    return Chance(30) ? kOdd[Uniform(0, 10)] : Uniform(0, 0xFF);
  }
};

TEST_F(GlowReferenceTest, GlowMatchesItsDefinitionOnEveryPath) {
  for (int trial = 0; trial < 300; ++trial) {
    // Some whole and wide, for every count of lane blocks a row of targets takes.
    const bool wide = trial >= 20 && Chance(15);
    const int w = wide ? Uniform(150, 260) : Uniform(1, trial < 20 ? 3 : 90), h = Uniform(1, trial < 20 ? 3 : 70);
    const int slot = RandomPicture(w, h);
    RandomView();
    Source s = RandomSource(w, h);
    if (wide) s.sx1 = 0, s.sx2 = w;
    // Near the edges too, so that the rays leave the view and the surface.
    const int x = wide ? Uniform(-40, 200) : Uniform(-100, 460), y = Uniform(-100, 620);
    const int shiftRed = Shift(), shiftGreen = Shift(), shiftBlue = Shift(), rays = Rays();
    const int drawSelf = Chance(20) ? Uniform(-3, 3) : Uniform(0, 1);
    const int noiseAt = Chance(10) ? kNoiseEntries - 1 - Uniform(0, 5) : Uniform(0, kNoiseEntries - 1);
    const std::string what = "trial " + std::to_string(trial) + " rays " + std::to_string(rays) + " drawSelf " +
                             std::to_string(drawSelf);
    int wantNoise = 0;
    ComparePaths(
        what, {LanePlace::kGlow},
        [&] {
          GlowNoiseIndex = noiseAt;
          EXPECT_EQ(engDraw::PutGlow(x, y, shiftRed, shiftGreen, shiftBlue, rays, drawSelf, slot, s.sx1, s.sy1, s.sx2, s.sy2),
                    1);
          EXPECT_EQ(GlowNoiseIndex, wantNoise) << what;
        },
        [&] {
          GlowNoiseIndex = noiseAt;
          ReferenceGlow(x, y, shiftRed, shiftGreen, shiftBlue, rays, drawSelf, slot, s.sx1, s.sy1, s.sx2, s.sy2);
          wantNoise = GlowNoiseIndex;
        });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}

// Pictures bright enough for the longest rays, all rays, drawn over each
// other where they overlap: the order of drawing and adding must hold.
TEST_F(GlowReferenceTest, LongRaysOverDrawnPixelsOnEveryPath) {
  for (int trial = 0; trial < 40; ++trial) {
    const int w = Uniform(1, 70), h = Uniform(1, 70);
    const int slot = MakePicture(w, h, [this](int, int) {
      return Chance(30) ? std::uint16_t{0} : static_cast<std::uint16_t>(0xFFFF - Uniform(0, 0x0841));
    });
    engDraw::SetViewRect(0, 0, 440, 600);
    const int x = Uniform(-40, 420), y = Uniform(-40, 580), drawSelf = trial % 2;
    ComparePaths(
        "trial " + std::to_string(trial), {LanePlace::kGlow},
        [&] {
          GlowNoiseIndex = 0;
          engDraw::PutGlow(x, y, 0, 0, 0, 0xFF, drawSelf, slot, 0, 0, w, h);
        },
        [&] {
          GlowNoiseIndex = 0;
          ReferenceGlow(x, y, 0, 0, 0, 0xFF, drawSelf, slot, 0, 0, w, h);
        });
    if (HasFatalFailure()) return;
    engDraw::ReleaseObject(slot);
  }
}

}  // namespace
