/*
 * Describes the programs' main window from engine/layout.h's field and full-screen sizes, and
 * opens a plain SDL window whose procedure hands every message to the default handler.
 */
#include "plain_window.h"

#include <cstdint>

#include "engine/layout.h"
#include "platform/plat.h"
#include "x_input.h"

namespace {

plat::LResult PlainProc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
  return plat::DefWindowProc(w, m, wp, lp);
}

}  // namespace

plat::WindowDesc ProgramWindowDesc(const char* title, bool fullScreen, plat::WindowProc proc) {
  plat::WindowDesc desc;
  desc.title = title;
  desc.clientWidth = FieldWidth;
  desc.clientHeight = FieldHeight;
  desc.fullScreen = fullScreen;
  desc.fullWidth = FullScreenWidth;
  desc.fullHeight = FullScreenHeight;
  desc.proc = proc;
  return desc;
}

plat::WindowHandle OpenPlainWindow(const char* title, int* shown) {
  // Returns 0 before any window is made when the back end fails to start.
  if (!plat::Init(plat::BackendKind::Sdl)) return 0;
  plat::WindowHandle window = plat::CreateMainWindow(ProgramWindowDesc(title, false, PlainProc));
  if (!window) return 0;
  plat::ShowWindow(window, true);
  ReportShownWindows(shown);
  return window;
}
