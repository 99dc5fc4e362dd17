/*
 * Keeps a fixed table of sound slots, each holding one to kSoundMaxBuffers platform buffers of the
 * same wave so that copies can mix. A load runs SoundStartLoad (which picks the slot in
 * SoundLoadSlot), reads the data, then SoundSetBufferCount, SoundCreateBuffers and
 * SoundFinishLoad. With SoundReloading set, the same path rebuilds the buffers of an already used
 * slot after the device reopens or the format changes. It keeps the slot's name and reapplies its
 * saved volume, frequency and pan. SoundEnabled gates most entry points.
 */
#include "engine/sound_objects.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/error_box.h"
#include "engine/files.h"
#include "engine/sound_pack.h"
#include "engine/sound_stream.h"
#include "engine/state.h"
#include "engine/wave_file.h"
#include "platform/audio.h"

GAME_STATE SoundSlotRecord SoundSlotTable[kSoundSlotCount];
GAME_STATE int SoundEnabled = 0;
GAME_STATE int SoundReloading = 0;
// This is the slot that the running load writes into. SoundStartLoad sets it on a fresh load, and
// ReloadUsedSlots sets it during a reload.
GAME_STATE int SoundLoadSlot = -1;
GAME_STATE char SoundPackPath[PATH_MAX];
// The missing device is reported once per run.
GAME_STATE int SoundDeviceReported = 0;

namespace {

constexpr const char* kLoadOp = "engSound::LoadObject";

int LoadError(const char* message) {
  engSystem::ErrorBox(kLoadOp, message);
  return -1;
}

void ReleaseBuffers(SoundSlotRecord& s) {
  // Both bounds are checked, so the loop never indexes past the buffer array whatever bufferCount
  // holds.
  for (int i = 0; i < s.bufferCount && i < kSoundMaxBuffers; ++i) {
    plat::AudioStop(s.buffers[i]);
    plat::AudioReleaseBuffer(s.buffers[i]);
    s.buffers[i] = 0;
  }
}

}  // namespace

bool SoundCreateBuffers(SoundSlotRecord& s, const WaveFormatBlock& f, const std::uint8_t* data, std::uint32_t size) {
  const plat::AudioFormat format{f.channels, f.bitsPerSample, f.samplesPerSec};
  for (int i = 0; i < s.bufferCount; ++i) {
    s.buffers[i] = plat::AudioCreateBuffer(format, data, size);
    // One failed creation releases this slot's buffers and fails the whole load, so the slot is
    // never marked used.
    if (s.buffers[i] == 0) {
      ReleaseBuffers(s);
      return false;
    }
    if (!SoundReloading) {
      // A fresh load records the device's frequency as the base and the per-buffer value. A reload
      // instead pushes the saved settings onto the new buffers.
      s.frequency[i] = s.baseFrequency = plat::AudioGetFrequency(s.buffers[i]);
      s.volume[i] = 0;
      s.pan[i] = 0;
    } else {
      plat::AudioSetVolume(s.buffers[i], s.volume[i]);
      plat::AudioSetFrequency(s.buffers[i], s.frequency[i]);
      plat::AudioSetPan(s.buffers[i], s.pan[i]);
    }
  }
  return true;
}

int SoundFreeSlot() {
  for (int i = 0; i < kSoundSlotCount; ++i)
    if (!SoundSlotTable[i].used) return i;
  return -1;
}

bool SoundStartLoad(const char* operation, int copies) {
  if (copies > kSoundMaxBuffers || copies < -kSoundMaxBuffers)
    return engSystem::ErrorBox(operation, "ミックス数が多過ぎます");
  if (!SoundReloading) {
    SoundLoadSlot = SoundFreeSlot();
    if (SoundLoadSlot < 0) return engSystem::ErrorBox(operation, "オブジェクト数が多過ぎます");
  }
  // During a reload no free slot is searched: SoundLoadSlot already names the slot being rebuilt.
  return SoundLoadSlot >= 0 && SoundLoadSlot < kSoundSlotCount;
}

