/*
 * Reads and writes sound packs and loads a static sound from one. BuildSoundPack and
 * AppendWaveToPack append entries in the header's layout, each stored under its upper-cased file
 * name without folders. A load opens the pack in SoundPackPath, which SetSoundPackFile sets. It
 * walks SoundPackFind to the entry and SoundPackReadFormat past its format block, then reads the
 * samples. It hands them to the shared slot routines, SoundStartLoad first and SoundFinishLoad
 * last. Each failure on that path shows an error box and gives -1.
 */
#include "engine/sound_pack.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/sound_objects.h"
#include "platform/gdi.h"

namespace {

constexpr const char* kPackOp = "engSound::LoadPack";
// The widest PCM frame rate we play: 100000 Hz, stereo, 16 bits.
constexpr std::uint32_t kMaxBytesPerSecond = 400000;

int PackError(const char* message) {
  engSystem::ErrorBox(kPackOp, message);
  return -1;
}

// Little-endian whatever the host: bytes 0x10 0x27 0x00 0x00 give 0x2710, 10000.
std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void PutLe(std::uint8_t* p, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool ReadU32(std::FILE* f, std::uint32_t* value) {
  std::uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  *value = Le32(b);
  return true;
}

// A name of at most 127 characters and its NUL; anything longer is a broken pack.
bool ReadName(std::FILE* f, char* out) {
  // `out` needs kSoundPackNameMax + 1 bytes, the most this loop stores before it gives up.
  for (int i = 0; i <= kSoundPackNameMax; ++i) {
    int c = std::fgetc(f);
    if (c == EOF) return false;
    out[i] = static_cast<char>(c);
    if (c == 0) return true;
  }
  return false;
}

// Puts the position back after measuring, so the entry search continues where it was; -1 when
// telling or seeking fails.
long FileSize(std::FILE* f) {
  long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  long end = std::ftell(f);
  if (std::fseek(f, here, SEEK_SET) != 0) return -1;
  return end;
}

std::string ProgramPath(const char* name) { return std::string(engSystem::ModuleDirectory(1)) + (name ? name : ""); }

bool HasWaveExtension(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return ext == ".WAV";
}

}  // namespace

// Steps by whole CP932 characters, so a trail byte that happens to fall in 'a'..'z' is never
// changed.
void SoundPackUpperCase(char* text) {
  if (!text) return;
  int remaining = static_cast<int>(std::strlen(text));
  while (remaining > 0) {
    int n = plat::Cp932CharLength(text, remaining);
    if (n == 1 && *text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
    text += n;
    remaining -= n;
  }
}

bool SoundPackFind(std::FILE* pack, const char* name, SoundPackEntryInfo* entry) {
  // The copy is upper-cased because AppendWaveToPack stores names that way; a name over the limit
  // could never have been stored.
  if (!pack || !name || std::strlen(name) > kSoundPackNameMax) return false;
  char wanted[kSoundPackNameMax + 1];
  std::strcpy(wanted, name);
  SoundPackUpperCase(wanted);
  const long end = FileSize(pack);
  if (end < 0) return false;
  std::uint32_t dataSize = 0;
  // An end of file where a data size should start ends the search with no match.
  while (ReadU32(pack, &dataSize)) {
    char stored[kSoundPackNameMax + 1];
    std::uint32_t formatSize = 0;
    if (!ReadName(pack, stored) || !ReadU32(pack, &formatSize)) return false;
    const long here = std::ftell(pack);
    if (here < 0) return false;
    // Entries are skipped by their own sizes; one that runs past the file ends the pack.
    const std::uint64_t entryEnd = static_cast<std::uint64_t>(here) + formatSize + dataSize;
    // Summed in 64 bits so large sizes cannot wrap: a format block at 140 with sizes 18 and 1000
    // ends the entry at 1158.
    if (entryEnd > static_cast<std::uint64_t>(end)) return false;
    if (std::strcmp(stored, wanted) == 0) {
      *entry = SoundPackEntryInfo{dataSize, formatSize, here};
      return true;
    }
    if (std::fseek(pack, static_cast<long>(entryEnd), SEEK_SET) != 0) return false;
  }
  return false;
}

bool SoundPackReadFormat(std::FILE* pack, const SoundPackEntryInfo& entry, WaveFormatBlock* format) {
  std::uint8_t b[kWaveFormatSize] = {};
  // A longer block is read only up to kWaveFormatSize; the zeroed buffer makes any field past a
  // 16-byte block read as 0.
  if (entry.formatSize < 16 || std::fseek(pack, entry.formatOffset, SEEK_SET) != 0) return false;
  const std::size_t want = std::min<std::size_t>(entry.formatSize, kWaveFormatSize);
  if (std::fread(b, 1, want, pack) != want) return false;
  WaveFormatBlock f{Le16(b), Le16(b + 2), Le32(b + 4), Le32(b + 8), Le16(b + 12), Le16(b + 14), Le16(b + 16)};
  // Stereo 16-bit must give a blockAlign of 4; the rate range is the one the frequency control
  // clamps to.
  const bool playable = f.formatTag == 1 && (f.channels == 1 || f.channels == 2) &&
                        (f.bitsPerSample == 8 || f.bitsPerSample == 16) &&
                        f.blockAlign == f.channels * f.bitsPerSample / 8 && f.samplesPerSec >= 100 &&
                        f.samplesPerSec <= 100000 && f.avgBytesPerSec != 0 && f.avgBytesPerSec <= kMaxBytesPerSecond;
  // Seeking past the whole stored block, unread bytes too, leaves the file at the entry's first
  // sample.
  if (!playable || std::fseek(pack, entry.formatOffset + static_cast<long>(entry.formatSize), SEEK_SET) != 0)
    return false;
  *format = f;
  return true;
}

void SetSoundPackFile(const char* name) {
  std::string path = ProgramPath(name);
  // A cut path would name another file: an over-long one names none, and the box names it.
  if (path.size() >= sizeof(SoundPackPath)) {
    engSystem::PathErrorBox("engSound::SetPackFile", "パスが長すぎます", path);
    path.clear();
  }
  // Copies the NUL too; after the error the empty path names no pack.
  std::memcpy(SoundPackPath, path.c_str(), path.size() + 1);
}

int BuildSoundPack(const char* packName, const char* folder, int deleteFirst) {
  // Without deleting, new entries follow the old ones, and a search finds a repeated name at its
  // first, older entry.
  if (deleteFirst) std::remove(ProgramPath(packName).c_str());
  const std::string sub = folder ? folder : "";
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms turn a missing or unreadable folder into an empty list instead of an
  // exception.
  for (std::filesystem::directory_iterator it(ProgramPath(sub.c_str()), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (it->is_regular_file(ec) && HasWaveExtension(name)) names.push_back(name);
  }
  // The directory's own order differs between file systems.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) AppendWaveToPack(packName, (sub.empty() ? name : sub + "/" + name).c_str());
  // Always 1: waves that are skipped or cannot be read do not fail the build.
  return 1;
}

void AppendWaveToPack(const char* packName, const char* waveName) {
  if (!waveName) return;
  WaveFormatBlock* format = nullptr;
  std::uint8_t* data = nullptr;
  std::uint32_t formatSize = 0, dataSize = 0;
  if (ReadWaveFile(ProgramPath(waveName).c_str(), &format, &formatSize, &data, &dataSize) != 0) return;
  const char* base = waveName;
  // Keeps the part after the last slash or backslash: sounds/hit.wav is stored as HIT.WAV.
  for (const char* p = waveName; *p; ++p)
    if (*p == '/' || *p == '\\') base = p + 1;
  char name[kSoundPackNameMax + 1];
  std::FILE* pack = nullptr;
  // A name the readers could not take back is left out with its wave.
  if (std::strlen(base) <= kSoundPackNameMax) {
    std::strcpy(name, base);
    SoundPackUpperCase(name);
    pack = std::fopen(ProgramPath(packName).c_str(), "ab");
  }
  if (pack) {
    std::uint8_t head[4], block[4 + kWaveFormatSize];
    PutLe(head, dataSize, 4);
    // The stored format size is always kWaveFormatSize, whatever the wave file held.
    PutLe(block, kWaveFormatSize, 4);
    const WaveFormatBlock& f = *format;
    const std::uint32_t fields[] = {f.formatTag,  f.channels,      f.samplesPerSec, f.avgBytesPerSec,
                                    f.blockAlign, f.bitsPerSample, f.cbSize};
    const int widths[] = {2, 2, 4, 4, 2, 2, 2};
    std::uint8_t* p = block + 4;
    for (int i = 0; i < 7; ++i) {
      PutLe(p, fields[i], widths[i]);
      p += widths[i];
    }
    std::fwrite(head, 1, 4, pack);
    std::fwrite(name, 1, std::strlen(name) + 1, pack);
    std::fwrite(block, 1, sizeof(block), pack);
    std::fwrite(data, 1, dataSize, pack);
    std::fclose(pack);
  }
  // Freed on every path once ReadWaveFile has succeeded, whether the entry was written or not.
  std::free(format);
  std::free(data);
}

namespace engSound {

int LoadPack(const char* name, int copies) {
  if (!SoundEnabled || !SoundStartLoad(kPackOp, copies)) return -1;
  std::FILE* pack = std::fopen(SoundPackPath, "rb");
  if (!pack) return PackError("パックファイル名が指定されていません");
  SoundPackEntryInfo entry{};
  WaveFormatBlock format{};
  std::vector<std::uint8_t> data;
  // Both run on one handle in this order: the format read leaves the file at the samples read
  // next.
  bool found = SoundPackFind(pack, name, &entry) && SoundPackReadFormat(pack, entry, &format);
  if (found) {
    data.resize(entry.dataSize);
    found = data.empty() || std::fread(data.data(), 1, data.size(), pack) == data.size();
  }
  std::fclose(pack);
  if (!found) return PackError("WAVEファイルを読み込めません");
  SoundSlotRecord& s = SoundSlotTable[SoundLoadSlot];
  SoundSetBufferCount(s, copies);
  if (!SoundCreateBuffers(s, format, data.data(), entry.dataSize)) return PackError("サウンドバッファが生成できません");
  // Zero marks the slot static, so Streaming passes it by even if the slot streamed before.
  s.stream.dataSize = 0;
  return SoundFinishLoad(kPackOp, name, 1, "ファイル名が長すぎます");
}

}  // namespace engSound
