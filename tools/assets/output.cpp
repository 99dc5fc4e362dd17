/*
 * Writes a byte buffer to a path under the root folder, creating missing parent folders first and
 * turning any failure into an exception.
 */
#include "tools/assets/output.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace assets {

void Output::write(const std::string& relative, const Bytes& bytes) const {
  const std::filesystem::path path = std::filesystem::path(root_) / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " + ec.message());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing before the check lets a failed final flush show in the stream state as well.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assets
