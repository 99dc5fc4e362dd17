// Sound objects: slots of up to ten duplicate buffers holding one wave each.
// A slot number is the sound's handle; a failed load gives -1.
#pragma once
#include <cstdint>

constexpr int kSoundSlotCount = 70;
constexpr int kSoundMaxBuffers = 10;
constexpr int kSoundNameLimit = 30;

// The streaming state of a slot; only its data size matters to plain sounds
// (non-zero marks a streamed slot).
struct SoundStreamRecord {
  std::uint32_t dataSize;
};

struct SoundSlotRecord {
  std::int32_t used;
  std::int32_t bufferCount;
  std::int32_t buffers[kSoundMaxBuffers];  // platform buffer handles, 0 = none
  std::int32_t nextBuffer;
  std::uint32_t baseFrequency;
  char name[kSoundNameLimit + 1];
  std::int32_t fromPack;
  std::int32_t echoStep;  // -1 cannot echo, 0 idle, 1.. next echo
  float echoClock;        // ms since the last echo
  std::int32_t echoLooping;
  float echoPan;          // -30 to 30, hundreds of pan units
  std::int32_t echoPanDirection;
  std::int32_t playLooped;
  std::int32_t volume[kSoundMaxBuffers];
  std::uint32_t frequency[kSoundMaxBuffers];
  std::int32_t pan[kSoundMaxBuffers];
  std::uint32_t pauseCursor[kSoundMaxBuffers];
  SoundStreamRecord stream;
};

extern SoundSlotRecord SoundSlotTable[kSoundSlotCount];
extern int SoundEnabled;
extern int SoundReloading;
extern int SoundLoadSlot;
extern char SoundPackPath[256];

// Opens the audio device; 0 (and silence for the run) when there is none.
int SoundInit();
// Empties every slot (display set-up, right after SoundInit).
void SoundEmptySlots();
// Stops and releases every buffer; slots keep their settings for a reload.
void SoundRelease();
// A new device, then every used slot reloaded with its settings.
void SoundReloadAll();
void SoundReleaseObject(int slot);
std::uint32_t SoundGetPlayCursor(int slot);
// Plays a wave file (name as given, not below the program folder) to its end.
void PlayWaveBlocking(const char* fileName);

// A used slot while sound is on, else nullptr: handles -1 and out of range play nothing.
SoundSlotRecord* SoundUsedSlot(int slot);

namespace engSound {
int LoadObject(const char* name, int copies);
int SelectFormat(int channels, int rate, int bits);
}  // namespace engSound
