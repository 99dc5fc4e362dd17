// Headless programs for the bosses' tests: one with the pictures a boss body
// draws at their full size, and one with the pictures of a boss's shot
// patterns, each with the draw log read back in the tests' terms.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "enemies/shot_records.h"
#include "game/boss_reset.h"
#include "platform/audio.h"
#include "player/ship_state.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"

inline std::uint32_t SolidPicture(int, int) { return 0x00F800u; }

// The body, its flyby, the burning spots, the sight and both explosions; the
// sounds loaded, every boss parked as a stage starts, and one unit of the
// boss's clocks per call.
class BossBodyTest : public GameAssetsTest {
 protected:
  void SetUpBoss(const std::string& body, int width, int height, const std::string& flyby, int scene) {
    std::map<std::string, PictureFile> pictures;
    pictures[body] = {width, height, SolidPicture};
    pictures[flyby] = {480, 480, SolidPicture};
    pictures["IMAGE/ZBAK3B.BMP"] = {800, 80, SolidPicture};
    pictures["IMAGE/ROCK1.BMP"] = {60, 60, SolidPicture};
    pictures["IMAGE/BBAK1B.BMP"] = {640, 160, SolidPicture};
    pictures["IMAGE/ZBAK1B.BMP"] = {600, 60, SolidPicture};
    WriteAssets({}, pictures);
    ASSERT_EQ(SoundInit(), 1);
    SoundEmptySlots();
    LoadGameAssets();
    ResetBosses();
    SceneNumber = PreviousScene = scene;
    FrameSeconds = 0.1f;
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
};

// The given shot pictures, every boss parked and the draw log on.
class BossPatternDrawTest : public GameAssetsTest {
 protected:
  void SetUpPictures(const std::map<std::string, PictureFile>& pictures) {
    WriteAssets({}, pictures);
    LoadGameAssets();
    ResetBosses();
    plat::headless::SetDrawLog(true);
  }
  void TearDown() override {
    plat::headless::SetDrawLog(false);
    GameAssetsTest::TearDown();
  }
  struct Blit {
    int x, y, left, right, bottom;
    bool operator==(const Blit& o) const {
      return x == o.x && y == o.y && left == o.left && right == o.right && bottom == o.bottom;
    }
  };
  // The blits so far; the log starts again.
  static std::vector<Blit> Blits() {
    std::vector<Blit> blits;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      if (e.kind == plat::headless::LogKind::kBlit) blits.push_back({e.x, e.y, e.rect.left, e.rect.right, e.rect.bottom});
    plat::headless::SetDrawLog(false);
    plat::headless::SetDrawLog(true);
    return blits;
  }
};

// One shot placed at (dx, dy) from the ship's corner and moved without time:
// it kills the ship or not, and flies on either way.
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
    EXPECT_EQ(c.shot->active, 1);
  }
}
