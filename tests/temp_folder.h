// A folder of a test's own under the system's temporary folder (TMPDIR), gone
// with the object however the test ends, a failed assertion's included: a test
// run leaves nothing behind.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
 public:
  // `what` names the folder's use: shooter-<what>-XXXXXX, unique among the runs of every build folder.
  explicit TempFolder(const std::string& what) : owner_(getpid()) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("shooter-" + what + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = pattern;
  }
  // A forked child that ends through exit() leaves its parent's folder alone.
  ~TempFolder() {
    if (getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // A path inside the folder.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  pid_t owner_;
  std::string path_;
};
