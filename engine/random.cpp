/*
 * SeedRand sets the shared state; each Rand advances it once and returns bits 16 to 30.
 */
#include "engine/random.h"

#include <cstdint>

#include "engine/state.h"

GAME_STATE std::uint32_t RandState = 1;

void SeedRand(unsigned seed) { RandState = seed; }

int Rand() {
  RandState = RandState * 1103515245u + 12345u;
  return static_cast<int>((RandState / 65536u) % 32768u);
}
