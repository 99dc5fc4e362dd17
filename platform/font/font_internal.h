// Internal to the font code: CP932 conversion and FreeType faces found through fontconfig.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>

namespace plat::font {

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
