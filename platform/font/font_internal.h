// Internal to the font code: CP932 conversion and FreeType faces found through fontconfig.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>

namespace plat::font {

// The two standard faces, as CP932 bytes: 標準明朝 and 標準ゴシック.
constexpr const char* kStandardMincho = "\x95\x57\x8F\x80\x96\xBE\x92\xA9";
constexpr const char* kStandardGothic = "\x95\x57\x8F\x80\x83\x53\x83\x56\x83\x62\x83\x4E";

// Code point of one CP932 character of `length` bytes; '?' when it has none.
char32_t DecodeCp932(const char* bytes, int length);
// Whole-string conversions; false (and an empty `out`) when a character does
// not convert or the result does not fit.
bool Utf8ToCp932(const char* in, char* out, std::size_t outSize);
bool Cp932ToUtf8(const char* in, char* out, std::size_t outSize);

// The FreeType face for a CP932 face name (fontconfig's best match); null
// when FreeType or every font is missing. Faces live to the end of the run.
FT_Face FaceFor(const char* cp932Name, int charSet);

}  // namespace plat::font
