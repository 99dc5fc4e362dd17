// Pixel-format values of the back surface and the lookup tables of the
// software pixel effects.
#pragma once
#include <cstdint>

extern std::uint16_t RedShift, GreenShift, BlueShift;
extern std::uint32_t RedMax, GreenMax, BlueMax;
extern std::uint16_t RedShift5, GreenShift5, BlueShift5;
extern std::uint32_t RedMask, GreenMask, BlueMask;
extern std::uint32_t HalfMask;
extern std::uint32_t HalfMask2;
extern std::uint32_t PixelMask;

constexpr int kSineEntries = 450;
// sin(i degrees) * 360, truncated; the cosine of a is entry a + 90.
extern int SineTable[kSineEntries];

// 5-bit red, green, blue of every 16-bit pixel value.
extern std::uint8_t ComponentTable[65536][3];
// Index channel * 32768 + k * 1024 + a * 32 + b.
extern std::uint16_t CrossfadeTable[3 * 32 * 32 * 32];
extern std::uint16_t AdditiveTable[3 * 32 * 32 * 32];
// Index channel * 1024 + a * 32 + b.
extern std::uint16_t SubtractiveTable[3 * 32 * 32];
// Indexed by the sum of three 5-bit components.
extern std::uint16_t GreyTable[94];
constexpr int kNoiseEntries = 10000;
extern std::uint8_t NoiseTable[kNoiseEntries];

// Derives every pixel-format value from the three channel masks.
void SetPixelFormat(std::uint32_t redMask, std::uint32_t greenMask, std::uint32_t blueMask);
void BuildSineTable();
// Builds the component, crossfade, additive, subtractive, grey and noise tables
// in that order (the noise table draws 10,000 random numbers).
void BuildBlendTables();
