#pragma once

// A rectangle with exclusive right and bottom edges.
struct RectI {
  int left, top, right, bottom;
};
