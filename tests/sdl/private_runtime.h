// A runtime folder and a temporary folder of the test's own, named in
// XDG_RUNTIME_DIR and TMPDIR for as long as it lives: the locks this process
// and the programs it starts take never meet the user's own game.
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class PrivateRuntime {
 public:
  PrivateRuntime() {
    // Under /tmp, not TMPDIR: the lock's socket goes in here, and a socket's
    // path must fit in 108 bytes, which a long TMPDIR could fill (the lock's
    // fallback under temporary() leaves some 35 for this folder). The test
    // command names a short folder of its run's own, which goes with the run
    // even when a test killed by an interrupt leaves this one.
    const char* shortFolder = std::getenv("SHOOTER_SHORT_TMPDIR");
    std::string pattern = shortFolder && *shortFolder ? std::string(shortFolder) + "/rt-XXXXXX"
                                                      : std::string("/tmp/shooter-runtime-test-XXXXXX");
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    runtime_ = root_ + "/run";
    temporary_ = root_ + "/tmp";
    mkdir(runtime_.c_str(), 0700);
    // Shared like /tmp: another user's process may make its folders there.
    mkdir(temporary_.c_str(), 0700);
    chmod(temporary_.c_str(), 01777);
    chmod(root_.c_str(), 0755);
    Keep("XDG_RUNTIME_DIR", savedRuntime_, hadRuntime_);
    Keep("TMPDIR", savedTemporary_, hadTemporary_);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    setenv("TMPDIR", temporary_.c_str(), 1);
  }
  ~PrivateRuntime() {
    Restore("XDG_RUNTIME_DIR", savedRuntime_, hadRuntime_);
    Restore("TMPDIR", savedTemporary_, hadTemporary_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  PrivateRuntime(const PrivateRuntime&) = delete;
  PrivateRuntime& operator=(const PrivateRuntime&) = delete;

  const std::string& runtime() const { return runtime_; }
  const std::string& temporary() const { return temporary_; }
  // The folder the lock falls back to when the runtime folder is refused.
  std::string fallback() const { return temporary_ + "/shooter-" + std::to_string(getuid()); }

 private:
  static void Keep(const char* name, std::string& value, bool& had) {
    const char* v = std::getenv(name);
    had = v != nullptr;
    if (had) value = v;
  }
  static void Restore(const char* name, const std::string& value, bool had) {
    if (had) {
      setenv(name, value.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::string root_, runtime_, temporary_;
  std::string savedRuntime_, savedTemporary_;
  bool hadRuntime_ = false, hadTemporary_ = false;
};
