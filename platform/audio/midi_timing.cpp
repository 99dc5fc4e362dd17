/*
 * Checks the header and reads the tick division, then walks each MTrk chunk event by event with a
 * bounds-checked Reader. It collects each track's tempo meta events and the latest end-of-track
 * tick. Any failure returns a default MidiTiming.
 */
#include "platform/audio/midi_timing.h"

#include <algorithm>
#include <cstring>

namespace plat::detail {
namespace {

// Ticks past this would overflow a player's signed tick count.
constexpr std::uint64_t kMaxTick = 0x7FFFFFFF;

// A cursor over one track's bytes. A read past `end` clears `ok` and returns 0 instead of touching
// memory.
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
  // Each byte gives 7 bits, and a set high bit means more follow. For example, 0x81 0x00 reads as
  // 128.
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

// One track's tempo changes and its end tick; false on a broken track or one
// that stops before its end-of-track event.
bool ScanTrack(Reader r, std::vector<MidiTempoChange>& tempos, std::uint32_t& endTick) {
  // The last status byte, reused by events that begin with a data byte (running status).
  std::uint8_t status = 0;
  std::uint64_t tick = 0;
  while (r.ok && r.p < r.end) {
    tick += r.VarLen();
    // Beyond this no player's tick count reaches; the file is no tune.
    if (tick > kMaxTick) return false;
    std::uint8_t b = r.Byte();
    if (b == 0xFF) {
      std::uint8_t type = r.Byte();
      std::uint32_t length = r.VarLen();
      if (!r.ok) break;
      if (type == 0x51 && length == 3 && static_cast<std::size_t>(r.end - r.p) >= 3) {
        std::uint32_t tempo = BigEndian(r.p, 3);
        // A zero tempo is dropped. The tempo bytes are read in place, and Skip then passes over
        // them.
        if (tempo > 0) tempos.push_back({static_cast<std::uint32_t>(tick), tempo});
      }
      if (type == 0x2F) {
        endTick = static_cast<std::uint32_t>(tick);
        return true;
      }
      r.Skip(length);
    } else if (b == 0xF0 || b == 0xF7) {
      r.Skip(r.VarLen());
    } else {
      if (b & 0x80) {
        status = b;
      } else {
        if (!status) return false;  // data without a running status
        // Steps back, so the data byte is counted under the running status.
        --r.p;
      }
      // Program change (0xC0) and channel pressure (0xD0) carry one data byte; other channel
      // messages carry two.
      int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (status >= 0xF0) return false;
      r.Skip(static_cast<std::uint32_t>(dataBytes));
    }
  }
  return false;
}

}  // namespace

MidiTiming ScanMidiTiming(const std::vector<std::uint8_t>& f) {
  MidiTiming timing;
  if (f.size() < 14 || std::memcmp(f.data(), "MThd", 4) != 0) return timing;
  std::uint32_t headerSize = BigEndian(&f[4], 4);
  if (headerSize < 6 || headerSize > f.size() - 8) return timing;
  std::uint32_t division = BigEndian(&f[12], 2);
  // A set high bit means SMPTE timing, which is refused.
  if (division == 0 || (division & 0x8000)) return timing;
  std::vector<std::vector<MidiTempoChange>> tempos;
  std::uint32_t endTick = 0;
  std::size_t pos = 8 + headerSize;
  while (pos + 8 <= f.size()) {
    std::uint32_t size = BigEndian(&f[pos + 4], 4);
    if (size > f.size() - pos - 8) return timing;
    if (std::memcmp(&f[pos], "MTrk", 4) == 0) {
      Reader r{f.data() + pos + 8, f.data() + pos + 8 + size};
      std::uint32_t trackEnd = 0;
      // Chunks other than MTrk are skipped by size. Each track gets its own tempo list, even an
      // empty one.
      tempos.emplace_back();
      if (!ScanTrack(r, tempos.back(), trackEnd)) return timing;
      endTick = std::max(endTick, trackEnd);
    }
    pos += 8 + size;
  }
  if (tempos.empty()) return timing;
  timing.ticksPerQuarter = static_cast<int>(division);
  timing.endTick = endTick;
  timing.tempos = std::move(tempos);
  return timing;
}

}  // namespace plat::detail
