/*
 * Keeps a process-wide list of draw, present and sound events for tests. The detail::Log functions
 * append one entry each while logging is on, and do nothing when it is off. headless::SetDrawLog
 * switches logging on or off, DrawLog reads the list, and ResetDrawLog restores the default state.
 */
#include "platform/draw_log.h"

#include "platform/headless_log.h"

namespace plat {

namespace {

struct DrawLogState {
  bool on = false;
  std::vector<headless::LogEntry> entries;
};

DrawLogState& State() {
  // A function-local static is built on first use, so any caller sees a ready state.
  static DrawLogState state;
  return state;
}

}  // namespace

namespace detail {

bool DrawLogOn() { return State().on; }

void LogBlit(const Surface& to, int x, int y, const Surface& from, const SurfaceRect& src, BlitResult result) {
  if (!State().on) return;
  // A blit counts as drawn only when its result is Done; the fields for sound and lines stay zero.
  State().entries.push_back(
      {headless::LogKind::kBlit, &from, &to, src, x, y, result == BlitResult::Done, 0, false, 0, 0});
}

void LogFill(const Surface& to, const SurfaceRect& rect, BlitResult result) {
  if (!State().on) return;
  State().entries.push_back(
      {headless::LogKind::kFill, nullptr, &to, rect, 0, 0, result == BlitResult::Done, 0, false, 0, 0});
}

void LogLine(const Surface& to, int x1, int y1, int x2, int y2, std::uint32_t color, int width) {
  if (!State().on) return;
  // The line's two end points are stored in the rect fields, as x1, y1, x2, y2.
  State().entries.push_back(
      {headless::LogKind::kLine, nullptr, &to, {x1, y1, x2, y2}, 0, 0, true, 0, false, color, width});
}

void LogSound(int buffer, bool loop) {
  if (!State().on) return;
  State().entries.push_back(
      {headless::LogKind::kSound, nullptr, nullptr, {0, 0, 0, 0}, 0, 0, true, buffer, loop, 0, 0});
}

void LogPresent() {
  if (!State().on) return;
  State().entries.push_back({headless::LogKind::kPresent, nullptr, nullptr, {0, 0, 0, 0}, 0, 0, true, 0, false, 0, 0});
}

// Turns logging off as well as dropping the entries.
void ResetDrawLog() { State() = DrawLogState{}; }

}  // namespace detail

namespace headless {

void SetDrawLog(bool on) {
  State().on = on;
  // Switching either way empties the list, so a test starts from a clean log.
  State().entries.clear();
}

const std::vector<LogEntry>& DrawLog() { return State().entries; }

}  // namespace headless

}  // namespace plat