void SoundSetBufferCount(SoundSlotRecord& s, int copies) {
  // A mix count of 0 still needs one buffer to play.
  s.bufferCount = copies == 0 ? 1 : std::abs(copies);
  s.echoStep = copies > 1 ? 0 : -1;
  if (!SoundReloading) s.nextBuffer = 0;
}

int SoundFinishLoad(const char* operation, const char* name, int fromPack, const char* tooLong) {
  SoundSlotRecord& s = SoundSlotTable[SoundLoadSlot];
  s.used = 1;
  s.fromPack = fromPack;
  // A reload keeps the stored name and returns before the length check.
  if (SoundReloading) return SoundLoadSlot;
  if (!name || std::strlen(name) > kSoundNameLimit) {
    s.name[0] = 0;
    engSystem::ErrorBox(operation, tooLong);
    return -1;
  }
  std::strcpy(s.name, name);
  return SoundLoadSlot;
}

namespace {

// Every used slot back the way it was loaded: stream, pack entry or file.
void ReloadSlot(SoundSlotRecord& s) {
  char name[kSoundNameLimit + 1];
  std::memcpy(name, s.name, sizeof(name));
  if (s.stream.dataSize != 0) {
    // The stream names its own pack; the current pack is kept for the others.
    char current[sizeof(SoundPackPath)];
    std::memcpy(current, SoundPackPath, sizeof(current));
    std::memcpy(SoundPackPath, s.stream.packPath, sizeof(SoundPackPath));
    SoundPackPath[sizeof(SoundPackPath) - 1] = 0;
    // The loop point is passed relative to the start of the wave data.
    engSound::LoadStream(name, static_cast<int>(s.stream.loopPos - s.stream.dataStart));
    std::memcpy(SoundPackPath, current, sizeof(current));
  } else if (s.fromPack) {
    engSound::LoadPack(name, s.bufferCount);
  } else {
    engSound::LoadObject(name, s.bufferCount);
  }
}

void ReloadUsedSlots() {
  // The flag stays set across every slot's load, so each loader reuses its slot and settings. It
  // is cleared only after the loop.
  SoundReloading = 1;
  for (int i = 0; i < kSoundSlotCount; ++i) {
    SoundSlotRecord& s = SoundSlotTable[i];
    if (!s.used) continue;
    SoundLoadSlot = i;
    ReloadSlot(s);
  }
  SoundReloading = 0;
}

}  // namespace

SoundSlotRecord* SoundUsedSlot(int slot) {
  if (!SoundEnabled || slot < 0 || slot >= kSoundSlotCount || !SoundSlotTable[slot].used) return nullptr;
  return &SoundSlotTable[slot];
}

int SoundInit() {
  if (!plat::AudioOpen()) {
    SoundEnabled = 0;
    if (!SoundDeviceReported) {
      SoundDeviceReported = 1;
      engSystem::ErrorBox("SoundInit", "サウンドデバイスが使えません。音なしで続けます");
    }
    return 0;
  }
  // The new device holds no buffer of the old one.
  for (SoundSlotRecord& s : SoundSlotTable)
    for (std::int32_t& b : s.buffers) b = 0;
  SoundReloading = 0;
  SoundEnabled = 1;
  return 1;
}

void SoundEmptySlots() {
  for (SoundSlotRecord& s : SoundSlotTable) {
    std::int32_t buffers[kSoundMaxBuffers];
    std::memcpy(buffers, s.buffers, sizeof(buffers));
    // Every field returns to its default except the buffer handles, which are copied out and back
    // in.
    s = SoundSlotRecord{};
    std::memcpy(s.buffers, buffers, sizeof(buffers));
    s.bufferCount = 1;
    s.echoStep = -1;
  }
}

void SoundRelease() {
  if (!SoundEnabled) return;
  // Slots stay marked used, so a later reload can rebuild them.
  for (SoundSlotRecord& s : SoundSlotTable)
    if (s.used) ReleaseBuffers(s);
}

void SoundReloadAll() {
  if (!SoundEnabled) return;
  // The device is reopened before the reload. If it fails to open, sound is disabled and the slots
  // stay without buffers.
  if (!SoundInit()) return;
  ReloadUsedSlots();
}

