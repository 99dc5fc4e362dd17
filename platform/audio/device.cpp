/*
 * Fronts the game's sound-buffer calls. Each call updates the game thread's view of a buffer at
 * once and hands the matching mixer edit to the back end as a closure, through ChangeAudio, which
 * stamps it with a rising serial that the view records. Reads of position and playing state first
 * ask the back end to sync the view. The device opens on demand. An exit hook closes it and then
 * tears down the synthesiser, the mixer and the views in that order.
 */
#include "platform/audio/device.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/audio/voice_view.h"
#include "platform/backend.h"
#include "platform/draw_log.h"

namespace plat::detail {
namespace {

struct DeviceState {
  bool open = false;
};

DeviceState g_device;
bool g_exitHookSet = false;
std::uint64_t g_changes = 0;  // serial of the last change handed to the back end

// The audio thread must stop before the synthesiser and the voices go.
void CloseAtExit() {
  // At exit a back end may not exist, so the device is closed only through one that does.
  if (HasBackend()) Current().CloseAudioDevice();
  g_device.open = false;
  SynthShutdown();
  MixerClear();
  ViewClear();
}

}  // namespace

bool AudioEnsureDevice() {
  if (g_device.open) return true;
  if (!g_exitHookSet) {
    // Registered on the first attempt to open, even if that attempt fails; the flag keeps later
    // calls from registering it twice.
    std::atexit(CloseAtExit);
    g_exitHookSet = true;
  }
  // A failed open leaves `open` false, so the next call tries again.
  if (!Current().OpenAudioDevice()) return false;
  g_device.open = true;
  return true;
}

// The pre-increment means the first change carries serial 1 and each later one is one higher.
void ChangeAudio(std::function<void()> change) { Current().ChangeAudio(++g_changes, std::move(change)); }

void ResetAudio() {
  // Clears everything directly, not through ChangeAudio, and marks the device closed so the next
  // AudioEnsureDevice opens it again; the exit hook stays registered.
  MciReset();
  SynthUnload();
  MixerClear();
  ViewClear();
  g_device = DeviceState{};
}

namespace {

// A change to the playing or the position of a buffer: the view shows it at
// once and waits for the mixer to have made it before it takes readings again.
void ChangeVoice(VoiceView& view, std::function<void()> change) {
  ChangeAudio(std::move(change));
  // Read after ChangeAudio, so this is the serial the change just got.
  view.changed = g_changes;
}

}  // namespace
}  // namespace plat::detail

