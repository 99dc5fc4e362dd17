#include "engine/picture_pack.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/machine.h"
#include "engine/object_table.h"
#include "engine/pixel_tables.h"
#include "engine/state.h"

GAME_STATE char PicturePackPath[PATH_MAX] = {};

namespace {

constexpr const char* kNoPack = "パックファイル名が指定されていません";
constexpr const char* kCannotLoad = "BMPファイルを読み込めません";
constexpr const char* kNameTooLong = "ファイル名またはリソース名が長すぎます";
// Longer stored names mark a damaged pack; the search ends there.
constexpr std::size_t kStoredNameLimit = 255;

struct PackEntry {
  int width, height;
};

long RemainingBytes(std::FILE* f, long size) {
  long at = std::ftell(f);
  return at < 0 ? 0 : size - at;
}

bool ReadU16(std::FILE* f, int& value) {
  unsigned char b[2];
  if (std::fread(b, 1, 2, f) != 2) return false;
  value = b[0] | b[1] << 8;
  return true;
}

// Reads a NUL-terminated name; false when the file or the limit ends first.
bool ReadName(std::FILE* f, char* name) {
  for (std::size_t i = 0; i <= kStoredNameLimit; ++i) {
    int c = std::fgetc(f);
    if (c == EOF) return false;
    name[i] = static_cast<char>(c);
    if (c == 0) return true;
  }
  return false;
}

// Leaves the file at the pixels of the first entry called upperName.
bool FindEntry(std::FILE* f, long size, const char* upperName, PackEntry& entry) {
  char name[kStoredNameLimit + 1];
  while (true) {
    if (!ReadU16(f, entry.width) || !ReadU16(f, entry.height) || !ReadName(f, name)) return false;
    long bytes = 2L * entry.width * entry.height;
    if (bytes > RemainingBytes(f, size)) return false;
    if (std::strcmp(name, upperName) == 0) return true;
    if (std::fseek(f, bytes, SEEK_CUR) != 0) return false;
  }
}

// x-R5-G5-B5 to the display's format; a 6-bit green gets a low bit of 0.
std::uint16_t DisplayPixel(unsigned p) {
  unsigned red = (p >> 10) & 31, green = (p >> 5) & 31, blue = p & 31;
  return static_cast<std::uint16_t>(red << RedShift5 | green << GreenShift5 | blue << BlueShift5);
}

bool DecodeInto(std::FILE* f, plat::Surface& s) {
  std::vector<unsigned char> row(2 * static_cast<std::size_t>(s.width));
  for (int y = 0; y < s.height; ++y) {
    if (std::fread(row.data(), 1, row.size(), f) != row.size()) return false;
    std::uint16_t* out = s.pixels + static_cast<long>(y) * s.pitch;
    for (int x = 0; x < s.width; ++x) out[x] = DisplayPixel(row[2 * x] | row[2 * x + 1] << 8);
  }
  return true;
}

long FileSize(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  long size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) return -1;
  return size;
}

struct OpenPack {
  std::FILE* file;
  explicit OpenPack(const char* path) : file(path[0] ? std::fopen(path, "rb") : nullptr) {}
  ~OpenPack() {
    if (file) std::fclose(file);
  }
};

// The steps LoadPack and SwapPack share once the picture is read: the slot
// takes its surface, key and record.
int FillSlot(int slot, plat::Surface* picture, const char* upperName) {
  ObjectRecord& r = ObjectTable[slot];
  plat::DestroySurface(r.surface);
  r.surface = picture;
  r.colorKey = LoadColorKeyCorner ? -1 : LoadColorKey;
  engDraw::SetSurfaceColorKey(r.surface, r.colorKey);
  std::snprintf(r.name, sizeof(r.name), "%s", upperName);
  r.fromPack = 1;
  r.memoryKind = 2;
  r.width = static_cast<std::uint16_t>(picture->width);
  r.height = static_cast<std::uint16_t>(picture->height);
  PackReloadHook = engDraw::SwapPack;
  return slot;
}

// Upper-cased request, or false (after the box) when it is too long.
bool RequestName(const char* operation, const char* name, char (&upper)[32]) {
  if (!name || std::strlen(name) > kObjectNameLimit) {
    engSystem::ErrorBox(operation, kNameTooLong);
    return false;
  }
  UpperPackName(name, upper, sizeof(upper));
  return true;
}

// The requested picture read from the current pack, or nullptr after the box.
plat::Surface* ReadRequested(const char* operation, const char* name, char (&upper)[32]) {
  if (!RequestName(operation, name, upper)) return nullptr;
  OpenPack pack(PicturePackPath);
  if (!pack.file) {
    engSystem::ErrorBox(operation, kNoPack);
    return nullptr;
  }
  plat::Surface* picture = ReadPackPicture(pack.file, upper);
  if (!picture) engSystem::ErrorBox(operation, kCannotLoad);
  return picture;
}

