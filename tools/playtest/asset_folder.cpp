#include "tools/playtest/asset_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/bmp_reader.h"
#include "engine/wave_file.h"
#include "platform/surface.h"
#include "platform/system.h"
#include "tools/assets/catalogue.h"
#include "tools/playtest/said.h"

namespace {

// A regular file that opens; opened without waiting, for a pipe in its place.
bool Readable(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool file = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  close(fd);
  return file;
}

// Whether the engine's own reader takes the file whole: a picture its bitmap
// reader, a sound its wave reader. A tune goes whole to the platform's
// synthesiser, and the headless one plays none: it counts once it opens.
bool EngineReads(const std::string& path) {
  std::string type = std::filesystem::path(path).extension().string();
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (type == ".BMP") {
    plat::Surface* picture = LoadBmpFile(path.c_str());
    plat::DestroySurface(picture);
    return picture != nullptr;
  }
  if (type == ".WAV") {
    WaveFormatBlock* format = nullptr;
    std::uint8_t* samples = nullptr;
    std::uint32_t formatSize = 0, dataSize = 0;
    const bool read = ReadWaveFile(path.c_str(), &format, &formatSize, &samples, &dataSize) == 0;
    std::free(format);
    std::free(samples);
    return read;
  }
  return true;
}

}  // namespace

std::string AssetFolder(const std::string& assetsDir) {
  if (!assetsDir.empty()) return assetsDir;
  // The game takes the folder of the platform's program path.
  return std::filesystem::path(plat::ExecutablePath()).parent_path().string();
}

GameFilesFound FindGameFiles(const std::string& folder) {
  GameFilesFound found;
  for (const char* file : assets::GameFiles()) {
    ++found.total;
    const std::string path = folder + "/" + file;
    if (!Readable(path) || !EngineReads(path)) ++found.unreadable;
  }
  return found;
}

bool CheckAssetFolder(const std::string& assetsDir, std::string& error) {
  const std::string folder = AssetFolder(assetsDir);
  const std::vector<const char*> files = assets::GameFiles();
  if (std::any_of(files.begin(), files.end(), [&](const char* file) { return Readable(folder + "/" + file); }))
    return true;
  const std::string named = EchoedPath(folder);
  error = (assetsDir.empty() ? "the program's folder " : "--assets ") + named +
          " holds none of the game's files (IMAGE/, SOUND/, MIDI/): a build folder gets them with "
          "'cmake --build <build folder> --target assets', any folder with 'make_assets " +
          named + "'";
  return false;
}
