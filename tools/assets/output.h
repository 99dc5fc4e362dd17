// Writes generated files below one folder, creating subfolders as needed.
#pragma once

#include <string>

#include "tools/assets/bytes.h"

namespace assets {

class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  // Throws std::runtime_error naming the file when it cannot be written.
  void write(const std::string& relative, const Bytes& bytes) const;

 private:
  std::string root_;
};

}  // namespace assets
