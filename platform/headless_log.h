// The headless back end's log of draws and sound plays, for tests: while it
// is switched on, every copy between surfaces (drawn or refused), every fill,
// every pen line, every sound buffer started and every present is appended in
// the order it happened. The
// platform knows surfaces and buffer handles; a test maps them to the
// engine's objects and sound slots.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "platform/surface_blit.h"

namespace plat::headless {

enum class LogKind { kBlit, kFill, kLine, kSound, kPresent };

struct LogEntry {
  LogKind kind;
  const Surface* from;  // blit: the source
  const Surface* to;    // blit, fill and line: the destination
  SurfaceRect rect;     // blit: the source rectangle; fill: the filled one; line: its two ends
  int x, y;             // blit: where it goes
  bool drawn;           // false: refused (or the surface was lost)
  int buffer;           // sound: the buffer handle started
  bool looped;          // sound: started looping
  std::uint32_t color;  // line: the pen's colour value (0x00BBGGRR)
  int width;            // line: the pen's width
};

// Off after every back-end start; switching it on or off empties it.
void SetDrawLog(bool on);
const std::vector<LogEntry>& DrawLog();

}  // namespace plat::headless
