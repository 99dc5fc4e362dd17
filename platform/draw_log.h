// Internal: where the shared surface and sound code reports to the headless
// back end's draw log (platform/headless_log.h). Nothing is kept while the
// log is off, which it always is outside tests.
#pragma once

#include "platform/surface.h"
#include "platform/surface_blit.h"

namespace plat::detail {

bool DrawLogOn();
void LogBlit(const Surface& to, int x, int y, const Surface& from, const SurfaceRect& src, BlitResult result);
void LogFill(const Surface& to, const SurfaceRect& rect, BlitResult result);
void LogSound(int buffer, bool loop);
void LogPresent();
// Back-end start: the log off and empty.
void ResetDrawLog();

}  // namespace plat::detail
