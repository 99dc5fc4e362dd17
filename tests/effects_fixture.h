// A display with a patterned back surface and a patterned picture with
// transparent holes, for the software effects; CRCs of the result pin them.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/object_table.h"
#include "engine/random.h"
#include "engine/screen.h"
#include "platform/cpu_lanes.h"
#include "tests/lane_paths.h"
#include "tests/pixel_fixture.h"

inline std::uint32_t Crc32(const std::uint16_t* data, long count) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (long i = 0; i < count; ++i) {
    for (int b = 0; b < 2; ++b) {
      crc ^= (data[i] >> (8 * b)) & 0xFF;
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

// One row of a golden-output table: an operation and the CRC it must give.
template <class Signature>
struct GoldenCase {
  const char* name;
  std::function<Signature> op;
  std::uint32_t crc;
};

class EffectsTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    SeedRand(7);
    FrameSeconds = 1.0f / 60.0f;
    picture_ = MakePicture(kPicW, kPicH, [](int x, int y) { return Pattern(x, y); });
    PaintBackPattern();
  }

  static void PaintBackPattern() {
    PaintBack([](int x, int y) {
      return static_cast<std::uint16_t>(((x / 3) & 31) << 11 | ((y / 2) & 63) << 5 | ((x + y) & 31));
    });
  }

  // Opaque colours over all three channels, transparent where (x + 2y) % 9 is 0.
  static std::uint16_t Pattern(int x, int y) {
    if ((x + 2 * y) % 9 == 0) return 0;
    return static_cast<std::uint16_t>(((x * 7 + y * 3) & 31) << 11 | ((x * 5 + y * 11) & 63) << 5 |
                                      ((x + y * 13) & 31) | 0x0001);
  }

  template <class F>
  int MakePicture(int w, int h, F colour) {
    int slot = engDraw::CreateObject(w, h, 1);
    plat::Surface* s = ObjectTable[slot].surface;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) s->pixels[y * s->pitch + x] = colour(x, y);
    }
    return slot;
  }

  template <class F>
  static void PaintBack(F colour) {
    for (int y = 0; y < BackSurface->height; ++y) {
      for (int x = 0; x < BackSurface->width; ++x) BackSurface->pixels[y * BackSurface->pitch + x] = colour(x, y);
    }
  }

  static void FillBack(std::uint16_t value) {
    PaintBack([value](int, int) { return value; });
  }

  static std::uint32_t BackCrc() {
    return Crc32(BackSurface->pixels, static_cast<long>(BackSurface->pitch) * BackSurface->height);
  }

  static constexpr int kPicW = 40, kPicH = 30;
  int picture_ = 0;
};

// Random draws for the tests that compare effects with their definitions.
class RandomEffectsTest : public EffectsTest {
 protected:
  // Tests switch lane paths off; the next test finds them on again.
  void TearDown() override {
    AllowEveryLanePath();
    EffectsTest::TearDown();
  }

  // lo when hi is below it.
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, std::max(lo, hi))(rng_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }

  // The whole view or a random part of it.
  void RandomView() {
    if (Chance(50)) {
      engDraw::SetViewRect(0, 0, 440, 600);
    } else {
      engDraw::SetViewRect(Uniform(0, 120), Uniform(0, 120), Uniform(250, 440), Uniform(400, 600));
    }
  }

  // A picture of random colours with transparent pixels in a random share
  // (none, some, most) and runs of them, and a random back surface.
  int RandomPicture(int w, int h) {
    const int holes = std::vector<int>{0, 10, 50, 90}[Uniform(0, 3)];
    int slot = MakePicture(w, h, [this, holes](int, int) {
      return Chance(holes) ? std::uint16_t{0} : static_cast<std::uint16_t>(Uniform(1, 0xFFFF));
    });
    std::uint32_t state = static_cast<std::uint32_t>(rng_());
    PaintBack([&state](int, int) {
      state = state * 1664525u + 1013904223u;
      return static_cast<std::uint16_t>(state >> 16);
    });
    return slot;
  }

  // A source rectangle of a w x h picture; now and then it starts left of
  // the picture or runs on without end below it.
  struct Source {
    int sx1, sy1, sx2, sy2;
  };
  Source RandomSource(int w, int h) {
    Source s{Uniform(0, w - 1), Uniform(0, h - 1), 0, 0};
    s.sx2 = s.sx1 + Uniform(1, w + 2), s.sy2 = s.sy1 + Uniform(1, h + 2);
    if (Chance(5)) s.sx1 = Uniform(-50, -1);
    if (Chance(5)) s.sy2 = INT_MAX;
    return s;
  }

  // The effect on every path the machine has and the reference, from the
  // same back surface: every pixel must agree. The walks at `places` are
  // the ones under test.
  template <class Draw, class Reference>
  void ComparePaths(const std::string& what, LanePlaces places, Draw draw, Reference reference) {
    const std::size_t size = static_cast<std::size_t>(BackSurface->pitch) * BackSurface->height;
    const std::vector<std::uint16_t> before(BackSurface->pixels, BackSurface->pixels + size);
    reference();
    const std::vector<std::uint16_t> want(BackSurface->pixels, BackSurface->pixels + size);
    ForEachPath(places, [&](const char* path, bool) {
      std::copy(before.begin(), before.end(), BackSurface->pixels);
      draw();
      const auto differ = std::mismatch(want.begin(), want.end(), BackSurface->pixels);
      if (differ.first == want.end()) return;
      const long i = differ.first - want.begin();
      FAIL() << what << " (" << path << "): pixel " << i % BackSurface->pitch << "," << i / BackSurface->pitch
             << " is 0x" << std::hex << *differ.second << ", its definition gives 0x" << *differ.first;
    });
  }

  std::mt19937 rng_{20261214};
};
