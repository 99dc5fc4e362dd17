// Shared set-up of the boss body tests: the pictures every boss draws (its
// body at its own size, the burning spots, the sight and both explosions),
// the sounds, the boss reset as every stage starts, the boss's scene, one
// unit of the boss's clocks per call, and the draw log read by picture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/frame_pacer.h"
#include "engine/globals.h"
#include "engine/screen.h"
#include "game/boss_reset.h"
#include "platform/audio.h"
#include "tests/draw_log.h"
#include "tests/game_assets_fixture.h"

class BossBodyTest : public GameAssetsTest {
 protected:
  // `pictures` adds the boss's own: its body, its flyby.
  void SetUpBoss(std::map<std::string, PictureFile> pictures, int scene) {
    GameAssetsTest::SetUp();
    pictures["IMAGE/ZBAK3B.BMP"] = {800, 80, Solid};
    pictures["IMAGE/ROCK1.BMP"] = {60, 60, Solid};
    pictures["IMAGE/BBAK1B.BMP"] = {640, 160, Solid};
    pictures["IMAGE/ZBAK1B.BMP"] = {600, 60, Solid};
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
  static std::uint32_t Solid(int, int) { return 0x00F800u; }
  // The blits of picture `handle` since the log was switched on.
  static std::vector<plat::headless::LogEntry> BlitsOf(int handle) {
    std::vector<plat::headless::LogEntry> blits;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      if (e.kind == plat::headless::LogKind::kBlit && ObjectOf(e.from) == handle) blits.push_back(e);
    return blits;
  }
  static bool MusicStopped() {
    for (const std::string& c : plat::headless::MciCommandLog())
      if (c == "stop midi") return true;
    return false;
  }
  // The cell a blit of `width`-wide cells showed, even clipped at the left.
  static int CellOf(const plat::headless::LogEntry& e, int width) {
    if (e.x == ViewRect.left && e.rect.right - e.rect.left < width) return (e.rect.right - width) / width;
    return e.rect.left / width;
  }
  static int SoundsOf(int handle) {
    int n = 0;
    for (const plat::headless::LogEntry& e : plat::headless::DrawLog())
      n += e.kind == plat::headless::LogKind::kSound && SoundOf(e.buffer).slot == handle ? 1 : 0;
    return n;
  }
};
