// The cells that the shot groups of the enemy kinds and the bosses draw, one
// constant per picture and cell geometry.
#pragma once

#include "enemies/shots/shot_picture.h"
#include "game/asset_handles.h"

// A still 16 by 16 cell taken from the image's top-left corner.
inline constexpr ShotPicture kVal11Shot = Still(ImgVal11, 16, 16);
inline constexpr ShotPicture kVal12Shot = Still(ImgVal12, 16, 16);
inline constexpr ShotPicture kVal13Shot = Still(ImgVal13, 16, 16);
// Sixteen 16 px cells, cell k starting at x 16k.
inline constexpr ShotPicture kVal1Strip = Strip(ImgVal1, 16, 16);
inline constexpr ShotPicture kVal2Strip = Strip(ImgVal2, 16, 16);
// A still cell 15 wide and 30 high.
inline constexpr ShotPicture kVal15lNeedle = Still(ImgVal15l, 15, 30);
// The two 30 px cells of one image lie side by side. This one starts at x 0, and the next starts
// at x 30.
inline constexpr ShotPicture kVal151lDownRight = Still(ImgVal151l, 30, 30, 0);
inline constexpr ShotPicture kVal151lDownLeft = Still(ImgVal151l, 30, 30, 30);
// Only 7 cells, so a reset frame of 7 to 9 shows a cell past the strip once before returning to 0.
inline constexpr ShotPicture kVal201Strip = Strip(ImgVal201, 20, 7);
inline constexpr ShotPicture kVall20Shot = Still(ImgVall20, 20, 20);
// Twenty-four 20 px cells, frame k at source x 20k.
inline constexpr ShotPicture kVal20241Strip = Strip(ImgVal20241, 20, 24);
inline constexpr ShotPicture kVall301Shot = Still(ImgVall301, 30, 30);
inline constexpr ShotPicture kVall302Shot = Still(ImgVall302, 30, 30);
inline constexpr ShotPicture kVall3015Shot = Still(ImgVall3015, 30, 30);
inline constexpr ShotPicture kVall3016Shot = Still(ImgVall3016, 30, 30);
inline constexpr ShotPicture kVal3017aShot = Still(ImgVal3017a, 30, 30);
inline constexpr ShotPicture kVall3017Shot = Still(ImgVall3017, 30, 30);
inline constexpr ShotPicture kVal3018aShot = Still(ImgVal3018a, 30, 30);
inline constexpr ShotPicture kVall3018Shot = Still(ImgVall3018, 30, 30);