// 5-6-5 to x-R5-G5-B5 as the pack stores it: a colour that is not black never becomes 0.
std::uint16_t PackPixel(std::uint16_t p) {
  if (p == 0) return 0;
  unsigned red = p >> 11, green = (p >> 6) & 31, blue = p & 31;
  if (red == 0 && green == 0 && blue == 0) blue = 1;
  return static_cast<std::uint16_t>(red << 10 | green << 5 | blue);
}

bool IsBmpName(const std::string& name) {
  if (name.size() < 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return tail == ".BMP";
}

}  // namespace

void UpperPackName(const char* name, char* out, std::size_t outSize) {
  if (outSize == 0) return;
  std::size_t i = 0;
  for (; name[i] != 0 && i + 1 < outSize; ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    out[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    // A Shift-JIS lead byte: its second byte is not a letter.
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (lead && name[i + 1] != 0 && i + 2 < outSize) {
      ++i;
      out[i] = name[i];
    }
  }
  out[i] = 0;
}

plat::Surface* ReadPackPicture(std::FILE* file, const char* upperName) {
  long size = FileSize(file);
  PackEntry entry;
  if (size < 0 || !FindEntry(file, size, upperName, entry)) return nullptr;
  plat::Surface* s = plat::CreateSurface(entry.width, entry.height);
  if (s && !DecodeInto(file, *s)) {
    plat::DestroySurface(s);
    s = nullptr;
  }
  return s;
}

namespace engDraw {

void SetPackFile(const char* name) {
  std::string path = std::string(engSystem::ModuleDirectory(0)) + (name ? name : "");
  // A cut path would name another file: an over-long one names none, and the box names it.
  if (path.size() >= sizeof(PicturePackPath)) {
    engSystem::PathErrorBox("engDraw::SetPackFile", "パスが長すぎます", path);
    path.clear();
  }
  std::memcpy(PicturePackPath, path.c_str(), path.size() + 1);
}

int LoadPack(const char* name, int kind) {
  char upper[32];
  plat::Surface* picture = ReadRequested("engDraw::LoadPack", name, upper);
  if (!picture) return 0;
  // The slot is claimed as CreateObject claims it, with its failure report.
  int slot = CreateObject(picture->width, picture->height, kind);
  if (slot < kFirstPictureSlot) {
    plat::DestroySurface(picture);
    return 0;
  }
  return FillSlot(slot, picture, upper);
}

int SwapPack(const char* name, int index, int) {
  // The engine's own work surfaces are never replaced.
  if (index < kFirstPictureSlot || index >= kObjectSlots) return 0;
  char upper[32];
  plat::Surface* picture = ReadRequested("engDraw::SwapPack", name, upper);
  if (!picture) return 0;
  return FillSlot(index, picture, upper);
}

int Convert(const char* packName, const char* folder, int truncate) {
  if (!packName) packName = "";
  if (engSystem::DesktopDepth() <= 16) return engSystem::ErrorBox("engDraw::Convert", "画面をフルカラーにして下さい");
  std::string base = engSystem::ModuleDirectory(0);
  if (truncate) std::remove((base + packName).c_str());
  std::string sub = folder ? folder : "";
  std::error_code error;
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(base + sub, error)) {
    std::string fileName = item.path().filename().string();
    if (IsBmpName(fileName) && item.is_regular_file(error)) names.push_back(fileName);
  }
  // In the order of their upper-case names (as the Windows file search gives
  // them), so that every machine builds the same pack.
  auto upper = [](const std::string& n) {
    char out[256];
    UpperPackName(n.c_str(), out, sizeof(out));
    return std::string(out);
  };
  std::sort(names.begin(), names.end(),
            [&upper](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
  for (const std::string& fileName : names) {
    AppendToPack(packName, (sub.empty() ? fileName : sub + "/" + fileName).c_str());
  }
  return 1;
}

void AppendToPack(const char* packName, const char* path) {
  if (!packName || !path) return;
  int slot = LoadObject(path, 1);
  // Nothing is appended for a picture that did not load (slot 0 is the work buffer).
  if (slot < kFirstPictureSlot) return;
  const ObjectRecord& r = ObjectTable[slot];
  std::string full = std::string(engSystem::ModuleDirectory(0)) + packName;
  std::FILE* f = std::fopen(full.c_str(), "ab");
  if (f) {
    const char* name = path;
    for (const char* p = path; *p; ++p) {
      if (*p == '/' || *p == '\\') name = p + 1;
    }
    char upper[32];
    UpperPackName(name, upper, sizeof(upper));
    std::vector<unsigned char> bytes = {static_cast<unsigned char>(r.width), static_cast<unsigned char>(r.width >> 8),
                                        static_cast<unsigned char>(r.height),
                                        static_cast<unsigned char>(r.height >> 8)};
    bytes.insert(bytes.end(), upper, upper + std::strlen(upper) + 1);
    for (int y = 0; y < r.height; ++y) {
      for (int x = 0; x < r.width; ++x) {
        std::uint16_t p = PackPixel(r.surface->pixels[static_cast<long>(y) * r.surface->pitch + x]);
        bytes.push_back(static_cast<unsigned char>(p));
        bytes.push_back(static_cast<unsigned char>(p >> 8));
      }
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  ReleaseObject(slot);
}

}  // namespace engDraw
