// state_check SOURCE OUT: writes a copy of SOURCE in which every GAME_STATE
// definition is followed, on its own last line, by a static_assert that the
// variable is trivially copyable and not const. Compiling the copy checks at
// build time what RestoreProgramStartState relies on: the state section is
// put back with one memcpy. Line numbers stay those of SOURCE.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Index just past a comment, string or character literal starting at i, or i.
size_t SkipLiteral(const std::string& s, size_t i) {
  if (s.compare(i, 2, "//") == 0) {
    size_t end = s.find('\n', i);
    return end == std::string::npos ? s.size() : end;
  }
  if (s.compare(i, 2, "/*") == 0) {
    size_t end = s.find("*/", i + 2);
    return end == std::string::npos ? s.size() : end + 2;
  }
  if (s[i] == '"' || s[i] == '\'') {
    char quote = s[i];
    for (size_t j = i + 1; j < s.size(); ++j) {
      if (s[j] == '\\') ++j;
      else if (s[j] == quote) return j + 1;
    }
    return s.size();
  }
  return i;
}

// The declared name in "TYPE NAME[...] = ..." or "TYPE (*NAME)(...) = ...";
// `decl` runs from after GAME_STATE to the end of the statement.
std::string DeclaredName(const std::string& decl) {
  size_t pointer = decl.find("(*");
  size_t stop = decl.size();
  int depth = 0;
  for (size_t i = 0; i < decl.size(); ++i) {
    char c = decl[i];
    if (c == '(' || c == '[' || c == '<') ++depth;
    if (c == ')' || c == ']' || c == '>') --depth;
    if (depth == 0 && (c == '=' || c == '{' || c == ';')) {
      stop = i;
      break;
    }
  }
  if (pointer != std::string::npos && pointer < stop) {
    size_t b = pointer + 2;
    while (b < decl.size() && std::isspace(static_cast<unsigned char>(decl[b]))) ++b;
    size_t e = b;
    while (e < decl.size() && IsIdentChar(decl[e])) ++e;
    return decl.substr(b, e - b);
  }
  // The last identifier before the initializer, outside any brackets.
  std::string name;
  depth = 0;
  for (size_t i = 0; i < stop; ++i) {
    char c = decl[i];
    if (c == '[' || c == '<') ++depth;
    if (c == ']' || c == '>') --depth;
    if (depth == 0 && IsIdentChar(c) && (i == 0 || !IsIdentChar(decl[i - 1]))) {
      size_t e = i;
      while (e < stop && IsIdentChar(decl[e])) ++e;
      name = decl.substr(i, e - i);
      i = e - 1;
    }
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: state_check SOURCE OUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "state_check: cannot read %s\n", argv[1]);
    return 2;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string src = buffer.str();
  const std::string marker = "GAME_STATE";

  std::string out = "#include <type_traits>\n#line 1 \"" + std::string(argv[1]) + "\"\n";
  int checks = 0;
  size_t copied = 0;
  for (size_t i = 0; i < src.size();) {
    size_t skipped = SkipLiteral(src, i);
    if (skipped != i) {
      i = skipped;
      continue;
    }
    bool word = src.compare(i, marker.size(), marker) == 0 && (i == 0 || !IsIdentChar(src[i - 1])) &&
                !IsIdentChar(src[i + marker.size()]);
    // The macro's own definition is no use of it.
    bool defined = word && i >= 8 && src.compare(i - 8, 8, "#define ") == 0;
    if (!word || defined) {
      ++i;
      continue;
    }
    // The statement ends at the first ';' outside brackets and literals.
    size_t start = i + marker.size();
    int depth = 0;
    size_t end = start;
    for (; end < src.size(); ++end) {
      size_t next = SkipLiteral(src, end);
      if (next != end) {
        end = next - 1;
        continue;
      }
      char c = src[end];
      if (c == '(' || c == '{' || c == '[') ++depth;
      if (c == ')' || c == '}' || c == ']') --depth;
      if (c == ';' && depth == 0) break;
    }
    if (end >= src.size()) {
      std::fprintf(stderr, "%s: a GAME_STATE definition without its ';'\n", argv[1]);
      return 1;
    }
    std::string name = DeclaredName(src.substr(start, end + 1 - start));
    if (name.empty()) {
      std::fprintf(stderr, "%s: cannot find the name of a GAME_STATE definition\n", argv[1]);
      return 1;
    }
    out += src.substr(copied, end + 1 - copied);
    out += " static_assert(std::is_trivially_copyable_v<decltype(" + name + ")> && !std::is_const_v<decltype(" + name +
           ")>, \"GAME_STATE " + name + " must be plain data: trivially copyable, not const\");";
    copied = end + 1;
    i = end + 1;
    ++checks;
  }
  out += src.substr(copied);
  // Nothing to check: an empty unit compiles in no time.
  if (checks == 0) out = "// no GAME_STATE in " + std::string(argv[1]) + "\n";

  std::ofstream file(argv[2], std::ios::binary);
  file << out;
  return file ? 0 : 1;
}
