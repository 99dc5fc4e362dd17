// Music files against arbitrary bytes, through the sequencer's own path: the
// file check, the synthesiser's player and a few milliseconds of playing, on
// the headless back end. Nothing may crash, hang or read outside the file.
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
  // In memory where the system offers it: a file per input costs more on disk than the rest.
  static const std::string path =
      std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/fuzz_midi_" + std::to_string(getpid()) + ".mid";
  return path;
}

// Milliseconds of music per input: synthesis costs, the reading is what is tested.
constexpr int kPlayMs = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool ready = false;
  if (!ready) {
    plat::Init(plat::BackendKind::Headless);
    plat::AudioOpen();
    // Recorded, so the synthesiser itself reads the files our check lets through.
    plat::headless::SetAudioCapture(true);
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
    // A few blocks of music, polled as the main loop polls it: the player
    // reads the file on its first block and sends what falls in the others.
    plat::Msg m;
    for (int ms = 0; ms < kPlayMs; ++ms) {
      plat::headless::AdvanceMilliseconds(1);
      while (plat::PeekMessage(m)) {}
    }
    char mode[32];
    plat::MciSendString("status midi mode", mode, sizeof mode);
    plat::MciSendString("close midi", nullptr, 0);
  }
  // Nothing of one input stays for the next.
  plat::headless::ClearAudioCaptured();
  plat::headless::ClearMciCommandLog();
  return 0;
}
