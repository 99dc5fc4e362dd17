// A channel result of two 5- or 6-bit inputs written as the sum of one table
// per input, so that 16-bit lanes find it with two table look-ups and an add.
#pragma once
#include <cstdint>

// Finds p and q (taken modulo 2^16) with, for every s and d below n (at most
// 64), result[s * n + d] << bits <= p[s] + q[d] < (result[s * n + d] + 1) << bits.
// The sums of sourceSlope * s and destSlope * d only set where the search
// starts. False when no such tables exist: p and q are then undefined.
bool SplitSums(const std::uint8_t* result, int n, int bits, float sourceSlope, float destSlope, std::uint16_t* p,
               std::uint16_t* q);
