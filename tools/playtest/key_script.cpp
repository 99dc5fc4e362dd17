#include "tools/playtest/key_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/messages.h"

bool ReadKeyScript(const char* path, std::string& text, std::string& error) {
  const std::string named = std::string("the key script ") + path;
  // Non-blocking, so that naming a pipe cannot hang the open.
  int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) {
    error = "cannot read " + named;
  } else if (!S_ISREG(st.st_mode)) {
    error = named + " is not a regular file";
  } else {
    // Read one byte past the limit only, should the file be growing.
    text.assign(static_cast<size_t>(kMaxScriptBytes) + 1, '\0');
    size_t got = 0;
    ssize_t n = 0;
    while (got < text.size() && (n = read(fd, &text[got], text.size() - got)) > 0) got += static_cast<size_t>(n);
    text.resize(got);
    if (n < 0) error = "cannot read " + named;
    else if (got > static_cast<size_t>(kMaxScriptBytes))
      error = named + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
  }
  if (fd >= 0) close(fd);
  return error.empty();
}

int KeyByName(const std::string& name) {
  static const struct {
    const char* name;
    int vk;
  } kKeys[] = {
      {"Left", plat::VK_LEFT},
      {"Right", plat::VK_RIGHT},
      {"Up", plat::VK_UP},
      {"Down", plat::VK_DOWN},
      {"Enter", plat::VK_RETURN},
      {"Space", plat::VK_SPACE},
      {"Esc", plat::VK_ESCAPE},
      {"Shift", plat::VK_SHIFT},
      {"Ctrl", plat::VK_CONTROL},
      {"C", 'C'},
      {"V", 'V'},
      {"Y", 'Y'},
      {"S", 'S'},
      {"T", 'T'},
      {"F1", plat::VK_F1},
      {"F2", plat::VK_F2},
      {"F5", plat::VK_F5},
      {"F6", plat::VK_F6},
      {"M", 'M'},
      {"K", 'K'},
      {"O", 'O'},
  };
  for (const auto& k : kKeys) {
    if (name == k.name) return k.vk;
  }
  return 0;
}

bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string frameText, action, key, extra;
    if (!(words >> frameText)) continue;
    char* end = nullptr;
    errno = 0;
    long long frame = std::strtoll(frameText.c_str(), &end, 10);
    bool ok = (words >> action >> key) && !(words >> extra) && errno == 0 && end && *end == 0 && frame >= 1 &&
              frame <= kMaxScriptFrame;
    int vk = ok ? KeyByName(key) : 0;
    if (!ok || vk == 0 || (action != "down" && action != "up" && action != "tap")) {
      error = "line " + std::to_string(lineNumber) + ": expected 'FRAME down|up|tap KEY' with FRAME from 1 to " +
              std::to_string(kMaxScriptFrame);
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
