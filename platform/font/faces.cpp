// Installed faces through fontconfig, opened with FreeType and kept for the run.
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/font/font_internal.h"
#include "platform/gdi.h"
#include "platform/leak_check.h"

namespace plat {

namespace {

// fontconfig reads its configuration and font caches at its first call, a few
// milliseconds of start-up: PrepareFonts has that done on a thread, and every
// call of ours waits for it first. Its parse of the configuration loses a few
// blocks, so it reads with the leak check paused; what is then reported of
// fontconfig's is ours (a match never destroyed). What it keeps goes with the
// process, never through FcFini: that aborts while anything in the process
// still holds one of its patterns, and we are not alone there (on Wayland,
// SDL's window decorations keep a font map of their own to the end).
void ReadConfiguration() {
  detail::UncheckedStart unchecked;
  FcInit();
  // No re-read once a font folder changes: it would lose blocks unpaused.
  FcConfigSetRescanInterval(nullptr, 0);
}

struct FirstRead {
  std::thread reader;
  bool started = false;
  bool read = false;
  void Wait() {
    if (reader.joinable()) {
      reader.join();
    } else if (!read) {
      ReadConfiguration();
    }
    read = true;
  }
  ~FirstRead() {
    if (reader.joinable()) reader.join();
  }
};
FirstRead firstRead;

FT_Library library = nullptr;
bool libraryTried = false;

struct OpenFace {
  std::string file;
  int index;
  FT_Face face;
};
struct Resolved {
  std::string name;
  int charSet;
  FT_Face face;
};
// A handful of faces serve the whole game; the caps keep a caller that
// invents names from growing these without end.
constexpr std::size_t kMaxFaces = 32;
constexpr std::size_t kMaxResolved = 64;
std::vector<OpenFace> openFaces;
std::vector<Resolved> resolved;

FT_Library Library() {
  if (!libraryTried) {
    libraryTried = true;
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  return library;
}

FT_Face OpenFile(const std::string& file, int index) {
  for (const OpenFace& f : openFaces)
    if (f.file == file && f.index == index) return f.face;
  FT_Library lib = Library();
  FT_Face face = nullptr;
  if (!lib || openFaces.size() >= kMaxFaces || FT_New_Face(lib, file.c_str(), index, &face) != 0) return nullptr;
  openFaces.push_back(OpenFace{file, index, face});
  return face;
}

// fontconfig's best match for a family (UTF-8), Japanese-capable when asked.
FT_Face Match(const char* family, bool japanese) {
  firstRead.Wait();
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) return nullptr;
  if (family[0]) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  if (japanese) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FT_Face face = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    face = OpenFile(reinterpret_cast<const char*>(file), index);
  }
  if (match) FcPatternDestroy(match);
  return face;
}

}  // namespace

namespace font {

FT_Face FaceFor(const char* cp932Name, int charSet) {
  for (const Resolved& r : resolved)
    if (r.charSet == charSet && r.name == cp932Name) return r.face;
  char family[128];
  bool japanese = charSet == SHIFTJIS_CHARSET;
  if (std::strcmp(cp932Name, kStandardMinchoFace) == 0) {
    std::strcpy(family, "IPAMincho");
    japanese = true;
  } else if (std::strcmp(cp932Name, kStandardGothicFace) == 0 || cp932Name[0] == 0) {
    std::strcpy(family, "IPAGothic");
    japanese = true;
  } else if (!Cp932ToUtf8(cp932Name, family, sizeof(family))) {
    family[0] = 0;
  }
  FT_Face face = Match(family, japanese);
  if (face && resolved.size() < kMaxResolved) resolved.push_back(Resolved{cp932Name, charSet, face});
  return face;
}

}  // namespace font

void PrepareFonts() {
  if (firstRead.started || firstRead.read) return;
  firstRead.started = true;
  try {
    firstRead.reader = std::thread(ReadConfiguration);
  } catch (const std::system_error&) {
    // No thread to be had: the first font call reads it.
  }
}

void EnumFonts(FontEnumProc proc, void* user) {
  if (!proc) return;
  firstRead.Wait();
  std::vector<FontFace> faces;
  auto add = [&faces](const char* cp932Name, std::uint8_t charSet) {
    FontFace face{};
    // Longer names are cut to the field, never split inside a character.
    char cut[128];
    std::snprintf(cut, sizeof(cut), "%s", cp932Name);
    CutCp932(cut, sizeof(face.name) - 1);
    std::memcpy(face.name, cut, std::strlen(cut) + 1);
    face.charSet = charSet;
    for (FontFace& f : faces)
      if (std::strcmp(f.name, face.name) == 0) {
        f.charSet = std::max(f.charSet, charSet);
        return;
      }
    faces.push_back(face);
  };
  add(kStandardMinchoFace, SHIFTJIS_CHARSET);
  add(kStandardGothicFace, SHIFTJIS_CHARSET);
  std::size_t standard = faces.size();

  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, nullptr);
  FcFontSet* set = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
  for (int i = 0; set && i < set->nfont; ++i) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
    char name[128];
    // A name CP932 cannot spell could never be asked for by the game.
    if (!font::Utf8ToCp932(reinterpret_cast<const char*>(family), name, sizeof(name))) continue;
    FcLangSet* langs = nullptr;
    bool japanese = FcPatternGetLangSet(set->fonts[i], FC_LANG, 0, &langs) == FcResultMatch &&
                    FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
    add(name, japanese ? SHIFTJIS_CHARSET : ANSI_CHARSET);
  }
  if (set) FcFontSetDestroy(set);
  if (objects) FcObjectSetDestroy(objects);
  if (pattern) FcPatternDestroy(pattern);

  // fontconfig's order is not stable between machines; names are.
  std::sort(faces.begin() + static_cast<std::ptrdiff_t>(standard), faces.end(),
            [](const FontFace& a, const FontFace& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const FontFace& face : faces)
    if (!proc(face, user)) return;
}

}  // namespace plat
