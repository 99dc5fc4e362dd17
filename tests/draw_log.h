// The headless back end's draw log in the engine's terms: the object a blit
// copied from, the sound slot and buffer a play started.
#pragma once
#include <string>
#include <vector>

#include "engine/object_table.h"
#include "engine/sound_objects.h"
#include "platform/headless_log.h"

// The object whose surface `s` is, or -1 (the back surface, or no object).
inline int ObjectOf(const plat::Surface* s) {
  for (int i = 0; i < kObjectSlots; ++i) {
    if (s && ObjectTable[i].surface == s) return i;
  }
  return -1;
}

struct SoundPlay {
  int slot, buffer;  // -1 when no slot holds the handle
};

inline SoundPlay SoundOf(int handle) {
  for (int slot = 0; slot < kSoundSlotCount; ++slot) {
    const SoundSlotRecord& s = SoundSlotTable[slot];
    for (int b = 0; b < s.bufferCount && b < kSoundMaxBuffers; ++b) {
      if (s.buffers[b] == handle) return {slot, b};
    }
  }
  return {-1, -1};
}

// One word per entry: "fill", "line", a blit's picture by `picture`(object), a
// play's sound by "sound:" + `sound`(slot), "present"; runs of one word collapse.
template <class PictureName, class SoundName>
std::vector<std::string> LogWords(PictureName&& picture, SoundName&& sound) {
  std::vector<std::string> words;
  for (const plat::headless::LogEntry& e : plat::headless::DrawLog()) {
    std::string word;
    switch (e.kind) {
      case plat::headless::LogKind::kFill:
        word = "fill";
        break;
      case plat::headless::LogKind::kLine:
        word = "line";
        break;
      case plat::headless::LogKind::kBlit:
        word = picture(ObjectOf(e.from));
        break;
      case plat::headless::LogKind::kSound:
        word = "sound:" + sound(SoundOf(e.buffer).slot);
        break;
      case plat::headless::LogKind::kPresent:
        word = "present";
        break;
    }
    if (words.empty() || words.back() != word) words.push_back(word);
  }
  return words;
}
