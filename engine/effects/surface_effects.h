// Effects that rework a rectangle of the back surface in place: blurs, pixel
// zooms through the work buffer, a circular mosaic and additive noise. Each
// returns 1 when done, 0 when a surface cannot be locked. Rectangles are cut
// to the back surface.
#pragma once

extern int RisingBlurRun, RisingBlurPos;
extern int RisingBlurFadeRun, RisingBlurFadePos;
extern int NoisePos;
extern int ChannelNoisePos;

namespace engDraw {
// Pixels take a blurred or plain copy of the pixel below them.
int RisingBlur(int x, int y, int w, int h);
int RisingBlurFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h);
int BlurRect(int x, int y, int w, int h);
int BlurRectFade(int fadeRed, int fadeGreen, int fadeBlue, int x, int y, int w, int h);
// The rectangle redrawn 2 or 4 times larger from (x, y).
int ZoomRect2x(int x, int y, int w, int h, int dotted);
int ZoomRect4x(int x, int y, int w, int h, int dotted);
int CircleMosaic(int cx, int cy, int radius, int cell);
// Adds NoiseTable values << shift (0 to 5) to every channel, or chosen ones.
int NoiseRect(int shift, int x, int y, int w, int h);
int ChannelNoiseRect(int noiseRed, int noiseGreen, int noiseBlue, int shift, int x, int y, int w, int h);
}  // namespace engDraw
