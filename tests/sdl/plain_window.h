// The program's side of the tests under their own X server.
#pragma once
#include "platform/messages.h"

// The main window as the programs ask for it (flow/program.cpp): the field,
// or full screen at the full-screen build's logical size; its messages to `proc`.
plat::WindowDesc ProgramWindowDesc(const char* title, bool fullScreen, plat::WindowProc proc);

// Starts the SDL back end and shows a plain window (Esc there ends nothing);
// from then on each window's X id is written to `*shown` as it shows (see
// ReportShownWindows). 0 when either failed.
plat::WindowHandle OpenPlainWindow(const char* title, int* shown);
