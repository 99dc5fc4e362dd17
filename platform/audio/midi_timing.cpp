#include "platform/audio/midi_timing.h"

#include <algorithm>
#include <cstring>

namespace plat::detail {
namespace {

// Until a track sets one, a file plays at 120 beats a minute.
constexpr std::uint32_t kDefaultTempoUs = 500000;

struct Reader {
  const std::uint8_t* p;
  const std::uint8_t* end;
  bool ok = true;

  std::uint8_t Byte() {
    if (p >= end) {
      ok = false;
      return 0;
    }
    return *p++;
  }
  std::uint32_t VarLen() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = Byte();
      v = (v << 7) | (b & 0x7F);
      if (!(b & 0x80)) return v;
    }
    ok = false;  // longer than four bytes
    return 0;
  }
  void Skip(std::uint32_t n) {
    if (static_cast<std::size_t>(end - p) < n) {
      ok = false;
      p = end;
    } else {
      p += n;
    }
  }
};

std::uint32_t BigEndian(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The fastest tempo one track sets, or 0 when none; false on a broken track.
bool ScanTrack(Reader r, std::uint32_t& fastest) {
  std::uint8_t status = 0;
  while (r.ok && r.p < r.end) {
    r.VarLen();
    std::uint8_t b = r.Byte();
    if (b == 0xFF) {
      std::uint8_t type = r.Byte();
      std::uint32_t length = r.VarLen();
      if (!r.ok) break;
      if (type == 0x51 && length == 3 && static_cast<std::size_t>(r.end - r.p) >= 3) {
        std::uint32_t tempo = BigEndian(r.p, 3);
        if (tempo > 0 && (fastest == 0 || tempo < fastest)) fastest = tempo;
      }
      if (type == 0x2F) return true;
      r.Skip(length);
    } else if (b == 0xF0 || b == 0xF7) {
      r.Skip(r.VarLen());
    } else {
      if (b & 0x80) {
        status = b;
      } else {
        if (!status) return false;  // data without a running status
        --r.p;
      }
      int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (status >= 0xF0) return false;
      r.Skip(static_cast<std::uint32_t>(dataBytes));
    }
  }
  return r.ok;
}

}  // namespace

MidiTiming ScanMidiTiming(const std::vector<std::uint8_t>& f) {
  MidiTiming timing;
  if (f.size() < 14 || std::memcmp(f.data(), "MThd", 4) != 0) return timing;
  std::uint32_t headerSize = BigEndian(&f[4], 4);
  if (headerSize < 6 || headerSize > f.size() - 8) return timing;
  std::uint32_t division = BigEndian(&f[12], 2);
  if (division == 0 || (division & 0x8000)) return timing;
  std::uint32_t fastest = 0;
  std::size_t pos = 8 + headerSize;
  while (pos + 8 <= f.size()) {
    std::uint32_t size = BigEndian(&f[pos + 4], 4);
    if (size > f.size() - pos - 8) return timing;
    if (std::memcmp(&f[pos], "MTrk", 4) == 0) {
      Reader r{f.data() + pos + 8, f.data() + pos + 8 + size};
      if (!ScanTrack(r, fastest)) return timing;
    }
    pos += 8 + size;
  }
  timing.ticksPerQuarter = static_cast<int>(division);
  timing.fastestTempoUs = fastest == 0 ? kDefaultTempoUs : std::min(fastest, kDefaultTempoUs);
  return timing;
}

}  // namespace plat::detail
