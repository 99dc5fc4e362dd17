// Another's library in the programs' process that holds a match of
// fontconfig's until the process ends, as SDL's window decorations keep a font
// map on Wayland. Preloaded into a program, it takes the match before the
// program's main; it then touches the file HOLDS_A_MATCH_TOLD names, so that
// a test knows it is there.
#include <fontconfig/fontconfig.h>
#include <stdio.h>
#include <stdlib.h>

#include "platform/leak_check.h"

namespace {

FcPattern* held = nullptr;  // never destroyed

// All of it with the leak check paused, as what another library keeps is not
// ours to check: fontconfig's own start-up loses a few blocks, and a pattern
// held to the end reads as lost however it is held (it points to its
// elements by their offset from it, which the check cannot follow).
__attribute__((constructor)) void HoldAMatch() {
  plat::detail::UncheckedStart unchecked;
  FcPattern* pattern = FcPatternCreate();
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  held = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  const char* told = getenv("HOLDS_A_MATCH_TOLD");
  if (held && told) {
    if (FILE* file = fopen(told, "w")) fclose(file);
  }
}

}  // namespace
