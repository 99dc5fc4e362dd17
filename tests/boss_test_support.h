// What the boss tests share: helpers that call an operation again and again
// and count the flying shots of a pool, and a headless program with the
// pictures a boss draws at their full sizes, with readers of the draw and
// sound log.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "enemies/shot_records.h"
#include "engine/frame_pacer.h"
#include "engine/sound_objects.h"
#include "engine/state.h"
#include "platform/audio.h"
#include "player/ship_state.h"
#include "stages/boss_reset.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"

inline void Call(void (*op)(), int times) {
  for (int i = 0; i < times; ++i) op();
}
// The same, as a function a table can hold.
template <void (*Op)(), int Times>
void Repeated() {
  Call(Op, Times);
}

template <class R, std::size_t N>
int CountActive(const R (&pool)[N]) {
  int n = 0;
  for (const R& r : pool) n += r.active != 0 ? 1 : 0;
  return n;
}
// The same, as a function a table can hold.
template <auto& Pool>
int ActiveIn() {
  return CountActive(Pool);
}

// A drop shot put at (dx, dy) from the ship's corner and moved with no time
// passing: it kills the ship or not, and flies on either way.
struct DropBoxCase {
  const char* name;
  DropShotRecord* shot;
  void (*move)();
  float dx, dy;
  bool kills;
};

template <std::size_t N>
void ExpectDropBoxes(const DropBoxCase (&cases)[N]) {
  FrameSeconds = 0;
  for (const DropBoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetBosses();
    PlayerAlive = 1;
    c.shot->active = 1;
    c.shot->x = PlayerX + c.dx;
    c.shot->y = PlayerY + c.dy;
    c.move();
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(c.shot->active, 1);  // a hit does not use the shot up
  }
}

// Program-start state, frames of 0.1 s and the ship alive at (200, 500),
// below every boss's guns.
class BossPatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RestoreProgramStartState();
    FrameSeconds = 0.1f;
    PlayerX = 200;
    PlayerY = 500;
    PlayerAlive = 1;
  }
};

class BossPicturesTest : public GameAssetsTest {
 protected:
  // Writes the pictures of `sizes` (width, height) in one solid colour, the
  // others small and grey, loads the program's assets and parks every boss.
  void LoadPictures(const std::map<std::string, std::pair<int, int>>& sizes) {
    std::map<std::string, PictureFile> pictures;
    for (const auto& [path, size] : sizes)
      pictures[path] = {size.first, size.second, [](int, int) { return 0x00F800u; }};
    WriteAssets({}, pictures);
    ASSERT_EQ(SoundInit(), 1);
    SoundEmptySlots();
    LoadGameAssets();
    ResetBosses();
  }
  void TearDown() override {
    plat::headless::SetDrawLog(false);
    GameAssetsTest::TearDown();
  }
  // The blits of picture `handle` since the log was switched on.
  static std::vector<plat::headless::LogEntry> BlitsOf(int handle) {
    std::vector<plat::headless::LogEntry> blits;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      if (e.kind == plat::headless::LogKind::kBlit && ObjectOf(e.from) == handle) blits.push_back(e);
    return blits;
  }
  static int SoundsOf(int handle) {
    int n = 0;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      n += e.kind == plat::headless::LogKind::kSound && SoundOf(e.buffer).slot == handle ? 1 : 0;
    return n;
  }
  static bool MusicStopped() {
    for (const std::string& c : plat::headless::MciCommandLog())
      if (c == "stop midi") return true;
    return false;
  }
  // A blit as the pattern tests compare it: where, and the source's left,
  // right and bottom.
  struct Blit {
    int x, y, left, right, bottom;
    bool operator==(const Blit& o) const {
      return x == o.x && y == o.y && left == o.left && right == o.right && bottom == o.bottom;
    }
  };
  // The blits since the log was switched on; the log starts again.
  static std::vector<Blit> Blits() {
    std::vector<Blit> blits;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      if (e.kind == plat::headless::LogKind::kBlit)
        blits.push_back({e.x, e.y, e.rect.left, e.rect.right, e.rect.bottom});
    plat::headless::SetDrawLog(false);
    plat::headless::SetDrawLog(true);
    return blits;
  }
};
