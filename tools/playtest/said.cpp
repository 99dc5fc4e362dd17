/*
 * Shortens what a message echoes and turns a system failure number into the message's reason.
 */
#include "tools/playtest/said.h"

#include <cstring>

#include "engine/error_box.h"

std::string Echoed(const std::string& said, std::size_t limit) {
  if (said.size() <= limit) return said;
  std::string start = said;
  // The start kept stops short of splitting a character.
  CutUtf8(start, limit);
  return start + "... (" + std::to_string(said.size()) + " bytes)";
}

std::string Because(int failure) { return failure != 0 ? std::string(": ") + std::strerror(failure) : std::string(); }
