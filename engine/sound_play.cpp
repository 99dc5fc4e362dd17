/*
 * Plays, stops, pauses and tunes the buffers of sound slots and drives the echo. Each entry checks
 * the slot through SoundUsedSlot and picks buffers by the header's index rules. Every frequency,
 * pan and volume setter ends in UpdateControl. It keeps each buffer's value in the slot's arrays
 * and passes it to the platform buffer. A play with index -2 arms the echo. SoundEchoStep or
 * SoundEchoPanStep, called each frame, then replays the slot's buffers in turn, each quieter than
 * the last.
 */
#include "engine/sound_play.h"

#include <algorithm>
#include <cstdint>

#include "engine/convert.h"
#include "engine/frame_pacer.h"
#include "engine/random.h"
#include "engine/sound_objects.h"
#include "engine/sound_stream.h"
#include "platform/audio.h"

namespace {

// The buffers an index names (see the header); none past the slot's count.
template <typename Fn>
void ForEachBuffer(SoundSlotRecord& s, int index, Fn fn) {
  if (index >= 0) {
    if (index < s.bufferCount) fn(index);
  } else if (index == -2) {
    fn(s.nextBuffer);
  } else {
    for (int i = 0; i < s.bufferCount; ++i) fn(i);
  }
}

// Puts every buffer back to base frequency, centre pan and full volume, so earlier settings do not
// carry into the echoes.
void StartEcho(int slot, SoundSlotRecord& s, int looped) {
  SoundResetFrequency(slot, -1);
  SoundResetPan(slot, -1);
  SoundResetVolume(slot, -1);
  s.echoStep = 1;
  s.echoClock = 0.0f;
  s.echoLooping = looped;
  // Read after the pan reset above, so the sweep starts from the centre, 0.
  s.echoPan = static_cast<float>(s.pan[s.nextBuffer] / 100);
  s.echoPanDirection = (Rand() & 1) ? 1 : -1;
}

void StartBuffer(int slot, int index, int looped) {
  SoundSlotRecord* s = SoundUsedSlot(slot);
  if (!s) return;
  int b = index;
  if (index >= 0) {
    if (index >= s->bufferCount) return;
  } else {
    // Armed before the buffer is chosen, so StartEcho reads the pan of the buffer this play uses.
    if (index == -2 && s->echoStep >= 0) StartEcho(slot, *s, looped);
    b = s->nextBuffer;
    // With three buffers, successive plays take 0, 1, 2, 0 and so on.
    s->nextBuffer = s->nextBuffer + 1 >= s->bufferCount ? 0 : s->nextBuffer + 1;
  }
  int h = s->buffers[b];
  // Stopping and rewinding first makes a buffer that is still playing restart from its beginning.
  plat::AudioStop(h);
  plat::AudioSetPosition(h, 0);
  // A streamed slot's ring buffer always loops, from its first sample; the stream ends it.
  if (s->stream.dataSize != 0) engSound::ResetStream(slot);
  plat::AudioPlay(h, looped || s->stream.dataSize != 0);
  // Kept for resuming after a pause and for ending a one-shot stream.
  s->playLooped = looped;
}

enum class Control { Frequency, Pan, Volume };
enum class Mode { Add, FromBase, Set };

struct ControlRange {
  std::int64_t low, high;
};
// Indexed by the Control value, so the entries must stay in the enum's order.
constexpr ControlRange kRanges[] = {{100, 100000}, {-10000, 10000}, {-10000, 0}};

std::int64_t Stored(const SoundSlotRecord& s, Control c, int b) {
  switch (c) {
    case Control::Frequency:
      return s.frequency[b];
    case Control::Pan:
      return s.pan[b];
    default:
      return s.volume[b];
  }
}

void Apply(SoundSlotRecord& s, Control c, int b, std::int64_t value) {
  switch (c) {
    case Control::Frequency:
      s.frequency[b] = static_cast<std::uint32_t>(value);
      plat::AudioSetFrequency(s.buffers[b], s.frequency[b]);
      break;
    case Control::Pan:
      s.pan[b] = static_cast<std::int32_t>(value);
      plat::AudioSetPan(s.buffers[b], s.pan[b]);
      break;
    default:
      s.volume[b] = static_cast<std::int32_t>(value);
      plat::AudioSetVolume(s.buffers[b], s.volume[b]);
      break;
  }
}

// The one routine behind every frequency, pan and volume setter.
void UpdateControl(int slot, int index, Control c, Mode mode, std::int64_t amount, bool clamp) {
  SoundSlotRecord* s = SoundUsedSlot(slot);
  if (!s) return;
  ForEachBuffer(*s, index, [&](int b) {
    // Worked in 64 bits so a sum cannot overflow before the clamp: 44100 Hz plus 60000 gives
    // 104100, clamped to 100000.
    std::int64_t value = mode == Mode::Add        ? Stored(*s, c, b) + amount
                         : mode == Mode::FromBase ? static_cast<std::int64_t>(s->baseFrequency) + amount
                                                  : amount;
    const ControlRange& r = kRanges[static_cast<int>(c)];
    if (clamp) value = std::clamp(value, r.low, r.high);
    Apply(*s, c, b, value);
  });
}

// Pan and volume are given in hundreds: SoundSetPan(slot, -25) stores -2500.
std::int64_t Hundreds(int n) { return static_cast<std::int64_t>(n) * 100; }

void EchoStep(int slot, int interval, int repeats, int volumeStep, bool sweep, float panSpeed) {
  SoundSlotRecord* s = SoundUsedSlot(slot);
  if (!s || s->echoStep < 1 || repeats < 1) return;
  s->echoClock += FrameSeconds * 1000.0f;
  if (s->echoClock < static_cast<float>(interval)) return;
  // The clock restarts at 0, not at the excess over the interval.
  s->echoClock = 0.0f;
  if (sweep) {
    // The sweep moves once per echo, by the last frame's length times 100 times panSpeed, and
    // turns back at -30 or 30.
    s->echoPan += static_cast<float>(s->echoPanDirection) * FrameSeconds * 100.0f * panSpeed;
    if (s->echoPan < -30.0f) {
      s->echoPan = -30.0f;
      s->echoPanDirection = -s->echoPanDirection;
    } else if (s->echoPan > 30.0f) {
      s->echoPan = 30.0f;
      s->echoPanDirection = -s->echoPanDirection;
    }
    // Pan and volume go to the next round-robin buffer, the one the play below starts.
    SoundSetPan(slot, TruncToInt(s->echoPan), -2);
  }
  // The n-th echo plays n volume steps (in dB) below full.
  std::int64_t decibels = -static_cast<std::int64_t>(s->echoStep) * volumeStep;
  // With volumeStep 6 the second echo asks for -12, stored as -1200.
  SoundSetVolume(slot, static_cast<int>(std::clamp<std::int64_t>(decibels, -100, 100)), -2);
  // -3 plays the next buffer in turn without re-arming the echo, as -2 would.
  StartBuffer(slot, -3, s->echoLooping);
  s->echoStep += 1;
  // With repeats 3 the echoes use steps 1, 2 and 3, then the step goes to 0, idle.
  if (s->echoStep > repeats) s->echoStep = 0;
}

}  // namespace

