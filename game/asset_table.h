// The start-up load list: one row per load call, in load order.
#pragma once

enum class AssetKind { Picture, Sound };

struct AssetRow {
  const char* path;  // relative to the program's folder
  int* handle;
  AssetKind kind;
};

constexpr int kAssetRowCount = 165;
extern const AssetRow kAssetTable[kAssetRowCount];
