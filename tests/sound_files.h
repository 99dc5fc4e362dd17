// Small wave and MIDI files written by the sound tests, in a folder of their own.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace soundtest {

inline void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}
inline void Put16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}

// A canonical PCM wave: "RIFF" size "WAVE", "fmt " 16, "data".
inline std::vector<std::uint8_t> Wave(int channels, int bits, std::uint32_t rate,
                                      const std::vector<std::uint8_t>& samples) {
  std::vector<std::uint8_t> v = {'R', 'I', 'F', 'F'};
  Put32(v, static_cast<std::uint32_t>(36 + samples.size()));
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, static_cast<std::uint16_t>(channels));
  Put32(v, rate);
  int align = channels * bits / 8;
  Put32(v, rate * static_cast<std::uint32_t>(align));
  Put16(v, static_cast<std::uint16_t>(align));
  Put16(v, static_cast<std::uint16_t>(bits));
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, static_cast<std::uint32_t>(samples.size()));
  v.insert(v.end(), samples.begin(), samples.end());
  return v;
}

// Mono 16-bit: `frames` copies of one value.
inline std::vector<std::uint8_t> Mono16(int frames, std::int16_t value) {
  std::vector<std::uint8_t> v;
  for (int i = 0; i < frames; ++i) Put16(v, static_cast<std::uint16_t>(value));
  return v;
}

// A file of one track holding `events` (each after its delta time), then the
// track's end; 96 ticks a quarter (120 bpm: 96 ticks = 0.5 s).
inline std::vector<std::uint8_t> OneTrackMidi(const std::vector<std::uint8_t>& events) {
  std::vector<std::uint8_t> v = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k'};
  const std::size_t length = events.size() + 4;
  for (int shift = 24; shift >= 0; shift -= 8) v.push_back(static_cast<std::uint8_t>(length >> shift));
  v.insert(v.end(), events.begin(), events.end());
  v.insert(v.end(), {0x00, 0xFF, 0x2F, 0x00});
  return v;
}

// One middle C of `ticks` at velocity 100.
inline std::vector<std::uint8_t> TinyMidi(std::uint8_t ticks) {
  return OneTrackMidi({0x00, 0x90, 0x3C, 0x64, ticks, 0x80, 0x3C, 0x00});
}

// A fresh folder standing in for the program's folder, with its SOUND and MIDI
// folders; it goes with the object.
class ProgramFolder : public TempFolder {
 public:
  ProgramFolder() : TempFolder("sound") {
    std::filesystem::create_directory(*this / "SOUND");
    std::filesystem::create_directory(*this / "MIDI");
  }
};

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

}  // namespace soundtest