void SoundReleaseObject(int slot) {
  SoundSlotRecord* s = SoundUsedSlot(slot);
  if (!s) return;
  ReleaseBuffers(*s);
  // The count is read before the reset so that exactly the settings of the buffers that existed
  // are cleared.
  std::int32_t count = s->bufferCount;
  s->used = 0;
  s->baseFrequency = 0;
  s->name[0] = 0;
  s->fromPack = 0;
  s->stream.dataSize = 0;
  for (int i = 0; i < count && i < kSoundMaxBuffers; ++i) {
    s->volume[i] = 0;
    s->frequency[i] = 0;
    s->pan[i] = 0;
  }
  s->bufferCount = 1;
}

std::uint32_t SoundGetPlayCursor(int slot) {
  if (slot < 0 || slot >= kSoundSlotCount) return 0;
  // This reads buffer 0 of any slot in range, whether or not it is used.
  return plat::AudioGetPosition(SoundSlotTable[slot].buffers[0]);
}

void PlayWaveBlocking(const char* fileName) {
  SoundRelease();
  WaveFormatBlock* format = nullptr;
  std::uint8_t* data = nullptr;
  std::uint32_t formatSize = 0, dataSize = 0;
  // ReadWaveFile returns 0 on success. The frees after it run on both paths, and freeing a null
  // pointer does nothing.
  if (ReadWaveFile(fileName, &format, &formatSize, &data, &dataSize) == 0)
    plat::AudioPlayBlocking(plat::AudioFormat{format->channels, format->bitsPerSample, format->samplesPerSec}, data,
                            dataSize);
  std::free(format);
  std::free(data);
  SoundReloadAll();
}

namespace engSound {

int LoadObject(const char* name, int copies) {
  if (!SoundEnabled || !SoundStartLoad(kLoadOp, copies)) return -1;
  std::string path = std::string(engSystem::ModuleDirectory(1)) + (name ? name : "");
  WaveFormatBlock* format = nullptr;
  std::uint8_t* data = nullptr;
  std::uint32_t formatSize = 0, dataSize = 0;
  // There are no module resources to fall back on: an unreadable file ends
  // here, and one longer than the system takes is named.
  if (path.size() >= PATH_MAX) {
    engSystem::PathErrorBox(kLoadOp, "WAVEリソースが見つかりません", path);
    return -1;
  }
  // Format and data come back as malloc'd blocks that this function must free.
  if (ReadWaveFile(path.c_str(), &format, &formatSize, &data, &dataSize) != 0)
    return LoadError("WAVEリソースが見つかりません");
  SoundSlotRecord& s = SoundSlotTable[SoundLoadSlot];
  SoundSetBufferCount(s, copies);
  bool created = SoundCreateBuffers(s, *format, data, dataSize);
  std::free(format);
  std::free(data);
  if (!created) return LoadError("サウンドバッファが生成できません");
  // A zero data size marks the slot as a plain file, so ReloadSlot reloads it through LoadObject.
  s.stream.dataSize = 0;
  return SoundFinishLoad(kLoadOp, name, 0, "ファイル名またはリソース名が長すぎます");
}

int SelectFormat(int channels, int rate, int bits) {
  if (!SoundEnabled) return 1;
  SoundRelease();
  // The codes 8, 11, 22 and 44 map to the common rates, and any other value is taken as Hz. For
  // example, 22 gives 22050 and 48000 stays 48000.
  std::uint32_t hz = rate == 8    ? 8000
                     : rate == 11 ? 11025
                     : rate == 22 ? 22050
                     : rate == 44 ? 44100
                                  : static_cast<std::uint32_t>(rate);
  // If the format cannot be set, the buffers stay released and nothing is reloaded.
  if (!plat::AudioSetPrimaryFormat(channels, hz, bits)) {
    engSystem::ErrorBox("engSound::SelectFormat", "再生フォーマットを変更できません");
    return 0;
  }
  ReloadUsedSlots();
  return 1;
}

}  // namespace engSound
