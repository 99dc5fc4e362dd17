#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/files.h"
#include "engine/globals.h"
#include "engine/object_table.h"
#include "engine/picture_prefetch.h"
#include "engine/sound_objects.h"
#include "tests/game_assets_fixture.h"

namespace {

int BoxesWith(const char* text) {
  int n = 0;
  for (const auto& box : plat::headless::ShownBoxes()) n += box.text.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace

using AssetLoader = GameAssetsTest;

TEST_F(AssetLoader, TableHolds163PicturesWithTheSoundsAfterPicture152) {
  using assets::kAssetTable;
  int pictures = 0;
  for (const assets::AssetRow& row : kAssetTable) pictures += row.kind == assets::AssetKind::Picture ? 1 : 0;
  EXPECT_EQ(pictures, 163);
  EXPECT_STREQ(kAssetTable[151].path, "IMAGE/ZFIRE2.BMP");
  EXPECT_STREQ(kAssetTable[152].path, "SOUND/SHOT.WAV");
  EXPECT_EQ(kAssetTable[152].handle, &SndShot);
  EXPECT_EQ(kAssetTable[153].handle, &SndBom);
  EXPECT_EQ(kAssetTable[154].handle, &ImgBback1s);
}

TEST_F(AssetLoader, EveryFilePresentGivesFixedObjectIndices) {
  WriteAssets();
  LoadGameAssets();
  EXPECT_EQ(ImgZbak1b, 4);
  EXPECT_EQ(ImgVal402, 109);
  EXPECT_EQ(ImgVal402B, 110);
  EXPECT_EQ(ImgZfire2, 155);
  EXPECT_EQ(ImgBback1s, 156);
  EXPECT_EQ(ImgContinu1, 166);
  EXPECT_EQ(ImgFlz01_L, 94);
  int expected = 4;
  for (const assets::AssetRow& row : assets::kAssetTable) {
    if (row.kind != assets::AssetKind::Picture) continue;
    EXPECT_EQ(*row.handle, expected++) << row.path;
  }
  EXPECT_GE(SndShot, 0);
  EXPECT_GE(SndBom, 0);
  EXPECT_NE(SndShot, SndBom);
  EXPECT_EQ(ObjectTable[167].name[0], 0);
  EXPECT_TRUE(plat::headless::ShownBoxes().empty());
  EXPECT_EQ(HiScore, 500);
  EXPECT_EQ(SceneNumber, 1);
  EXPECT_EQ(PreviousScene, 0);
  EXPECT_EQ(ViewRect.right, 440);
}

// Read ahead on the thread, every object holds the picture of its own row
// (the two rows of one file both get it) and the thread keeps nothing.
TEST_F(AssetLoader, PicturesReadAheadLandInTheirOwnRows) {
  std::map<std::string, PictureFile> pictures;
  int n = 0;
  for (const assets::AssetRow& row : assets::kAssetTable) {
    if (row.kind != assets::AssetKind::Picture) continue;
    // A size of its own for every file tells any two apart.
    ++n;
    pictures[row.path] = PictureFile{n % 13 + 1, n / 13 + 1, [n](int x, int) { return 0x030507u * (n + x); }};
  }
  WriteAssets({}, pictures);
  PrefetchGameAssets();
  LoadGameAssets();
  for (const assets::AssetRow& row : assets::kAssetTable) {
    if (row.kind != assets::AssetKind::Picture) continue;
    const PictureFile& file = pictures[row.path];
    const plat::Surface* s = engDraw::ObjectSurface(*row.handle);
    ASSERT_NE(s, nullptr) << row.path;
    EXPECT_EQ(s->width, file.width) << row.path;
    EXPECT_EQ(s->height, file.height) << row.path;
  }
  EXPECT_NE(ObjectTable[ImgVal402].surface, ObjectTable[ImgVal402B].surface);
  EXPECT_TRUE(plat::headless::ShownBoxes().empty());
  std::string first = std::string(engSystem::ModuleDirectory(0)) + assets::kAssetTable[0].path;
  EXPECT_EQ(engDraw::TakePrefetchedPicture(first.c_str()), nullptr);
}

// A missing file shows the box, leaves its handle 0 and keeps its object, so
// every later picture keeps its index; a missing sound leaves -1. The same
// whether the pictures were read ahead or not.
class AssetLoaderMissing : public GameAssetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AssetLoaderMissing, MissingFilesKeepTheLaterIndices) {
  WriteAssets({"IMAGE/ZBAK5B.BMP", "IMAGE/VAL402.BMP", "SOUND/SHOT.WAV", "IMAGE/CONTINU1.BMP"});
  if (GetParam()) PrefetchGameAssets();
  LoadGameAssets();
  EXPECT_EQ(ImgZbak5b, 0);
  EXPECT_EQ(ImgZbak6b, 9);
  EXPECT_STREQ(ObjectTable[8].name, "IMAGE/ZBAK5B.BMP");
  EXPECT_EQ(ImgVal402, 0);
  EXPECT_EQ(ImgVal402B, 0);
  EXPECT_EQ(ImgVal404, 111);
  EXPECT_EQ(SndShot, -1);
  EXPECT_GE(SndBom, 0);
  EXPECT_EQ(ImgBback1s, 156);
  EXPECT_EQ(ImgContinu1, 0);
  EXPECT_EQ(BoxesWith("engDraw::LoadObject : BMPファイルを読み込めません"), 4);
  EXPECT_EQ(BoxesWith("engSound::LoadObject"), 1);
  EXPECT_EQ(HiScore, 500);
  EXPECT_EQ(SceneNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(ReadAhead, AssetLoaderMissing, ::testing::Bool());
