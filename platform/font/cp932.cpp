// CP932 (Shift-JIS) text: character lengths, cutting, and iconv conversions.
#include <iconv.h>

#include <cstring>

#include "platform/font/font_internal.h"
#include "platform/gdi.h"

namespace plat {

namespace {

// One converter per direction, opened on first use and kept for the run.
iconv_t Converter(const char* to, const char* from, iconv_t& slot, bool& tried) {
  // The open is tried only once: a failed open leaves iconv_t(-1) in the slot, and Convert then
  // refuses every later call rather than reopening.
  if (!tried) {
    tried = true;
    slot = iconv_open(to, from);
  }
  return slot;
}

bool Convert(iconv_t cd, const char* in, std::size_t inLen, char* out, std::size_t outSize, std::size_t& written) {
  written = 0;
  if (cd == reinterpret_cast<iconv_t>(-1) || outSize == 0) return false;
  // Resets the converter's shift state, which is kept across calls.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in);
  char* dst = out;
  std::size_t left = inLen, room = outSize;
  // A failed call (a bad byte or too little room) leaves written at 0.
  if (iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1)) return false;
  written = outSize - room;
  // Succeeds only when every input byte was consumed.
  return left == 0;
}

iconv_t toUtf32 = nullptr, toCp932 = nullptr, toUtf8 = nullptr;
bool triedUtf32 = false, triedCp932 = false, triedUtf8 = false;

bool ConvertString(iconv_t cd, const char* in, char* out, std::size_t outSize) {
  if (!out || outSize == 0) return false;
  std::size_t written = 0;
  // One byte of out is held back for the terminator; a null input writes an empty string and
  // fails.
  bool ok = in && Convert(cd, in, std::strlen(in), out, outSize - 1, written);
  out[ok ? written : 0] = 0;
  return ok;
}

}  // namespace

bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

int Cp932CharLength(const char* text, int remaining) {
  // A lead byte counts as two only when a non-NUL trail byte follows within remaining.
  if (remaining >= 2 && IsCp932LeadByte(static_cast<unsigned char>(text[0])) && text[1] != 0) return 2;
  return 1;
}

// Cuts text to at most maxBytes bytes without splitting a two-byte character: with maxBytes 3 and
// a lead-trail pair at offsets 2 and 3, the string ends at offset 2.
void CutCp932(char* text, int maxBytes) {
  if (!text || maxBytes < 0) return;
  int len = static_cast<int>(std::strlen(text));
  int end = 0;
  while (end < len && end < maxBytes) {
    int n = Cp932CharLength(text + end, len - end);
    // A lead byte whose trail was cut off is no character.
    if (end + n > maxBytes || (n == 1 && IsCp932LeadByte(static_cast<unsigned char>(text[end])))) break;
    end += n;
  }
  text[end] = 0;
}

namespace font {

char32_t DecodeCp932(const char* bytes, int length) {
  unsigned char out[4];
  std::size_t written = 0;
  iconv_t cd = Converter("UTF-32LE", "CP932", toUtf32, triedUtf32);
  if (!Convert(cd, bytes, static_cast<std::size_t>(length), reinterpret_cast<char*>(out), sizeof(out), written) ||
      written != 4)
    return U'?';
  // Assembles the code point from the four little-endian bytes; any result other than exactly one
  // character yields '?'.
  return static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<std::uint32_t>(out[3]) << 24));
}

bool Utf8ToCp932(const char* in, char* out, std::size_t outSize) {
  return ConvertString(Converter("CP932", "UTF-8", toCp932, triedCp932), in, out, outSize);
}

bool Cp932ToUtf8(const char* in, char* out, std::size_t outSize) {
  return ConvertString(Converter("UTF-8", "CP932", toUtf8, triedUtf8), in, out, outSize);
}

}  // namespace font
}  // namespace plat
