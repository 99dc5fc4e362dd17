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

#include "engine/frame_pacer.h"
#include "engine/sound_objects.h"
#include "engine/state.h"
#include "game/boss_reset.h"
#include "platform/audio.h"
#include "player/ship_state.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"

inline void Call(void (*op)(), int times) {
  for (int i = 0; i < times; ++i) op();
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
};
