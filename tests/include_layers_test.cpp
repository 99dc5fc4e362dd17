// The layers of the sources: every #include points down the chain
// flow -> stages -> player -> enemies -> game -> engine -> platform, except
// state headers (*_state.h, *_pools.h, *_records.h), which any folder may
// include; but of the player's, enemies/ reads only the ship's and the
// bomb's state (the weapons' records lie beside their targets). Since no
// upward include is allowed, no two folders can include each other's other
// headers. Only platform/ sees SDL, FluidSynth, FreeType, fontconfig and Xlib.
//
// Links follow the same chain, read from the built objects: a lower layer
// may use a symbol defined in a higher one only if a state header of the
// defining layer declares it (storage and the operations that park it), and
// enemies/ only what the ship's and the bomb's state headers declare, however
// the using source declared it. A state header in a lower layer declaring
// what a higher layer defines does not open the way, and neither does a name
// that a state header's comment mentions.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/watched_command.h"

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
  static const std::regex library(R"(^(SDL|fluidsynth|ft2build|freetype|fontconfig|X11/))");
  return std::regex_search(header, library);
}

// The only player/ state headers that enemies/ may include.
const char* const kPlayerStateForEnemies[] = {"player/ship_state.h", "player/bomb_state.h"};

bool EnemiesMayInclude(const std::string& header) {
  for (const char* allowed : kPlayerStateForEnemies) {
    if (header == allowed) return true;
  }
  return false;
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
  if (from < 0 || to <= from) return "";
  if (kLayers[from] == std::string("enemies") && kLayers[to] == std::string("player") && !EnemiesMayInclude(header)) {
    return "enemies/ reads only the ship's and the bomb's state from player/ (" + header + ")";
  }
  if (IsStateHeader(header)) return "";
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
      {"enemies/kinds/cruisers.cpp", "#include \"player/ship_state.h\"", false},
      {"enemies/shots/shot_rules.cpp", "#include \"player/bomb_state.h\"", false},
      {"enemies/kinds/cruisers.cpp", "#include \"player/lock_on_state.h\"", true},  // a state header, not the ship's
      {"enemies/kinds/cruisers.cpp", "#include \"player/missiles.h\"", true},
      {"game/stage_reset.cpp", "#include \"player/lock_on_state.h\"", false},
      {"enemies/kinds/cruisers.cpp", "#include \"stages/stage_frame.h\"", true},
      {"engine/blits.cpp", "#include \"game/score.h\"", true},
      // engine/effects/ is part of the engine's layer.
      {"engine/effects/rotate.cpp", "#include \"game/score.h\"", true},
      {"engine/effects/glow.cpp", "#include \"engine/screen.h\"", false},
      {"game/time_limit.cpp", "#include \"engine/effects/stretch_blits.h\"", false},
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

// What is wrong with `user` (a source path) linking to a symbol that `definer`
// defines, or an empty string. `declaredIn`: the state headers of the
// definer's layer that declare the symbol.
std::string LinkViolation(const std::string& user, const std::string& definer,
                          const std::vector<std::string>& declaredIn) {
  int from = LayerOf(user), to = LayerOf(definer);
  if (from < 0 || to <= from) return "";
  if (kLayers[from] == std::string("enemies") && kLayers[to] == std::string("player")) {
    for (const std::string& header : declaredIn) {
      if (EnemiesMayInclude(header)) return "";
    }
    return "enemies/ reads only the ship's and the bomb's state from player/ (" + definer + ")";
  }
  if (!declaredIn.empty()) return "";
  return std::string("upward link: ") + kLayers[from] + "/ -> " + kLayers[to] + "/ (" + definer + ")";
}

TEST(LinkLayers, TheRuleOnSampleLinks) {
  struct Case {
    const char* user;
    const char* definer;
    std::vector<std::string> declaredIn;
    bool bad;
  } cases[] = {
      {"stages/stage3/boss3_body.cpp", "player/boss_lasers.cpp", {}, false},
      {"enemies/bosses/boss3_info.cpp", "enemies/bosses/boss3_state.cpp", {}, false},
      {"game/stage_reset.cpp", "player/ship_death.cpp", {"player/ship_death_state.h"}, false},  // parking
      {"game/stage_reset.cpp", "player/ship.cpp", {"player/ship_state.h"}, false},              // storage
      {"game/stage_reset.cpp", "player/lock_on_state.cpp", {"player/lock_on_state.h"}, false},
      {"enemies/shots/shot_rules.cpp", "player/ship_state.cpp", {"player/ship_state.h"}, false},
      {"enemies/shots/shot_rules.cpp", "player/bomb_state.cpp", {"player/bomb_state.h"}, false},
      // Any other state of the player's, even one a state header declares, by the user's own extern.
      {"enemies/kinds/falling_kinds.cpp", "player/lock_on_state.cpp", {"player/lock_on_state.h"}, true},
      {"enemies/kinds/falling_kinds.cpp", "player/ship.cpp", {}, true},
      {"enemies/bosses/boss3_info.cpp", "stages/stage3/boss3_shot_resets.cpp", {}, true},
      {"game/stage_reset.cpp", "player/ship_death.cpp", {}, true},
      {"engine/blits.cpp", "game/score.cpp", {}, true},
      {"engine/effects/rotate.cpp", "game/score.cpp", {}, true},
      {"enemies/shots/whips.cpp", "engine/effects/rotate.cpp", {}, false},
      {"flow/program.cpp", "engine/end_frame.cpp", {}, false},
      {"stages/stage_frame.cpp", "flow/scene_table.cpp", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " -> " + c.definer);
    EXPECT_EQ(!LinkViolation(c.user, c.definer, c.declaredIn).empty(), c.bad);
  }
}

std::string Demangled(const std::string& symbol) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : symbol;
}

