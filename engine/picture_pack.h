// Picture packs: many pictures in one file, each stored under its upper-case
// file name as x-R5-G5-B5 pixels. Entries follow one another with no header:
// width (u16), height (u16), name with its NUL, 2 x width x height bytes.
#pragma once
#include <climits>
#include <cstdint>
#include <cstdio>

#include "platform/surface.h"

extern char PicturePackPath[PATH_MAX];

namespace engDraw {
void SetPackFile(const char* name);
// The picture called name (any case) into the first free slot; 0 after an error box.
int LoadPack(const char* name, int kind);
// Reloads slot index from the pack; index, or 0 after an error box.
int SwapPack(const char* name, int index, int kind);
// Appends every BMP file of folder to the pack (truncate: start a new pack).
// 1, or 0 after an error box on a desktop of 16 bits or less.
int Convert(const char* packName, const char* folder, int truncate);
void AppendToPack(const char* packName, const char* path);
}  // namespace engDraw

// The reader behind LoadPack and SwapPack, over any open file: finds the
// first entry whose name equals upperName and decodes it into a new surface,
// or gives nullptr for a missing or damaged entry. Every size and name is
// checked against the file.
plat::Surface* ReadPackPicture(std::FILE* file, const char* upperName);
// The name as packs store it: ASCII letters upper-cased, Shift-JIS second bytes kept.
void UpperPackName(const char* name, char* out, std::size_t outSize);
