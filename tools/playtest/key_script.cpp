#include "tools/playtest/key_script.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "platform/virtual_keys.h"
#include "tools/playtest/file_names.h"
#include "tools/playtest/said.h"

namespace {

// What some editors put before a UTF-8 text's first line.
const std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// /dev/null by any name (a link, standard input redirected from it): the
// one device that reads as a script, an empty one.
bool IsNullDevice(const struct stat& st) {
  struct stat null {};
  return S_ISCHR(st.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) && st.st_rdev == null.st_rdev;
}

// The script's descriptor: the program's own as named (a copy, so that
// closing it leaves the original), else the file opened without waiting on a
// pipe's writer.
int OpenKeyScript(const char* path) {
  int own = OwnDescriptor(path);
  if (own >= 0) return fcntl(own, F_DUPFD_CLOEXEC, 0);
  return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// Reads up to `text`'s size, waiting on a pipe until its writer closes it.
// False when a read fails.
bool ReadToEnd(int fd, std::string& text) {
  size_t got = 0;
  while (got < text.size()) {
    ssize_t n = read(fd, &text[got], text.size() - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno == EAGAIN) {
      pollfd ready{fd, POLLIN, 0};
      if (poll(&ready, 1, -1) < 0 && errno != EINTR) return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  text.resize(got);
  return true;
}

}  // namespace

bool ReadKeyScript(const char* path, std::string& text, std::string& error) {
  const std::string named = "the key script " + EchoedPath(path);
  text.clear();
  int fd = OpenKeyScript(path);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) {
    error = "cannot read " + named + Because(errno);
  } else if (IsNullDevice(st)) {
    // The empty script, as a shell's `< /dev/null` gives one.
  } else if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) {
    error = named + " is not a regular file, a pipe or /dev/null";
  } else {
    // Read one byte past the limit only, should the file be growing.
    text.assign(static_cast<size_t>(kMaxScriptBytes) + 1, '\0');
    if (!ReadToEnd(fd, text)) {
      error = "cannot read " + named + Because(errno);
    } else if (text.size() > static_cast<size_t>(kMaxScriptBytes)) {
      error = named + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    } else if (text.empty() && S_ISFIFO(st.st_mode)) {
      // A named pipe nobody writes to reads as ended at once; running on
      // without keys would hide that.
      error = named + " is a pipe nothing was written to";
    }
  }
  if (fd >= 0) close(fd);
  return error.empty();
}

// A script names a key of the keyboard as plat::kNamedKeys or
// plat::kCharacterKeys does, so it can press any key the game can read; the
// mouse's buttons are not keys to press.
int KeyByName(const std::string& name) {
  static const std::vector<plat::VirtualKey> keys = plat::EveryVirtualKey();
  for (const plat::VirtualKey& k : keys) {
    if (k.source == plat::KeySource::kKeyboard && name == k.name) return k.vk;
  }
  return 0;
}

std::string ScriptKeyNames() {
  std::string names;
  auto add = [&names](const plat::KeyRun& run) {
    if (run.source != plat::KeySource::kKeyboard) return;
    const std::string last = run.count > 1 ? ".." + plat::KeyNameInRun(run, run.count - 1) : "";
    names += (names.empty() ? "" : " ") + std::string(run.name) + last;
  };
  for (const plat::KeyRun& run : plat::kNamedKeys) add(run);
  for (const plat::KeyRun& run : plat::kCharacterKeys) add(run);
  return names;
}

bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error) {
  // Some editors begin a UTF-8 file with a byte-order mark.
  const bool marked = text.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0;
  std::istringstream in(marked ? text.substr(kUtf8Mark.size()) : text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string at = "line " + std::to_string(lineNumber) + ": ";
    // A word would end at it unseen: "1\0xyz" would read as frame 1.
    if (line.find('\0') != std::string::npos) {
      error = at + "the line holds a NUL byte";
      return false;
    }
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string frameText, action, key, extra;
    if (!(words >> frameText)) continue;
    if (!(words >> action >> key) || (words >> extra)) {
      error = at + "expected 'FRAME down|up|tap KEY'";
      return false;
    }
    char* end = nullptr;
    errno = 0;
    const long long frame = std::strtoll(frameText.c_str(), &end, 10);
    if (errno != 0 || !end || *end != 0 || frame < 1 || frame > kMaxScriptFrame) {
      error = at + "the frame '" + Echoed(frameText) + "' is not a whole number from 1 to " +
              std::to_string(kMaxScriptFrame);
      return false;
    }
    if (action != "down" && action != "up" && action != "tap") {
      error = at + "unknown action '" + Echoed(action) + "' (down, up or tap)";
      return false;
    }
    const int vk = KeyByName(key);
    if (vk == 0) {
      error = at + "unknown key '" + Echoed(key) + "' (playtest --help lists the keys)";
      return false;
    }
    if (action == "tap") {
      events.push_back({frame, vk, true});
      events.push_back({frame + 1, vk, false});
    } else {
      events.push_back({frame, vk, action == "down"});
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
  return true;
}
