// Entry of `shooter` and `shooter-full`.
#include <cstdio>

#include "engine/frame_pacer.h"
#include "flow/program.h"
#include "platform/plat.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  plat::SetCommandLine(argc, argv);
  if (!plat::Init(plat::BackendKind::Sdl)) return 1;
  // The frame timer reads the back end's clock.
  FrameTimerStart();
  int result = WinMain(1);
  plat::Quit();
  return result;
}
