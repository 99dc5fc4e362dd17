#include "game/assets.h"

#include <vector>

#include "engine/globals.h"
#include "engine/layout.h"
#include "engine/object_table.h"
#include "engine/picture_prefetch.h"
#include "engine/screen.h"
#include "engine/sound_objects.h"
#include "game/asset_table.h"

namespace {

// A failed load still keeps its object taken, so later indices never move; the
// engine shows the error box and the row's handle takes the failure value.
void LoadAssetRow(const assets::AssetRow& row) {
  *row.handle =
      row.kind == assets::AssetKind::Sound ? engSound::LoadObject(row.path, 1) : engDraw::LoadObject(row.path, 1);
}

}  // namespace

void LoadGameAssets() {
  if (kFullScreenBuild) {
    engDraw::Screen(FullScreenWidth, FullScreenHeight, 2);
  } else {
    engDraw::Screen(FieldWidth, FieldHeight, 2);
  }
  engDraw::SetViewRect(FieldLeft, 0, FieldLeft + FieldWidth, FieldHeight);
  for (const assets::AssetRow& row : assets::kAssetTable) LoadAssetRow(row);
  engDraw::DropPrefetchedPictures();
  HiScore = 500;
  SceneNumber = 1;
  PreviousScene = 0;
}

void PrefetchGameAssets() {
  std::vector<const char*> names;
  for (const assets::AssetRow& row : assets::kAssetTable)
    if (row.kind == assets::AssetKind::Picture) names.push_back(row.path);
  engDraw::PrefetchPictures(names);
}
