// The virtual keys come from one list, platform/virtual_key_list.h, which
// gives each constant its name: a key made anywhere else would have none, so
// no source defines a VK_ name by hand. A run's names stop at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstddef>
#include <fstream>
#include <regex>
#include <string>

#include "platform/virtual_keys.h"

namespace {

namespace fs = std::filesystem;

// The line's code: its literals emptied, its comment dropped.
std::string CodeOf(const std::string& line) {
  std::string code;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line.compare(i, 2, "//") == 0) break;
    code += line[i];
    if (line[i] != '"' && line[i] != '\'') continue;
    const char quote = line[i];
    while (++i < line.size() && line[i] != quote) i += line[i] == '\\';
    code += quote;
  }
  return code;
}

// A definition of a VK_ name on `line`: a constant, an enumerator or a
// macro. Uses, comparisons, the list's rows, comments and texts are not.
bool DefinesVirtualKey(const std::string& line) {
  const std::string code = CodeOf(line);
  if (code.find("VK_") == std::string::npos) return false;
  static const std::regex definition(R"((^|[^\w])VK_\w+\s*(=[^=]|=$|[{(])|#\s*define\s+VK_)");
  return std::regex_search(code, definition);
}

TEST(VirtualKeys, TheRuleOnSampleLines) {
  struct Case {
    const char* line;
    bool defines;
  } cases[] = {
      {"constexpr int VK_F13 = 0x7C;", true},
      {"constexpr int VK_F13{0x7C};", true},
      {"  enum : int { VK_APPS = 0x5D };", true},
      {"#define VK_F13 0x7C", true},
      {"VIRTUAL_KEY(VK_F12, 0x7B, \"F12\", 1, kKeyboard)", false},
      {"    case plat::VK_RETURN:", false},
      {"  if (vk == VK_ESCAPE || VK_SPACE == vk) return;", false},
      {"  for (int i = 0; i < 10; ++i) rows.push_back({plat::VK_NUMPAD0 + i, {keypad[i]}});", false},
      {"// constexpr int VK_F13 = 0x7C;", false},
      {"  {\"constexpr int VK_F13 = 0x7C;\", true},", false},
      {"constexpr char kQuote = '\"'; constexpr int VK_F13 = 0x7C;", true},
  };
  for (const Case& c : cases) EXPECT_EQ(DefinesVirtualKey(c.line), c.defines) << c.line;
}

TEST(VirtualKeys, EveryKeyIsARowOfTheList) {
  const fs::path root = SHOOTER_SOURCE_DIR;
  std::string report;
  int files = 0;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& path = it->path();
    // Build folders hold generated copies of the sources.
    if (it->is_directory() && (path.filename().string()[0] == '.' || fs::exists(path / "CMakeCache.txt"))) {
      it.disable_recursion_pending();
      continue;
    }
    const std::string ext = path.extension().string();
    if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    std::ifstream in(path);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (DefinesVirtualKey(line))
        report += fs::relative(path, root).generic_string() + ":" + std::to_string(n) + ": " + line + "\n";
    }
  }
  EXPECT_GT(files, 500);
  EXPECT_TRUE(report.empty()) << "a virtual key is a row of platform/virtual_key_list.h, which names it:\n" << report;
}

TEST(VirtualKeys, ARunNamesOnlyItsOwnPlaces) {
  const plat::KeyRun keypad{plat::VK_NUMPAD0, "Num0", 10}, letters{'A', "A", 26}, one{plat::VK_F1, "F1"},
      unnamed{plat::VK_F2, ""};
  struct Case {
    const plat::KeyRun& run;
    int place;
    const char* name;
  } cases[] = {
      {keypad, 0, "Num0"}, {keypad, 9, "Num9"}, {keypad, 10, ""}, {keypad, -1, ""}, {letters, 25, "Z"},
      {letters, 26, ""},   {one, 0, "F1"},      {one, 1, ""},     {unnamed, 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::KeyNameInRun(c.run, c.place), c.name) << c.run.name << " " << c.place;
}

}  // namespace
