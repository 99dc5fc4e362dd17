/*
 * Finds the virtual keys the game's sources read. PolledKeys loads the VK_ names and values from
 * platform/messages.h, lists each .h and .cpp under the game folders in sorted order, and runs
 * KeysReadOn on every line. A key whose value was already found is skipped, so each appears once
 * with its first file and line.
 */
#include "polled_keys.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

const char* const kGameFolders[] = {"engine", "game", "player", "enemies", "stages", "flow"};

// Everything from the first "//" onwards is dropped.
std::string WithoutComment(const std::string& line) {
  std::size_t comment = line.find("//");
  return comment == std::string::npos ? line : line.substr(0, comment);
}

}  // namespace

std::map<std::string, int> VirtualKeyNames(const std::string& sourceRoot) {
  std::map<std::string, int> names;
  std::ifstream in(fs::path(sourceRoot) / "platform" / "messages.h");
  const std::regex key(R"(constexpr int (VK_\w+) = (\w+);)");
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    // Base 0 reads the value as C would, so "0x26" gives 38 and "27" gives 27.
    if (std::regex_search(line, m, key)) names[m[1]] = static_cast<int>(std::stol(m[2], nullptr, 0));
  }
  return names;
}

std::vector<PolledKey> KeysReadOn(const std::string& line, const std::map<std::string, int>& names) {
  static const std::regex vkName(R"(\bVK_\w+)");
  static const std::regex keyWord(R"(\w*Key\w*)");
  static const std::regex caseLabel(R"(^\s*case\s)");
  static const std::regex character(R"('([A-Z0-9])')");
  const std::string code = WithoutComment(line);
  std::vector<PolledKey> keys;
  for (std::sregex_iterator m(code.begin(), code.end(), vkName), end; m != end; ++m) {
    auto named = names.find(m->str());
    if (named != names.end()) keys.push_back({named->second, named->first, ""});
  }
  if (std::regex_search(code, keyWord) || std::regex_search(code, caseLabel)) {
    for (std::sregex_iterator m(code.begin(), code.end(), character), end; m != end; ++m) {
      // The character's own code stands as its vk, so 'C' counts as 67, the same key as any VK_
      // name of that value.
      keys.push_back({m->str(1)[0], m->str(), ""});
    }
  }
  return keys;
}

std::vector<PolledKey> PolledKeys(const std::string& sourceRoot) {
  const fs::path root = sourceRoot;
  const std::map<std::string, int> names = VirtualKeyNames(sourceRoot);
  std::vector<fs::path> files;
  for (const char* folder : kGameFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());  // the first reading named is the same on every machine
  std::vector<PolledKey> keys;
  for (const fs::path& file : files) {
    std::ifstream in(file);
    int n = 1;
    for (std::string line; std::getline(in, line); ++n) {
      for (PolledKey& key : KeysReadOn(line, names)) {
        // Keys are matched by value alone: a later name or literal with a value already found is
        // dropped, and the earlier name and place are kept.
        auto known = std::find_if(keys.begin(), keys.end(), [&](const PolledKey& k) { return k.vk == key.vk; });
        if (known != keys.end()) continue;
        key.where = fs::relative(file, root).generic_string() + ":" + std::to_string(n);
        keys.push_back(key);
      }
    }
  }
  return keys;
}
