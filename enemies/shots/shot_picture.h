// The picture of a shot group: one still cell, or a strip of cells side by
// side that the group's draw steps through, one cell per drawn frame.
#pragma once

struct ShotPicture {
  const int* handle;  // filled by the asset loader
  int left, top;      // source corner of cell 0
  int width, height;
  int cells;  // 1: still
};

// Which slots a group draws: the flying ones, or every slot (the free ones
// at the parked position, where the blit shows nothing, but their strips
// still step on).
enum class DrawnSlots { kFlying, kAll };

constexpr ShotPicture Still(const int& handle, int width, int height, int left = 0) {
  return {&handle, left, 0, width, height, 1};
}
constexpr ShotPicture Strip(const int& handle, int size, int cells) { return {&handle, 0, 0, size, size, cells}; }

// Blits cell `cell` of the picture with its corner at (x, y).
void PutShotCell(const ShotPicture& picture, int cell, int x, int y);

// Blits the shot at its position truncated toward zero. A strip shows cell
// `frame` and then advances it; a frame at or above the cell count (the
// stage reset draws frames up to 9 for shorter strips) returns to 0 after
// being shown once.
void DrawShotCell(const ShotPicture& picture, float x, float y, int& frame);

// Draws the slots of a group in slot order.
template <class Record>
void DrawShots(Record* shots, int count, const ShotPicture& picture, DrawnSlots drawn) {
  for (int k = 0; k < count; ++k) {
    Record& shot = shots[k];
    if (shot.active != 0 || drawn == DrawnSlots::kAll) DrawShotCell(picture, shot.x, shot.y, shot.frame);
  }
}
