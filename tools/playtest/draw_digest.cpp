#include "tools/playtest/draw_digest.h"

#include <unordered_map>

#include "engine/object_table.h"
#include "engine/sound_objects.h"
#include "platform/headless_log.h"

namespace {

std::uint64_t g_digest = 0;

// FNV-1a over 32-bit words.
constexpr std::uint64_t kFnvOffset = 1469598103934665603ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

void Mix(std::int64_t value) {
  auto v = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) {
    g_digest ^= (v >> (8 * i)) & 0xff;
    g_digest *= kFnvPrime;
  }
}

// Surfaces are named by the object that holds them: their addresses differ
// from run to run. -1 is any surface no object holds (the back surface).
// Objects change only now and then, so the names are kept until one does.
class SurfaceNames {
 public:
  void Refresh() {
    bool same = true;
    for (int i = 0; i < kObjectSlots; ++i) same = same && held_[i] == ObjectTable[i].surface;
    if (same) return;
    names_.clear();
    for (int i = 0; i < kObjectSlots; ++i) {
      held_[i] = ObjectTable[i].surface;
      if (held_[i]) names_.emplace(held_[i], i);
    }
  }
  int operator()(const plat::Surface* s) const {
    auto it = names_.find(s);
    return it == names_.end() ? -1 : it->second;
  }

 private:
  const plat::Surface* held_[kObjectSlots] = {};
  std::unordered_map<const plat::Surface*, int> names_;
};

SurfaceNames g_names;

// A sound buffer handle as its slot and buffer index.
std::int64_t SoundName(int handle) {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    const SoundSlotRecord& s = SoundSlotTable[slot];
    for (int b = 0; b < s.bufferCount && b < kSoundMaxBuffers; ++b) {
      if (s.buffers[b] == handle) return slot * 1000 + b;
    }
  }
  return -1;
}

}  // namespace

void StartDrawDigest() {
  g_digest = kFnvOffset;
  plat::headless::SetDrawLog(true);
}

void FoldDrawLog() {
  using plat::headless::LogKind;
  const auto& log = plat::headless::DrawLog();
  if (log.empty()) return;
  g_names.Refresh();
  const SurfaceNames& names = g_names;
  for (const plat::headless::LogEntry& e : log) {
    Mix(static_cast<int>(e.kind));
    switch (e.kind) {
      case LogKind::kBlit:
        Mix(names(e.from));
        [[fallthrough]];
      case LogKind::kFill:
        Mix(names(e.to));
        Mix(e.rect.left);
        Mix(e.rect.top);
        Mix(e.rect.right);
        Mix(e.rect.bottom);
        Mix(e.x);
        Mix(e.y);
        Mix(e.drawn);
        break;
      case LogKind::kLine:
        Mix(names(e.to));
        Mix(e.rect.left);
        Mix(e.rect.top);
        Mix(e.rect.right);
        Mix(e.rect.bottom);
        Mix(e.color);
        Mix(e.width);
        break;
      case LogKind::kSound:
        Mix(SoundName(e.buffer));
        Mix(e.looped);
        break;
      case LogKind::kPresent:
        break;
    }
  }
  // Switching the log on again empties it.
  plat::headless::SetDrawLog(true);
}

std::uint64_t DrawDigest() { return g_digest; }
