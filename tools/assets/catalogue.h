// Every file the generator writes. The pictures, their sizes and the sounds
// come from the game's own table.
#pragma once

#include <cstring>
#include <iterator>
#include <vector>

#include "game/asset_table.h"

namespace assets {

// Each picture row: the start-up loads ("IMAGE/VAL402.BMP" twice), then the
// files the scenes open later.
inline std::vector<AssetRow> PictureFiles() {
  std::vector<AssetRow> files;
  for (const AssetRow& row : kAssetTable)
    if (row.kind == AssetKind::Picture) files.push_back(row);
  files.insert(files.end(), std::begin(kSceneLoads), std::end(kSceneLoads));
  return files;
}

// Music the stage, ending and spare scripts open, in the order of the songs the generator composes.
inline constexpr const char* kMusicFiles[] = {
    "MIDI/ZKMG1.MID", "MIDI/ZKMG2.MID", "MIDI/ZKMG3.MID", "MIDI/ZKMG4.MID",
    "MIDI/ZKMG5.MID", "MIDI/ZKMG6.MID", "QLMD3.MID",      "XQ5.MID",
};

// Every file the game may open, once each: the pictures, the sounds, the music.
inline std::vector<const char*> GameFiles() {
  std::vector<const char*> files;
  auto add = [&files](const char* path) {
    for (const char* known : files)
      if (std::strcmp(known, path) == 0) return;
    files.push_back(path);
  };
  for (const AssetRow& row : PictureFiles()) add(row.path);
  for (const AssetRow& row : kAssetTable)
    if (row.kind == AssetKind::Sound) add(row.path);
  for (const char* music : kMusicFiles) add(music);
  return files;
}

}  // namespace assets