// The name a header declares: `ns::Name(args)` -> `Name`.
std::string DeclaredName(const std::string& demangled) {
  std::string name = demangled.substr(0, demangled.find('('));
  std::size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The identifiers of a header's code: its comments, string and character
// literals are dropped first, so a name a comment mentions is not taken for a
// declaration.
std::set<std::string> CodeWords(const std::string& text) {
  auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::string code;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "//") == 0) {
      i = text.find('\n', i);
      if (i == std::string::npos) break;
    } else if (text.compare(i, 2, "/*") == 0) {
      i = text.find("*/", i + 2);
      if (i == std::string::npos) break;
      i += 2;
      code += ' ';
    } else if (text[i] == '"' || text[i] == '\'') {
      const char quote = text[i++];
      while (i < text.size() && text[i] != quote) i += text[i] == '\\' ? 2 : 1;
      ++i;
      code += ' ';
    } else {
      code += text[i++];
    }
  }
  std::set<std::string> words;
  for (std::size_t i = 0; i < code.size();) {
    std::size_t end = i;
    while (end < code.size() && wordChar(code[end])) ++end;
    if (end > i) words.insert(code.substr(i, end - i));
    i = end + 1;
  }
  return words;
}

TEST(LinkLayers, OnlyAHeadersCodeDeclares) {
  const std::set<std::string> words = CodeWords(
      "// Parks LockOnEnabled too.\n"
      "extern int ShipLives;  // not MissileSalvos\n"
      "/* ArmLasers,\n   MoveLasers */ void ParkShip();\n"
      "const char* kName = \"HomingAim \\\" BombTimer\"; char c = '\\'';\n"
      "int Last;");
  EXPECT_EQ(words, (std::set<std::string>{"extern", "int", "ShipLives", "void", "ParkShip", "const", "char", "kName",
                                          "c", "Last"}));
}

// Every identifier that the state headers' code mentions, and the headers
// (paths from the source root) that mention it.
std::map<std::string, std::vector<std::string>> StateHeaderNames(const fs::path& root) {
  std::map<std::string, std::vector<std::string>> names;
  for (const char* layer : kLayers) {
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
      if (!entry.is_regular_file() || !IsStateHeader(entry.path().generic_string())) continue;
      const std::string header = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (const std::string& name : CodeWords(text)) names[name].push_back(header);
    }
  }
  return names;
}

