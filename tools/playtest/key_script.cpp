#include "tools/playtest/key_script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/messages.h"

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
    long long frame = std::strtoll(frameText.c_str(), &end, 10);
    bool ok = (words >> action >> key) && !(words >> extra) && end && *end == 0 && frame >= 1;
    int vk = ok ? KeyByName(key) : 0;
    if (!ok || vk == 0 || (action != "down" && action != "up" && action != "tap")) {
      error = "line " + std::to_string(lineNumber) + ": expected 'FRAME down|up|tap KEY' with FRAME from 1";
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