namespace engSound {
void Play(int slot, int index) { StartBuffer(slot, index, 0); }
}  // namespace engSound

void SoundPlayLoop(int slot, int index) { StartBuffer(slot, index, 1); }

void SoundStop(int slot, int index) {
  SoundSlotRecord* s = SoundUsedSlot(slot);
  if (!s) return;
  if (index < 0) {
    // Stopping all buffers also ends a running echo; -1, a slot that cannot echo, stays -1.
    if (s->echoStep >= 0) s->echoStep = 0;
    // -2 too stops every buffer here.
    index = -1;
  }
  ForEachBuffer(*s, index, [&](int b) {
    plat::AudioStop(s->buffers[b]);
    plat::AudioSetPosition(s->buffers[b], 0);
  });
}

void SoundTogglePause(int slot, int index) {
  SoundSlotRecord* s = SoundUsedSlot(slot);
  if (!s) return;
  ForEachBuffer(*s, index, [&](int b) {
    int h = s->buffers[b];
    // Pausing saves the position and stops; resuming seeks back to it.
    if (plat::AudioIsPlaying(h)) {
      s->pauseCursor[b] = plat::AudioGetPosition(h);
      plat::AudioStop(h);
    } else {
      plat::AudioSetPosition(h, s->pauseCursor[b]);
      // A stream's ring loops whichever way it was started.
      plat::AudioPlay(h, s->playLooped != 0 || s->stream.dataSize != 0);
    }
  });
}

void SoundAddFrequency(int slot, int hertz, int index) {
  UpdateControl(slot, index, Control::Frequency, Mode::Add, hertz, true);
}
void SoundSetFrequencyOffset(int slot, int n, int index) {
  UpdateControl(slot, index, Control::Frequency, Mode::FromBase, Hundreds(n), true);
}
void SoundResetFrequency(int slot, int index) {
  UpdateControl(slot, index, Control::Frequency, Mode::FromBase, 0, false);
}
void SoundAddPan(int slot, int n, int index) { UpdateControl(slot, index, Control::Pan, Mode::Add, Hundreds(n), true); }
void SoundSetPan(int slot, int n, int index) { UpdateControl(slot, index, Control::Pan, Mode::Set, Hundreds(n), true); }
void SoundResetPan(int slot, int index) { UpdateControl(slot, index, Control::Pan, Mode::Set, 0, false); }
void SoundPanLeft(int slot, int index) { UpdateControl(slot, index, Control::Pan, Mode::Set, -10000, false); }
void SoundPanRight(int slot, int index) { UpdateControl(slot, index, Control::Pan, Mode::Set, 10000, false); }
void SoundAddVolume(int slot, int n, int index) {
  UpdateControl(slot, index, Control::Volume, Mode::Add, Hundreds(n), true);
}
void SoundSetVolume(int slot, int n, int index) {
  UpdateControl(slot, index, Control::Volume, Mode::Set, Hundreds(n), true);
}
void SoundResetVolume(int slot, int index) { UpdateControl(slot, index, Control::Volume, Mode::Set, 0, false); }

void SoundEchoStep(int slot, int interval, int repeats, int volumeStep) {
  EchoStep(slot, interval, repeats, volumeStep, false, 0.0f);
}
void SoundEchoPanStep(int slot, int interval, int repeats, int volumeStep, float panSpeed) {
  EchoStep(slot, interval, repeats, volumeStep, true, panSpeed);
}
