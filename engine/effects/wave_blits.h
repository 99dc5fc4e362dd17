// Animated pictures built from one-line blits: cosine-wave lines, a tiled
// scroll over the display, a waving band that scrolls inside itself, a strip
// of waving tiles and a coarse vertical mosaic. Each animated operation keeps
// one state, shared by all its callers and advanced by FrameSeconds per call.
#pragma once

extern float PutWavePhase;
extern int PutWaveSign;
extern float TiledScrollX, TiledScrollY;
extern float WaveScrollPhase, WaveScrollOffset;
extern float WaveTilePhase, WaveTileOffset;

namespace engDraw {
void PutWave(int x, int y, int amplitude, int div, float phaseSpeed, int object, int sx1, int sy1, int sx2, int sy2,
             int alternate);
void PutTiledScroll(float speedX, float speedY, int object, int sx1, int sy1, int sx2, int sy2);
void PutWaveScroll(int x, int y, int amplitude, int div, float phaseSpeed, float scrollSpeed, int object, int sx1,
                   int sy1, int sx2, int sy2);
void PutWaveTile(int y1, int y2, int amplitude, int div, float phaseSpeed, float scrollSpeed, int object, int sx1,
                 int sy1, int sx2, int sy2);
// Every n-th line repeated n times (n >= 1).
void PutRepeatLines(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2);
}  // namespace engDraw
