// A headless program whose folder holds a small picture or sound for every row
// of the asset table, so the game's tests do not depend on the generator.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/asset_table.h"
#include "game/assets.h"
#include "tests/pixel_fixture.h"
#include "tests/sound_files.h"

using PictureColour = std::function<std::uint32_t(int, int)>;

struct PictureFile {
  int width, height;
  PictureColour colour;
};

// LoadGameAssets sets the display up again over the fixture's own.
class GameAssetsTest : public PixelTest {
 protected:
  // Writes every file of the table except `missing`; `pictures` replaces the
  // default 8 x 8 grey picture of a path.
  void WriteAssets(const std::set<std::string>& missing = {}, const std::map<std::string, PictureFile>& pictures = {}) {
    for (const assets::AssetRow& row : assets::kAssetTable) {
      if (missing.count(row.path) != 0) continue;
      if (row.kind == assets::AssetKind::Sound) {
        WriteFile(row.path, soundtest::Wave(1, 16, 22050, soundtest::Mono16(441, 500)));
        continue;
      }
      auto it = pictures.find(row.path);
      PictureFile file = it != pictures.end() ? it->second : PictureFile{8, 8, [](int, int) { return 0x808080u; }};
      WritePicture(row.path, file.width, file.height, file.colour);
    }
  }
};
