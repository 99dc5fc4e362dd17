/*
 * Derives the back surface's channel shifts, maxima and masks from its three channel masks, and
 * fills the lookup tables that the software effects read. SetPixelFormat must run before
 * BuildBlendTables, because the component and fade tables are built from the shifts and maxima it
 * sets. BuildSineTable uses none of them. BuildBlendTables ends by drawing from Rand, so calling
 * it advances the shared random sequence.
 */
#include "engine/pixel_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/convert.h"
#include "engine/random.h"
#include "engine/state.h"

GAME_STATE std::uint16_t RedShift = 0;
GAME_STATE std::uint16_t GreenShift = 0;
GAME_STATE std::uint16_t BlueShift = 0;
GAME_STATE std::uint32_t RedMax = 0;
GAME_STATE std::uint32_t GreenMax = 0;
GAME_STATE std::uint32_t BlueMax = 0;
GAME_STATE std::uint16_t RedShift5 = 0;
GAME_STATE std::uint16_t GreenShift5 = 0;
GAME_STATE std::uint16_t BlueShift5 = 0;
GAME_STATE std::uint32_t RedMask = 0;
GAME_STATE std::uint32_t GreenMask = 0;
GAME_STATE std::uint32_t BlueMask = 0;
GAME_STATE std::uint32_t HalfMask = 0;
GAME_STATE std::uint32_t HalfMask2 = 0;
GAME_STATE std::uint32_t PixelMask = 0;

GAME_STATE int SineTable[kSineEntries] = {};
GAME_STATE std::uint8_t ComponentTable[65536][3] = {};
GAME_STATE std::uint16_t CrossfadeTable[3 * 32 * 32 * 32] = {};
GAME_STATE std::uint16_t AdditiveTable[3 * 32 * 32 * 32] = {};
GAME_STATE std::uint16_t SubtractiveTable[3 * 32 * 32] = {};
GAME_STATE std::uint16_t GreyTable[94] = {};
GAME_STATE std::uint8_t NoiseTable[kNoiseEntries] = {};

