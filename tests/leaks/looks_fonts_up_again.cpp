// Looks fonts up through the game's font code, has a font folder change under
// fontconfig, then looks them up again past its rescan interval: the test
// runs it with a configuration of its own (FONTCONFIG_FILE), whose interval is
// short and which names the folder. Its end's leak check must find nothing.
// Usage: looks_fonts_up_again FONT FOLDER (FONT is copied into FOLDER).
// Exits 3 when no font was found, 4 when fontconfig did not see the folder
// change: then there was nothing to check.
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/gdi.h"

namespace {

// A face found for `name`, as the game's text asks for one.
bool Found(const char* name) {
  plat::LogFont lf{};
  lf.lfCharSet = plat::SHIFTJIS_CHARSET;
  std::strncpy(lf.lfFaceName, name, sizeof(lf.lfFaceName));
  plat::Font* font = plat::CreateFontIndirect(lf);
  plat::DeleteFont(font);
  return font != nullptr;
}

int Listed(const plat::FontFace&, void*) { return 1; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  plat::PrepareFonts();
  if (!Found(plat::kStandardGothicFace)) return 3;
  // By the clock, the one wait: fontconfig rescans only once its interval has
  // passed, and sees a folder changed only in a later second than its last
  // read (it compares whole seconds).
  std::this_thread::sleep_for(std::chrono::seconds(2));
  std::filesystem::path font = argv[1];
  std::filesystem::copy_file(font, std::filesystem::path(argv[2]) / font.filename());
  if (FcConfigUptoDate(nullptr)) return 4;
  // Both ways the game looks fonts up: a name not yet asked for, and the
  // list (the one that has fontconfig rescan, as of its version 2.14).
  Found(plat::kStandardMinchoFace);
  plat::EnumFonts(Listed, nullptr);
  return 0;
}
