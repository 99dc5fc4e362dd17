// Entry of `shooter` and `shooter-full`.
#include <cstdio>

#include "engine/frame_pacer.h"
#include "flow/program.h"
#include "platform/plat.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  plat::SetCommandLine(argc, argv);
  if (!plat::Init(plat::BackendKind::Sdl)) return 1;
  // The frame timer was set up before main on the start-up clock; the back
  // end's clock is the one that counts.
  FrameTimerStart();
  int result = WinMain(1);
  plat::Quit();
  return result;
}