namespace {

// Counts the trailing zero bits of the mask; a zero mask gives 0 instead of looping forever. For
// example, 0xF800 gives 11.
std::uint16_t LowestBit(std::uint32_t mask) {
  std::uint16_t shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// Points at one channel's four globals, so that SetPixelFormat and Shift5 can handle red, green
// and blue as indexes 0, 1 and 2.
struct Channel {
  std::uint16_t* shift;
  std::uint32_t* max;
  std::uint16_t* shift5;
  std::uint32_t* mask;
};

const Channel kChannels[3] = {
    {&RedShift, &RedMax, &RedShift5, &RedMask},
    {&GreenShift, &GreenMax, &GreenShift5, &GreenMask},
    {&BlueShift, &BlueMax, &BlueShift5, &BlueMask},
};

// Where a 5-bit value sits in a pixel: for a 6-bit channel this is one bit higher than the
// channel's shift, so the channel's low bit stays 0.
std::uint16_t Shift5(int ch) { return *kChannels[ch].shift5; }

// One channel's byte of ComponentTable: a 6-bit channel is halved to 5 bits.
std::uint8_t Five(std::uint32_t value, std::uint32_t max) {
  return static_cast<std::uint8_t>(max == 63 ? value / 2 : value);
}

void BuildComponentTable() {
  // The loop bounds come from SetPixelFormat; before that call every maximum is 0, so only entry 0
  // is written. The & 0xFFFF keeps the index inside the 65536 rows. For 5-6-5, r 31, g 63, b 31
  // lands at 0xFFFF.
  for (std::uint32_t r = 0; r <= RedMax; ++r) {
    for (std::uint32_t g = 0; g <= GreenMax; ++g) {
      for (std::uint32_t b = 0; b <= BlueMax; ++b) {
        // Blue is added unshifted, as the table was always indexed.
        std::uint32_t index = ((r << RedShift) + (g << GreenShift) + b) & 0xFFFFu;
        ComponentTable[index][0] = Five(r, RedMax);
        // Five halves green 63 to 31, so every stored component is 5-bit.
        ComponentTable[index][1] = Five(g, GreenMax);
        ComponentTable[index][2] = Five(b, BlueMax);
      }
    }
  }
}

// The two 32 x 32 x 32 tables per channel, one formula each.
template <class Formula>
void BuildFadeTable(std::uint16_t* table, Formula formula) {
  for (int ch = 0; ch < 3; ++ch) {
    for (int k = 0; k < 32; ++k) {
      for (int a = 0; a < 32; ++a) {
        for (int b = 0; b < 32; ++b) {
          // Each result is stored already shifted to its channel's 5-bit position; for example,
          // green 10 under 5-6-5 is stored as 10 << 6 = 640.
          table[ch * 32768 + k * 1024 + a * 32 + b] = static_cast<std::uint16_t>(formula(k, a, b) << Shift5(ch));
        }
      }
    }
  }
}

}  // namespace

void SetPixelFormat(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask) {
  const std::uint32_t masks[3] = {redMask, greenMask, blueMask};
  for (int ch = 0; ch < 3; ++ch) {
    // For 5-6-5, green mask 0x07E0 gives shift 5, max 63 and shift5 6, while red mask 0xF800 gives
    // shift 11, max 31 and shift5 11.
    const Channel& c = kChannels[ch];
    *c.mask = masks[ch];
    *c.shift = LowestBit(masks[ch]);
    *c.max = masks[ch] >> *c.shift;
    *c.shift5 = static_cast<std::uint16_t>(*c.shift + (*c.max == 63 ? 1 : 0));
  }
  // Each channel at half its maximum: for 5-6-5 this is (15 << 11) | (31 << 5) | 15 = 0x7BEF.
  // HalfMask2 repeats it in both 16-bit halves.
  HalfMask = (RedMax / 2) << RedShift | (GreenMax / 2) << GreenShift | (BlueMax / 2) << BlueShift;
  HalfMask2 = HalfMask << 16 | HalfMask;
  PixelMask = RedMax << RedShift | GreenMax << GreenShift | BlueMax << BlueShift;
}

void BuildSineTable() {
  const double pi = 3.14159265358979323846;
  for (int i = 0; i < kSineEntries; ++i) SineTable[i] = TruncToInt(std::sin(i * 2.0 * pi / 360.0) * 360.0);
}

void BuildBlendTables() {
  BuildComponentTable();
  // a loses k and b loses 31 - k, each floored at 0, so the sum never exceeds 31. For example, k
  // 10, a 20, b 25 gives 10 + 4 = 14.
  BuildFadeTable(CrossfadeTable, [](int k, int a, int b) { return std::max(a - k, 0) + std::max(b - (31 - k), 0); });
  // a first loses k, then b is added and the sum is capped at 31; k 0, a 20, b 20 gives 31.
  BuildFadeTable(AdditiveTable, [](int k, int a, int b) { return std::min(std::max(a - k, 0) + b, 31); });
  for (int ch = 0; ch < 3; ++ch) {
    for (int a = 0; a < 32; ++a) {
      for (int b = 0; b < 32; ++b) {
        SubtractiveTable[ch * 1024 + a * 32 + b] = static_cast<std::uint16_t>(std::max(a - b, 0) << Shift5(ch));
      }
    }
  }
  // Three 5-bit components sum to at most 93, which is why there are 94 entries; each entry is the
  // mean, so 93 gives 31.
  for (int s = 0; s < 94; ++s) GreyTable[s] = static_cast<std::uint16_t>(s / 3);
  // Draws 10,000 values from 0 to 2 from the game's own Rand, so the sequence seen afterwards
  // depends on when this runs.
  for (int i = 0; i < kNoiseEntries; ++i) NoiseTable[i] = static_cast<std::uint8_t>(Rand() % 3);
}
