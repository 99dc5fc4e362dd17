// Files the playtest tests hand the driver, in a folder of this process's
// own, which goes when the test program ends (ctest runs each test in a
// program of its own).
#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include "tests/temp_folder.h"

inline std::string Temp(const std::string& name) {
  static const TempFolder folder("promise");
  return folder / name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = Temp(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// The same path spelled another way: "dir/./name".
inline std::string Respelled(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return path.substr(0, slash + 1) + "./" + path.substr(slash + 1);
}
