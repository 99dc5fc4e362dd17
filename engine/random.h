// The one random generator of the game and the engine: the classic 15-bit
// linear congruential generator. The C library's rand is never called, so the
// sequence is the same on every machine; the order of draws is behaviour.
#pragma once

constexpr int RAND_LIMIT = 32767;

void SeedRand(unsigned seed);
// 0 to 32767.
int Rand();
