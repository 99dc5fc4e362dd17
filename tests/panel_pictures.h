// Digit and icon pictures for the score panel tests: a 3 x 5 dot font drawn at
// the cells the panel reads, so a screenshot reads like the real panel.
#pragma once
#include <cstdint>

#include "tests/game_assets_fixture.h"

namespace panel {

// clang-format off
constexpr const char* kFont[10][5] = {
    {"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"}, {"111", "001", "111", "100", "111"},
    {"111", "001", "111", "001", "111"}, {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
    {"111", "100", "111", "101", "111"}, {"111", "001", "001", "001", "001"}, {"111", "101", "111", "101", "111"},
    {"111", "101", "111", "001", "111"}};

inline bool Lit(int digit, int col, int row) {
  return col >= 0 && col < 3 && row >= 0 && row < 5 && kFont[digit][row][col] == '1';
}
// clang-format on

constexpr std::uint32_t kLarge = 0xF8F8F8, kSmall = 0xF8F800, kBombIcon = 0xF80000, kLivesIcon = 0x00F800;

// Large digit d in its 20 x 25 cell: the font at 4x, 4 px in and 2 px down.
inline bool LargeLit(int digit, int cx, int cy) { return cx >= 4 && cy >= 2 && Lit(digit, (cx - 4) / 4, (cy - 2) / 4); }
// Small digit d in its 7 x 10 cell: the font at 2x.
inline bool SmallLit(int digit, int cx, int cy) { return Lit(digit, cx / 2, cy / 2); }

inline std::uint32_t Suji09(int x, int y) { return LargeLit(x / 20, x % 20, y) ? kLarge : 0; }

inline std::uint32_t Mymy(int x, int y) {
  if (y < 70) return 0;
  int cy = y - 70;
  if (x >= 8 && x < 78) return SmallLit((x - 8) / 7, (x - 8) % 7, cy) ? kSmall : 0;
  if (x >= 81 && x < 136) return 0xF88000;
  if (x >= 139 && x < 160) return cy > 1 ? 0x80C0F8 : 0;
  if (x >= 170 && x < 194) return cy >= 1 && cy < 9 && x >= 172 && x < 192 ? kBombIcon : 0;
  if (x >= 200 && x < 224) return cy >= 1 && cy < 9 && x >= 202 + cy && x < 222 - cy ? kLivesIcon : 0;
  return 0;
}

inline std::uint32_t Continu1(int x, int y) {
  bool border = x < 4 || y < 4 || x >= 196 || y >= 96;
  return border ? 0xF8F8F8 : (Lit(1 + (x / 20) % 9, (x % 20) / 5, (y - 20) / 12) ? 0x00F8F8 : 0x202040);
}

inline std::map<std::string, PictureFile> Pictures() {
  return {{"IMAGE/SUJI09.BMP", {200, 25, Suji09}},
          {"IMAGE/MYMY.BMP", {224, 80, Mymy}},
          {"IMAGE/CONTINU1.BMP", {200, 100, Continu1}}};
}

}  // namespace panel
