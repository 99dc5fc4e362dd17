// Sound objects: slots of up to ten duplicate buffers holding one wave each.
// A slot number is the sound's handle; a failed load gives -1.
#pragma once
#include <climits>
#include <cstdint>

constexpr int kSoundSlotCount = 70;
constexpr int kSoundMaxBuffers = 10;
constexpr int kSoundNameLimit = 30;

constexpr int kSoundStreamPathSize = PATH_MAX;

// The streaming state of a slot: a long wave of a pack played through a
// four-second ring refilled two seconds at a time. Offsets and sizes in bytes;
// a non-zero data size marks a streamed slot.
struct SoundStreamRecord {
  std::uint32_t dataStart;  // pack offset of the first sample byte
  std::uint32_t loopPos;    // pack offset reading resumes at after the last byte
  std::uint32_t filePos;    // pack offset of the next byte to read
  std::uint32_t dataSize;
  std::uint32_t bytesRead;   // counted from dataStart
  std::uint32_t fillStart;   // ring offset where the latest fill began
  std::uint32_t writePos;    // ring offset of the next fill
  std::uint32_t halfSize;    // one fill: two seconds
  std::uint32_t bufferSize;  // the ring: four seconds
  std::int32_t wrapCursor;   // play cursor when a fill wrapped; -1 otherwise
  std::uint32_t lastCursor;
  std::uint8_t tailCountdown;  // 2 after the last data of a one-shot stream
  std::uint32_t blockAlign;    // bytes of one frame: fills stay whole frames
  char packPath[kSoundStreamPathSize];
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
  float echoPan;  // -30 to 30, hundreds of pan units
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
extern char SoundPackPath[PATH_MAX];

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

struct WaveFormatBlock;
// Shared by the loaders (plain files, packs, streams).
int SoundFreeSlot();
// The start of a load: checks the mix count (up to 10 either sign) and picks
// SoundLoadSlot unless reloading. False (after the error box) when it cannot go on.
bool SoundStartLoad(const char* operation, int copies);
// abs(copies) buffers (one for 0), echo only for more than one positive copy.
void SoundSetBufferCount(SoundSlotRecord& s, int copies);
// Creates the buffers of the slot SoundLoadSlot names from one wave and sets or
// restores their controls; false (nothing left behind) when one fails.
bool SoundCreateBuffers(SoundSlotRecord& s, const WaveFormatBlock& format, const std::uint8_t* data,
                        std::uint32_t size);
// Marks the load's slot used and stores the name; returns the slot, or -1 after
// the error box `tooLong` for a name over 30 characters (the slot stays used).
int SoundFinishLoad(const char* operation, const char* name, int fromPack, const char* tooLong);

namespace engSound {
int LoadObject(const char* name, int copies);
int SelectFormat(int channels, int rate, int bits);
}  // namespace engSound
