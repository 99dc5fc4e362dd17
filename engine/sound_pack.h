// Sound packs: many waves in one file, each entry
//   u32 data size, upper-case name with its NUL, u32 format size, format block, samples
// repeated to the end of the file (little-endian, no header). Pack files are
// untrusted: every size is checked against the file before it is used.
#pragma once
#include <cstdint>
#include <cstdio>

#include "engine/wave_file.h"

constexpr int kSoundPackNameMax = 127;

// Where the entry search left an entry it found.
struct SoundPackEntryInfo {
  std::uint32_t dataSize;
  std::uint32_t formatSize;
  long formatOffset;  // pack offset of the format block
};

// Upper-cases the ASCII letters of a CP932 string, leaving double-byte characters alone.
void SoundPackUpperCase(char* text);
// Searches an open pack from its current position for the name (compared in
// upper case). True when found and the whole entry lies inside the file.
bool SoundPackFind(std::FILE* pack, const char* name, SoundPackEntryInfo* entry);
// Reads the found entry's format block; true for a playable PCM layout, with the
// file left at the entry's first sample byte.
bool SoundPackReadFormat(std::FILE* pack, const SoundPackEntryInfo& entry, WaveFormatBlock* format);

// The pack the loads read: the program folder followed by `name`.
void SetSoundPackFile(const char* name);
// Appends every *.WAV file (any case) of the folder to the pack; names stored in upper case.
int BuildSoundPack(const char* packName, const char* folder, int deleteFirst);
// Appends one wave (relative to the program folder); an unreadable wave is left out.
void AppendWaveToPack(const char* packName, const char* waveName);

namespace engSound {
// A static sound from the current pack with abs(copies) buffers; slot or -1.
int LoadPack(const char* name, int copies);
}  // namespace engSound
