// The named operations of a stage or kind header that nothing in play calls
// stand below one marked line, so that a reader sees what is wired. Read from
// the sources: an operation is called in play when a product source names it
// anywhere but in its declaration and its definition.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char kMarker[] = "// Unwired: nothing in play calls these; they complete their groups' named operations.";

// How often a source text names each identifier outside comments, not
// counting the name that a declaration or a definition line starts with.
using Uses = std::map<std::string, int>;

Uses CallsIn(const std::string& text) {
  static const std::regex word(R"([A-Za-z_]\w*)");
  static const std::regex declared(R"(^(void|bool|int|float) \w+\()");
  Uses uses;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = std::regex_replace(line.substr(0, line.find("//")), declared, "(");
    for (std::sregex_iterator w(line.begin(), line.end(), word), end; w != end; ++w) ++uses[w->str()];
  }
  return uses;
}

// The operations of one header that stand on the wrong side of the marker.
std::vector<std::string> Misplaced(const std::string& header, const Uses& uses) {
  static const std::regex declaration(R"(^(?:void|bool|int|float) (\w+)\(.*\);$)");
  std::vector<std::string> wrong;
  std::istringstream lines(header);
  std::string line;
  bool belowMarker = false;
  while (std::getline(lines, line)) {
    if (line == kMarker) belowMarker = true;
    std::smatch m;
    if (!std::regex_match(line, m, declaration)) continue;
    auto at = uses.find(m[1].str());
    bool called = at != uses.end() && at->second > 0;
    if (called == belowMarker) wrong.push_back(m[1].str() + (called ? " is called in play" : " is not called in play"));
  }
  return wrong;
}

TEST(WiredOperations, TheRuleOnASmallHeader) {
  const std::string header = std::string("void MoveA();\nvoid DrawA();\n\n") + kMarker + "\nvoid SpawnA(int slot);\n";
  EXPECT_TRUE(Misplaced(header, CallsIn("RunMoves(MoveA);\nvoid Draw() { DrawA(); }\n")).empty());
  EXPECT_EQ(Misplaced(header, CallsIn("void MoveA() {}\nvoid DrawA() {}\n")).size(), 2u);
  EXPECT_EQ(Misplaced(header, CallsIn("MoveA(); DrawA(); SpawnA(0);\n")),
            std::vector<std::string>{"SpawnA is called in play"});
}

TEST(WiredOperations, EveryStageAndKindHeaderMarksWhatNothingCalls) {
  const fs::path root = SHOOTER_SOURCE_DIR;
  std::map<std::string, std::string> texts;
  for (const char* layer : {"engine", "game", "enemies", "player", "stages", "flow"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      texts[fs::relative(entry.path(), root).generic_string()] = text.str();
    }
  }
  Uses uses;
  for (const auto& [file, text] : texts) {
    for (const auto& [name, count] : CallsIn(text)) uses[name] += count;
  }
  std::string report;
  int headers = 0;
  for (const auto& [file, text] : texts) {
    bool marked = file.rfind("stages/", 0) == 0 || file.rfind("enemies/kinds/", 0) == 0;
    if (!marked || file.compare(file.size() - 2, 2, ".h") != 0) continue;
    ++headers;
    for (const std::string& wrong : Misplaced(text, uses)) report += file + ": " + wrong + "\n";
  }
  EXPECT_GT(headers, 50);
  EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