namespace plat {

using detail::ChangeAudio;
using detail::MixerVoice;
using detail::Voice;
using detail::VoiceView;
using detail::ViewVoice;

bool AudioOpen() {
  if (!detail::AudioEnsureDevice()) return false;
  // The view is cleared here at once, while the mixer's voices are cleared by the back end.
  detail::ViewClear();
  ChangeAudio(detail::MixerClear);
  return true;
}

bool AudioAvailable() { return detail::g_device.open; }

int AudioCreateBuffer(const AudioFormat& format, const void* data, std::uint32_t size) {
  // Returns 0, not a handle, when there is no device or the mixer refuses the format.
  if (!detail::g_device.open || !detail::MixerAccepts(format, data, size)) return 0;
  int handle = detail::ViewAdd(format, size);
  const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
  // The bytes are copied because the change runs later, when the caller's buffer may be gone; the
  // closure moves the vector out of the shared copy into the mixer.
  auto copy = std::make_shared<std::vector<std::uint8_t>>(bytes, bytes + size);
  detail::ChangeVoice(*ViewVoice(handle), [handle, format, copy] { detail::MixerAdd(handle, format, std::move(*copy)); });
  return handle;
}

void AudioReleaseBuffer(int buffer) {
  // Unknown handles are ignored. The view goes first, so later calls with this handle return at
  // once even before the mixer drops the voice.
  if (!ViewVoice(buffer)) return;
  detail::ViewRemove(buffer);
  ChangeAudio([buffer] { detail::MixerRemove(buffer); });
}

void AudioPlay(int buffer, bool loop) {
  // Logged before the handle check, so an unknown handle is logged too.
  if (detail::DrawLogOn()) detail::LogSound(buffer, loop);
  VoiceView* view = ViewVoice(buffer);
  if (!view) return;
  // Set at once, so AudioIsPlaying reports true before the mixer has started the voice.
  view->playing = true;
  detail::ChangeVoice(*view, [buffer, loop] {
    if (Voice* v = MixerVoice(buffer)) {
      v->playing = true;
      v->loop = loop;
    }
  });
}

void AudioStop(int buffer) {
  VoiceView* view = ViewVoice(buffer);
  if (!view) return;
  view->playing = false;
  detail::ChangeVoice(*view, [buffer] {
    if (Voice* v = MixerVoice(buffer)) v->playing = false;
  });
}

void AudioSetPosition(int buffer, std::uint32_t bytes) {
  VoiceView* view = ViewVoice(buffer);
  if (!view) return;
  // Bytes become whole frames, rounded down and capped at the buffer's length. With blockAlign 4
  // and 10 bytes this gives frame 2, stored as 2 << 32 in 32.32; AudioGetPosition then returns 8.
  std::uint32_t frame = std::min(bytes / static_cast<std::uint32_t>(view->blockAlign), view->frames);
  view->frame = frame;
  detail::ChangeVoice(*view, [buffer, frame] {
    if (Voice* v = MixerVoice(buffer)) v->position = static_cast<std::uint64_t>(frame) << 32;
  });
}

std::uint32_t AudioGetPosition(int buffer) {
  detail::Current().SyncAudioView();
  const VoiceView* view = ViewVoice(buffer);
  return view ? view->frame * static_cast<std::uint32_t>(view->blockAlign) : 0;
}

void AudioWrite(int buffer, std::uint32_t offset, const void* data, std::uint32_t size) {
  const VoiceView* view = ViewVoice(buffer);
  if (!view) return;
  // Never more than the buffer holds: a longer write would only overwrite itself.
  const std::size_t length = std::min<std::size_t>(size, view->bytes);
  const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
  // Null data leaves `copy` null, and the buffer's range is then filled with silence instead.
  auto copy = bytes ? std::make_shared<std::vector<std::uint8_t>>(bytes, bytes + length) : nullptr;
  ChangeAudio([buffer, offset, length, copy] {
    Voice* v = MixerVoice(buffer);
    if (!v || v->data.empty()) return;
    const std::size_t size = v->data.size();
    // Zero bytes are silence at 16 bits only; 8-bit samples centre on 128.
    const int silence = v->format.bitsPerSample == 8 ? 0x80 : 0;
    // The write wraps around the buffer. With size 100, offset 90 and length 30, it writes 10
    // bytes at 90, then 20 at 0.
    std::size_t at = offset % size;
    std::size_t left = std::min(length, size);
    const std::uint8_t* from = copy ? copy->data() : nullptr;
    while (left > 0) {
      std::size_t n = std::min(left, size - at);
      if (from) {
        std::memcpy(v->data.data() + at, from, n);
        from += n;
      } else {
        std::memset(v->data.data() + at, silence, n);
      }
      left -= n;
      at = 0;
    }
  });
}

bool AudioIsPlaying(int buffer) {
  detail::Current().SyncAudioView();
  const VoiceView* view = ViewVoice(buffer);
  return view && view->playing;
}

void AudioSetVolume(int buffer, int volume) {
  if (!ViewVoice(buffer)) return;
  ChangeAudio([buffer, volume] {
    if (Voice* v = MixerVoice(buffer)) {
      // The volume is clamped to -10000..0 hundredths of a dB, and the gains are recomputed from
      // it and the pan.
      v->volume = std::clamp(volume, -10000, 0);
      detail::MixerUpdateGains(*v);
    }
  });
}

void AudioSetPan(int buffer, int pan) {
  if (!ViewVoice(buffer)) return;
  ChangeAudio([buffer, pan] {
    if (Voice* v = MixerVoice(buffer)) {
      v->pan = std::clamp(pan, -10000, 10000);
      detail::MixerUpdateGains(*v);
    }
  });
}

void AudioSetFrequency(int buffer, std::uint32_t hz) {
  VoiceView* view = ViewVoice(buffer);
  if (!view) return;
  // The value is clamped to 100..100000 and stored in the view at once, so AudioGetFrequency
  // returns it without waiting for the mixer.
  const std::uint32_t frequency = std::clamp<std::uint32_t>(hz, 100, 100000);
  view->frequency = frequency;
  ChangeAudio([buffer, frequency] {
    if (Voice* v = MixerVoice(buffer)) v->frequency = frequency;
  });
}

std::uint32_t AudioGetFrequency(int buffer) {
  const VoiceView* view = ViewVoice(buffer);
  return view ? view->frequency : 0;
}

bool AudioSetPrimaryFormat(int channels, std::uint32_t rate, int bits) {
  if (!detail::g_device.open) return false;
  // Only checks the requested format; nothing is changed.
  return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 100 && rate <= 100000;
}

void AudioPlayBlocking(const AudioFormat& format, const void* data, std::uint32_t size) {
  int buffer = AudioCreateBuffer(format, data, size);
  if (buffer == 0) return;
  AudioPlay(buffer, false);
  // The length in microseconds is frames times 1000000 over the rate. For example, 44100 bytes of
  // 16-bit mono at 22050 Hz gives 22050 frames, which is 1000000 us.
  std::int64_t lengthUs =
      static_cast<std::int64_t>(size / static_cast<std::uint32_t>(format.channels * format.bitsPerSample / 8)) *
      1000000 / format.samplesPerSec;
  detail::Current().WaitForSound(buffer, lengthUs);
  AudioReleaseBuffer(buffer);
}

}  // namespace plat
