// How many slots of a shot pool are in flight.
#pragma once
#include <cstddef>

template <class R, std::size_t N>
int CountActive(const R (&pool)[N]) {
  int n = 0;
  for (const R& r : pool) n += r.active != 0 ? 1 : 0;
  return n;
}
template <class R, std::size_t A, std::size_t B>
int CountActive(const R (&pool)[A][B]) {
  int n = 0;
  for (const auto& row : pool) n += CountActive(row);
  return n;
}