// The state headers of `layer` that mention `name`.
std::vector<std::string> DeclaringHeaders(const std::map<std::string, std::vector<std::string>>& stateNames,
                                          const std::string& name, int layer) {
  std::vector<std::string> headers;
  auto at = stateNames.find(name);
  if (at == stateNames.end() || layer < 0) return headers;
  for (const std::string& header : at->second) {
    if (LayerOf(header) == layer) headers.push_back(header);
  }
  return headers;
}

// The external symbols of one object: defined ones and used ones.
struct ObjectSymbols {
  std::set<std::string> defined, used;
};

// One nm run over every object; its lines read "object: symbol type ...".
std::map<std::string, ObjectSymbols> ReadSymbols(const std::vector<fs::path>& objects) {
  std::map<std::string, ObjectSymbols> symbols;
  std::string command = "nm -P -g -A";
  for (const fs::path& object : objects) command += " " + ShellWord(object.string());
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return symbols;
  std::string text;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe.get())) text += buffer;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // The object's path may hold spaces: it ends at the first ": ".
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    const std::string object = line.substr(0, colon);
    std::istringstream fields(line.substr(colon + 2));
    std::string name, type;
    if (!(fields >> name >> type) || type.size() != 1) continue;
    // Weak and common definitions (inline functions, templates) belong to every user.
    if (type == "U") symbols[object].used.insert(name);
    else if (std::string("TDBRGS").find(type[0]) != std::string::npos) symbols[object].defined.insert(name);
  }
  return symbols;
}

TEST(LinkLayers, EveryObjectLinksOnlyDownOrToWhatItsLayersStateHeadersDeclare) {
  // The core's objects: those of the layout it is built in and those shared by
  // both layouts. A source that changed sides leaves an older object behind.
  std::map<std::string, fs::path> objectOf;  // source path -> object path
  for (const char* library : {"shooter_core.dir", "shooter_shared.dir"}) {
    const fs::path objects = fs::path(SHOOTER_BUILD_DIR) / "CMakeFiles" / library;
    for (const auto& entry : fs::recursive_directory_iterator(objects)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".o") continue;
      std::string source = fs::relative(entry.path(), objects).generic_string();
      source.resize(source.size() - 2);                                  // foo.cpp.o -> foo.cpp
      if (!fs::exists(fs::path(SHOOTER_SOURCE_DIR) / source)) continue;  // left over from a moved source
      auto [at, first] = objectOf.emplace(source, entry.path());
      if (!first && fs::last_write_time(entry.path()) > fs::last_write_time(at->second)) at->second = entry.path();
    }
  }
  std::vector<fs::path> paths;
  std::map<std::string, std::string> sourceOf;  // object path -> source path
  for (const auto& [source, object] : objectOf) {
    paths.push_back(object);
    sourceOf[object.string()] = source;
  }
  std::map<std::string, ObjectSymbols> bySource;  // source path -> its symbols
  for (auto& [object, symbols] : ReadSymbols(paths)) bySource[sourceOf[object]] = std::move(symbols);
  ASSERT_GT(bySource.size(), 100u);
  std::map<std::string, std::string> definer;
  for (const auto& [source, symbols] : bySource) {
    for (const std::string& name : symbols.defined) definer[name] = source;
  }
  const auto stateNames = StateHeaderNames(SHOOTER_SOURCE_DIR);
  std::vector<std::string> found;
  for (const auto& [source, symbols] : bySource) {
    for (const std::string& name : symbols.used) {
      auto at = definer.find(name);
      if (at == definer.end()) continue;
      const std::string symbol = Demangled(name);
      std::string why =
          LinkViolation(source, at->second, DeclaringHeaders(stateNames, DeclaredName(symbol), LayerOf(at->second)));
      if (!why.empty()) found.push_back(source + ": uses " + symbol + ": " + why);
    }
  }
  std::string report;
  for (const std::string& f : found) report += f + "\n";
  EXPECT_TRUE(found.empty()) << report;
}

}  // namespace
