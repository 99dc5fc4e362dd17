// Music files against arbitrary bytes, through the sequencer's own path: the
// file check, the synthesiser's player and a moment of playing, on the
// headless back end. Nothing may crash, hang or read outside the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/audio.h"
#include "platform/headless.h"
#include "platform/messages.h"
#include "platform/plat.h"

namespace {

const std::string& TuneFile() {
  static const std::string path = "/tmp/fuzz_midi_" + std::to_string(getpid()) + ".mid";
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    plat::Init(plat::BackendKind::Headless);
    plat::AudioOpen();
    std::atexit([] { unlink(TuneFile().c_str()); });
    ready = true;
  }
  std::FILE* f = std::fopen(TuneFile().c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  std::string open = "open \"" + TuneFile() + "\" type sequencer alias midi";
  if (plat::MciSendString(open.c_str(), nullptr, 0) == 0) {
    plat::MciSendString("play midi notify", nullptr, 0);
    // 40 ms of music, polled as the main loop polls it.
    plat::Msg m;
    for (int ms = 0; ms < 40; ++ms) {
      plat::headless::AdvanceMilliseconds(1);
      while (plat::PeekMessage(m)) {}
    }
    char mode[32];
    plat::MciSendString("status midi mode", mode, sizeof mode);
    plat::MciSendString("close midi", nullptr, 0);
  }
  return 0;
}
