// Internal: where the shared surface and sound code reports to the headless
// back end's draw log (platform/headless_log.h). Nothing is kept while the
// log is off, which it always is outside tests.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "platform/surface_blit.h"

namespace plat::detail {

bool DrawLogOn();
void LogBlit(const Surface& to, int x, int y, const Surface& from, const SurfaceRect& src, BlitResult result);
void LogFill(const Surface& to, const SurfaceRect& rect, BlitResult result);
// A pen line from (x1, y1) to (x2, y2), logged whole: the surface clips it.
void LogLine(const Surface& to, int x1, int y1, int x2, int y2, std::uint32_t color, int width);
void LogSound(int buffer, bool loop);
void LogPresent();
// Back-end start: the log off and empty.
void ResetDrawLog();

}  // namespace plat::detail
