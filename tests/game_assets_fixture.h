// A headless program whose folder holds a small picture or sound for every row
// of the asset table, so the game's tests do not depend on the generator.
#pragma once
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/object_table.h"
#include "engine/screen.h"
#include "game/asset_table.h"
#include "game/assets.h"
#include "platform/headless.h"
#include "tests/bmp_builder.h"
#include "tests/headless_fixture.h"
#include "tests/sound_files.h"

using PictureColour = std::function<std::uint32_t(int, int)>;

struct PictureFile {
  int width, height;
  PictureColour colour;
};

class GameAssetsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    char pattern[] = "/tmp/game-assets-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    plat::headless::SetProgramDirectory(dir_);
  }
  void TearDown() override {
    engDraw::ReleaseAll();
    std::filesystem::remove_all(dir_);
    HeadlessTest::TearDown();
  }

  // Writes every file of the table except `missing`; `pictures` replaces the
  // default 8 x 8 grey picture of a path.
  void WriteAssets(const std::set<std::string>& missing = {},
                   const std::map<std::string, PictureFile>& pictures = {}) {
    for (const AssetRow& row : kAssetTable) {
      if (missing.count(row.path) != 0) continue;
      if (row.kind == AssetKind::Sound) {
        Write(row.path, soundtest::Wave(1, 16, 22050, soundtest::Mono16(441, 500)));
        continue;
      }
      auto it = pictures.find(row.path);
      PictureFile file = it != pictures.end() ? it->second : PictureFile{8, 8, [](int, int) { return 0x808080u; }};
      BmpSpec spec;
      spec.width = file.width;
      spec.height = file.height;
      spec.pixels = PackRows(file.width, file.height, 24, false, file.colour);
      Write(row.path, BuildBmp(spec));
    }
  }

  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path path = std::filesystem::path(dir_) / name;
    std::filesystem::create_directories(path.parent_path());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  static std::uint16_t Back(int x, int y) { return BackSurface->pixels[y * BackSurface->pitch + x]; }

  std::string dir_;
};
