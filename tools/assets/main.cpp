// make_assets <folder>: writes every picture, sound and music file the game loads.
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>

#include "tools/assets/art.h"
#include "tools/assets/bmp_writer.h"
#include "tools/assets/catalogue.h"
#include "tools/assets/music.h"
#include "tools/assets/output.h"
#include "tools/assets/sounds.h"
#include "tools/assets/wav_writer.h"

// Songs are written by index into kMusicFiles, so the file list and the song count must agree.
static_assert(std::size(assets::kMusicFiles) == assets::kSongCount, "one file per song");

namespace {

constexpr const char* kUsage =
    "usage: make_assets FOLDER\n"
    "Writes every picture, sound and music file the game loads below FOLDER\n"
    "(IMAGE/, SOUND/, MIDI/ and the files beside them), creating folders as needed.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // A folder name never starts with '-' here: that is an option we do not know.
  if (argc != 2 || argv[1][0] == 0 || argv[1][0] == '-') {
    if (argc == 2)
      std::fprintf(stderr, "make_assets: %s: %s\n", argv[1][0] ? "unknown option" : "empty folder name", argv[1]);
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Any encode or write that throws stops the run, printing the message and exiting with 1.
  try {
    const assets::Output out(argv[1]);
    // Each picture gets a fresh canvas of its row's size. It is painted by the painter for the
    // row's look with the row's variant, then stored as a bitmap under the row's path.
    for (const assets::AssetRow& entry : assets::PictureFiles()) {
      assets::Canvas canvas(entry.width, entry.height);
      assets::PainterFor(entry.look)(canvas, entry.variant);
      out.write(entry.path, assets::EncodeBmp(canvas));
    }
    out.write(assets::kShotSound.path, assets::EncodeWav(assets::ShotSound()));
    out.write(assets::kBlastSound.path, assets::EncodeWav(assets::BlastSound()));
    for (int k = 0; k < assets::kSongCount; ++k) out.write(assets::kMusicFiles[k], assets::ComposeSong(k));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_assets: %s\n", e.what());
    return 1;
  }
  return 0;
}
