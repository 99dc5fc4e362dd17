// Picture handles that no load fills. They hold 0 and so draw from object 0,
// the engine's work surface, which is only as large as the screen: a source
// rectangle larger than that is refused, as the display refused it. Those
// refusals are expected, so they are counted here under the handle's name and
// stay out of RefusedBlitCount, which counts only the refusals nobody expects.
#pragma once

struct UnloadedPicture {
  const char* name;
  const int* handle;
};

constexpr int kUnloadedPictureCount = 5;
extern const UnloadedPicture kUnloadedPictures[kUnloadedPictureCount];
// Refused blits per row of kUnloadedPictures.
extern long long UnloadedPictureRefusals[kUnloadedPictureCount];

// engDraw::Put from the picture `handle` holds; a refused blit from one of
// the unloaded handles is counted under its name.
void PutPicture(const int& handle, int x, int y, int sx1, int sy1, int sx2, int sy2);
