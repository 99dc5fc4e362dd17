// Sound buffers on one audio device, mixed by our own mixer, and an MCI-style
// command interpreter for MIDI music rendered into the same stream. Headless
// runs have no device: the same mixer renders into memory as the virtual clock
// moves, so tests can read what was played.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The wave layout a buffer is made from (PCM only).
struct AudioFormat {
  int channels;       // 1 or 2
  int bitsPerSample;  // 8 or 16
  std::uint32_t samplesPerSec;
};

// Opens the run's device once (later calls keep it) and drops every buffer,
// as a new device would. False when there is no audio device.
bool AudioOpen();
bool AudioAvailable();

// A buffer holds a copy of the samples; 0 when it cannot be made (no device,
// rate outside 100 to 100000 Hz, bad layout, shorter than one frame).
int AudioCreateBuffer(const AudioFormat& format, const void* data, std::uint32_t size);
// Handles that do not name a live buffer are ignored by every call below.
void AudioReleaseBuffer(int buffer);
void AudioPlay(int buffer, bool loop);
void AudioStop(int buffer);
// Play position in bytes from the first sample.
void AudioSetPosition(int buffer, std::uint32_t bytes);
std::uint32_t AudioGetPosition(int buffer);
bool AudioIsPlaying(int buffer);
// Writes `size` bytes into the buffer from byte `offset` on, going on at its
// start past its end, while it may be playing (a stream's ring); null data
// writes silence. Offsets past the end are taken modulo the buffer size.
void AudioWrite(int buffer, std::uint32_t offset, const void* data, std::uint32_t size);
// Hundredths of a decibel, -10000 (silent) to 0.
void AudioSetVolume(int buffer, int volume);
// -10000 (left only) to 10000 (right only).
void AudioSetPan(int buffer, int pan);
void AudioSetFrequency(int buffer, std::uint32_t hz);
std::uint32_t AudioGetFrequency(int buffer);
// The primary format: accepted for 1 or 2 channels, 8 or 16 bits and 100 to
// 100000 Hz; the mixer converts every buffer to the device's own format anyway.
bool AudioSetPrimaryFormat(int channels, std::uint32_t rate, int bits);
// Plays the samples once and returns when they have finished (headless: the
// virtual clock moves by their length).
void AudioPlayBlocking(const AudioFormat& format, const void* data, std::uint32_t size);

// MCI command strings ("open \"f.mid\" type sequencer alias midi", "seek midi
// to start", "play midi notify", "status midi mode", "stop midi", "close midi").
// Returns 0 or an MCI error number; the reply (NUL-terminated) goes to reply.
// A finished "play ... notify" posts MM_MCINOTIFY (MCI_NOTIFY_SUCCESSFUL) to the
// main window.
int MciSendString(const char* command, char* reply, int replySize);

constexpr int MCIERR_UNRECOGNIZED_COMMAND = 261;
constexpr int MCIERR_INVALID_DEVICE_NAME = 263;
constexpr int MCIERR_FILE_NOT_FOUND = 275;
constexpr int MCIERR_DUPLICATE_ALIAS = 289;
constexpr int MCIERR_BAD_FILE = 296;
constexpr int MCIERR_MISSING_PARAMETER = 273;

}  // namespace plat

namespace plat::headless {

// Output rate of the in-memory mixer.
constexpr int kAudioRate = 44100;
// Pretend the machine has no audio device (from the next AudioOpen on).
void SetAudioDeviceMissing(bool missing);
// Keeps every rendered stereo frame (interleaved left, right) while on.
void SetAudioCapture(bool on);
// Renders up to the virtual clock, then returns what was captured.
const std::vector<std::int16_t>& AudioCaptured();
void ClearAudioCaptured();
// Every MCI command string sent, in order.
const std::vector<std::string>& MciCommandLog();
void ClearMciCommandLog();

}  // namespace plat::headless
