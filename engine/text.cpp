/*
 * Keeps one font selected into a device context taken from BackSurface, together with the current
 * text colours, so that SetTextColors and TextOutAt act on whatever was selected last. Each select
 * first releases the previous font, then fills the face, height, escapement, weight, style and
 * character set of TextLogFont, creates a font from it and selects that font, keeping the one it
 * replaced. ReleaseFont puts the replaced font back before deleting its own. When TextLogFont is
 * null, no select takes place.
 */
#include "engine/text.h"

#include <cstdio>
#include <cstring>

#include "engine/font_list.h"
#include "engine/screen.h"
#include "engine/state.h"

GAME_STATE plat::Font* TextFont = nullptr;
GAME_STATE plat::Font* TextPreviousFont = nullptr;
GAME_STATE plat::Dc TextDc = {};
GAME_STATE int TextFontHeight = 0;
GAME_STATE plat::ColorRef TextColor = 0;
GAME_STATE plat::ColorRef TextBackColor = 0;

namespace {

const char* const kStandardFaces[2] = {plat::kStandardMinchoFace, plat::kStandardGothicFace};

void SetFaceName(const char* face) {
  char* field = TextLogFont->lfFaceName;
  // A null face gives an empty name, and snprintf cuts a longer name to fit the field with its
  // terminator.
  std::snprintf(field, sizeof(TextLogFont->lfFaceName), "%s", face ? face : "");
  // The length passed is the field's size less one, which leaves room for the terminator.
  plat::CutCp932(field, sizeof(TextLogFont->lfFaceName) - 1);
}

void FillLogFont(int height, int angle, int weight, int italic, int underline) {
  TextFontHeight = height;
  TextLogFont->lfHeight = height;
  TextLogFont->lfWidth = 0;
  // The angle becomes tenths of a degree, wrapped at 3600, and is multiplied in long long so that
  // a large angle cannot overflow. For example, 370 gives 3700 % 3600 = 100, and -90 gives -900,
  // because the remainder keeps the sign.
  TextLogFont->lfEscapement = static_cast<int>(static_cast<long long>(angle) * 10 % 3600);
  // Weight 0 maps to 400 and 1 maps to 700; any other value gives 0.
  TextLogFont->lfWeight = weight == 0 ? 400 : weight == 1 ? 700 : 0;
  TextLogFont->lfItalic = static_cast<std::uint8_t>(italic);
  TextLogFont->lfUnderline = static_cast<std::uint8_t>(underline);
  // Shift-JIS is the default; SelectFontFace may replace it with the font list's character set.
  TextLogFont->lfCharSet = plat::SHIFTJIS_CHARSET;
}

void CreateAndSelect() {
  TextFont = plat::CreateFontIndirect(*TextLogFont);
  TextDc = plat::GetDC(BackSurface);
  TextPreviousFont = plat::SelectFont(TextDc, TextFont);
}

// A select without a release would leave the last font behind.
bool ReadyToSelect() {
  ReleaseFont();
  return TextLogFont != nullptr;
}

}  // namespace

void SelectFontKind(int kind, int height, int angle, int weight, int italic, int underline) {
  if (!ReadyToSelect()) return;
  // For any other kind, the face left from the previous select is kept.
  if (kind == kFontMincho || kind == kFontGothic) SetFaceName(kStandardFaces[kind]);
  FillLogFont(height, angle, weight, italic, underline);
  CreateAndSelect();
}

void SelectFontFace(const char* face, int height, int angle, int weight, int italic, int underline) {
  if (!ReadyToSelect()) return;
  SetFaceName(face);
  FillLogFont(height, angle, weight, italic, underline);
  // The first entry with the same face and a fontClass other than -1 supplies the character set;
  // if none matches, it stays Shift-JIS.
  for (const FontListEntry& entry : FontList)
    if (std::strcmp(entry.face, TextLogFont->lfFaceName) == 0 && entry.fontClass != -1) {
      TextLogFont->lfCharSet = entry.charSet;
      break;
    }
  CreateAndSelect();
}

void ReleaseFont() {
  if (!TextFont && !TextDc.surface) return;
  // The replaced font goes back into the context before the delete, so the context never holds a
  // deleted font.
  plat::SelectFont(TextDc, TextPreviousFont);
  plat::DeleteFont(TextFont);
  TextFont = nullptr;
  TextPreviousFont = nullptr;
  TextDc = plat::GetDC(nullptr);
}

void SetTextColors(plat::ColorRef text, plat::ColorRef background, int transparent) {
  plat::SetTextColor(TextDc, text);
  plat::SetBkColor(TextDc, background);
  TextColor = text;
  TextBackColor = background;
  // A non-zero transparent value leaves the cell background unpainted.
  plat::SetBkMode(TextDc, transparent ? plat::TRANSPARENT : plat::OPAQUE);
}

void TextOutAt(int x, int y, const char* text) {
  // The length is strlen's byte count, not a character count.
  if (text) plat::TextOutA(TextDc, x, y, text, static_cast<int>(std::strlen(text)));
}
