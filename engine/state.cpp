#include "engine/state.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/system.h"

// The linker provides these for any section whose name is a C identifier.
extern "C" char __start_gamestate[];
extern "C" char __stop_gamestate[];

namespace {
std::vector<char>& Saved() {
  static std::vector<char> saved;
  return saved;
}
// Keeps the section present even before any other file defines state.
GAME_STATE int StateSectionAnchor = 0;
}  // namespace

void SaveProgramStartState() {
  (void)StateSectionAnchor;
  Saved().assign(__start_gamestate, __stop_gamestate);
}

void RestoreProgramStartState() {
  const std::vector<char>& saved = Saved();
  size_t size = static_cast<size_t>(__stop_gamestate - __start_gamestate);
  if (saved.size() == size && size > 0) std::memcpy(__start_gamestate, saved.data(), size);
}

void WarmProgramState() {
  plat::PrefaultWritable(__start_gamestate, static_cast<size_t>(__stop_gamestate - __start_gamestate));
}
