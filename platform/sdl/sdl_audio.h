// The SDL back end's audio device: one for the whole run, fed by our mixer
// from SDL's audio thread. The game thread never waits on that thread: its
// changes wait in a list that it hands over once a frame, under a lock the
// audio thread holds only to swap lists, and it reads the buffers' playing and
// positions from what the audio thread last reported.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"

namespace plat::detail {

// The call that opens the device: SDL_OpenAudioDevice, unless a test has put
// a device of its own in its place, one that runs at another rate than asked.
using SdlOpenAudioDeviceCall = SDL_AudioDeviceID (*)(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                                     SDL_AudioSpec* obtained, int allowed_changes);
// nullptr puts SDL's own back.
void SetSdlOpenAudioDeviceCall(SdlOpenAudioDeviceCall call);

class SdlAudio {
 public:
  ~SdlAudio();
  bool Open();
  void Close();
  void Change(std::uint64_t serial, std::function<void()> change);
  // Hands the frame's changes to the audio thread and takes its last readings.
  void HandOver();
  // A pass of the message loop: hands over too when no frame has for a while.
  void Poll();
  // Waits for the synthesiser made at start-up (normally long ready).
  void PrepareSynth();
  void WaitForSound(int buffer, std::int64_t lengthUs);

 private:
  struct Change_ {
    std::uint64_t serial;
    std::function<void()> run;
  };
  static void Callback(void* self, Uint8* stream, int len);
  void Render(std::int16_t* out, int frames);
  void ReportWaits();

  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;  // a failed open is not retried every call
  int rate_ = 0;
  // Made on a thread of its own while the title shows.
  std::thread loader_;
  BuiltSynth built_;
  bool synthPlaced_ = false;

  // Game thread only.
  std::vector<Change_> pending_;
  std::uint64_t lastHandOverMs_ = 0;
  // Shared: held by the audio thread only to swap the lists and to report.
  std::mutex mutex_;
  std::vector<Change_> handed_;
  std::vector<VoiceReading> readings_;
  std::uint64_t applied_ = 0;
  // Audio thread only.
  std::vector<Change_> running_;
  std::uint64_t made_ = 0;
  std::vector<VoiceReading> fresh_;
  // The longest the game thread waited for the lock, and how often it took it.
  std::int64_t longestWaitNs_ = 0;
  std::int64_t handOvers_ = 0;
};

}  // namespace plat::detail
