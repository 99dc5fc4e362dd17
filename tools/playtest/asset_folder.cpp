#include "tools/playtest/asset_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system.h"
#include "tools/assets/catalogue.h"
#include "tools/playtest/said.h"

namespace {

bool Readable(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool file = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  close(fd);
  return file;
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
    if (!Readable(folder + "/" + file)) ++found.unreadable;
  }
  return found;
}

bool CheckAssetFolder(const std::string& assetsDir, std::string& error) {
  const std::string folder = AssetFolder(assetsDir);
  const GameFilesFound found = FindGameFiles(folder);
  if (found.unreadable < found.total) return true;
  const std::string named = EchoedPath(folder);
  error = (assetsDir.empty() ? "the program's folder " : "--assets ") + named +
          " holds none of the game's files (IMAGE/, SOUND/, MIDI/): a build folder gets them with "
          "'cmake --build <build folder> --target assets', any folder with 'make_assets " +
          named + "'";
  return false;
}
