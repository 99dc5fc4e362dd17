// Brackets around code that is compiled for one instruction set whatever
// the program is built for (GCC and Clang alike), so that a file can include
// its lane walks once per set and choose among them when it runs (see
// cpu_lanes.h). Only on x86-64.
#pragma once

#if defined(__x86_64__)
#if defined(__clang__)
#define LANES_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define LANES_WIDE_BEGIN \
  _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx512bw,avx512vbmi\"))), apply_to = function)")
#define LANES_END _Pragma("clang attribute pop")
#else
#define LANES_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define LANES_WIDE_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx512bw,avx512vbmi\")")
#define LANES_END _Pragma("GCC pop_options")
#endif
#endif
