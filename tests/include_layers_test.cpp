// The layers of the sources: every #include points down the chain
// flow -> stages -> player -> enemies -> game -> engine -> platform, except
// state headers (*_state.h, *_pools.h, *_records.h), which any folder may
// include. Since no upward include is allowed, no two folders can include
// each other's other headers. Only platform/ sees SDL, FluidSynth, FreeType
// and fontconfig.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lowest layer first.
const char* const kLayers[] = {"platform", "engine", "game", "enemies", "player", "stages", "flow"};

int LayerOf(const std::string& path) {
  std::string top = path.substr(0, path.find('/'));
  for (int i = 0; i < static_cast<int>(std::size(kLayers)); ++i) {
    if (top == kLayers[i]) return i;
  }
  return -1;
}

bool IsStateHeader(const std::string& path) {
  static const std::regex state(R"(_(state|pools|records)\.h$)");
  return std::regex_search(path, state);
}

bool IsBackEndLibrary(const std::string& header) {
  static const std::regex library(R"(^(SDL|fluidsynth|ft2build|freetype|fontconfig))");
  return std::regex_search(header, library);
}

// What is wrong with one include line of `file` (a path from the source
// root), or an empty string.
std::string Violation(const std::string& file, const std::string& line) {
  static const std::regex quoted(R"(^\s*#\s*include\s+"([^"]+)\")");
  static const std::regex angled(R"(^\s*#\s*include\s+<([^>]+)>)");
  std::smatch m;
  int from = LayerOf(file);
  if (std::regex_search(line, m, angled)) {
    if (from != 0 && IsBackEndLibrary(m[1].str())) return "only platform/ may include <" + m[1].str() + ">";
    return "";
  }
  if (!std::regex_search(line, m, quoted)) return "";
  std::string header = m[1].str();
  int to = LayerOf(header);
  if (from < 0 || to <= from || IsStateHeader(header)) return "";
  return std::string("upward include: ") + kLayers[from] + "/ -> " + kLayers[to] + "/ (" + header + ")";
}

TEST(IncludeLayers, TheRuleOnSampleLines) {
  struct Case {
    const char* file;
    const char* line;
    bool bad;
  } cases[] = {
      {"player/missiles.cpp", "#include \"enemies/enemy_pools.h\"", false},
      {"game/stage_reset.cpp", "#include \"enemies/enemy_pools.h\"", false},  // a state header
      {"game/stage_reset.cpp", "#include \"player/missiles.h\"", true},
      {"enemies/kinds/cruisers.cpp", "#include \"player/laser_state.h\"", false},
      {"enemies/kinds/cruisers.cpp", "#include \"stages/stage_frame.h\"", true},
      {"engine/blits.cpp", "#include \"game/score.h\"", true},
      {"flow/program.cpp", "#include \"engine/end_frame.h\"", false},
      {"stages/stage_frame.cpp", "#include \"flow/scene_table.h\"", true},
      {"stages/stage_frame.cpp", "  #  include \"stages/stage_row.h\"", false},
      {"platform/sdl/sdl_backend.cpp", "#include <SDL.h>", false},
      {"engine/midi.cpp", "#include <fluidsynth.h>", true},
      {"game/score.cpp", "#include <cstdio>", false},
      {"game/score.cpp", "// #include \"player/ship.h\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.line);
    EXPECT_EQ(!Violation(c.file, c.line).empty(), c.bad);
  }
}

TEST(IncludeLayers, EverySourceIncludesOnlyDownOrStateHeaders) {
  const fs::path root = SHOOTER_SOURCE_DIR;
  std::vector<std::string> found;
  int files = 0;
  for (const char* layer : kLayers) {
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        std::string why = Violation(file, line);
        if (!why.empty()) found.push_back(file + ":" + std::to_string(n) + ": " + why);
      }
    }
  }
  EXPECT_GT(files, 100);
  std::string report;
  for (const std::string& f : found) report += f + "\n";
  EXPECT_TRUE(found.empty()) << report;
}

}  // namespace
