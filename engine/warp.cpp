/*
 * Scatters the pixels of an effect frame into the destination, displacing each one vertically by a
 * ripple. The ripple is the cosine of its distance from the frame centre, weighted by exp(ny² -
 * nx²). Only every step-th row and column is taken, and each taken pixel is written on its own, so
 * gaps are left unfilled. PutWarp opens the frame and returns the frame's status when it is not
 * ready, or 1 after warping.
 */
#include <cmath>

#include "engine/blend_effects.h"
#include "engine/convert.h"
#include "engine/effect_frame.h"
#include "engine/screen.h"

namespace {

void Warp(const EffectFrame& f, int amplitude, int frequency, int step, float scale, float shear) {
  // A step below 1 would never advance the loops.
  if (step < 1 || f.fullW < 1 || f.fullH < 1) return;
  const float fullW = static_cast<float>(f.fullW), fullH = static_cast<float>(f.fullH);
  for (int r = 0; r < f.h; r += step) {
    const std::uint16_t* src = f.SrcRow(r);
    for (int k = 0; k < f.w; k += step) {
      // Column 0 maps to -1 and column fullW to +1; with fullW 200, k = 50 gives -0.5.
      float nx = 2.0f / fullW * static_cast<float>(k) - 1.0f;
      float ny = 2.0f / fullH * static_cast<float>(r) - 1.0f;
      float e = static_cast<float>(std::exp(static_cast<double>(ny * ny - nx * nx)));
      float rho = static_cast<float>(std::sqrt(static_cast<double>(nx * nx + ny * ny)));
      float wave = static_cast<float>(std::cos(static_cast<double>(rho * static_cast<float>(frequency))));
      // At the centre, e is 1, rho is 0 and the wave is 1, so v = r + amplitude.
      float v = (wave * e + 1.0f) * static_cast<float>(amplitude) / 2.0f + static_cast<float>(r);
      long long px =
          static_cast<long long>(f.x) + TruncToInt((static_cast<float>(k) + static_cast<float>(r) * shear) * scale);
      long long py = static_cast<long long>(f.y) + TruncToInt(v * scale);
      // The view rectangle excludes its right and bottom edges.
      if (px < ViewRect.left || px >= ViewRect.right || py < ViewRect.top || py >= ViewRect.bottom) continue;
      if (!InsideSurface(f.dst, px, py)) continue;
      PixelAt(f.dst, px, py) = src[k];
    }
  }
}

}  // namespace

namespace engDraw {

int PutWarp(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object, int sx1,
            int sy1, int sx2, int sy2) {
  EffectFrame f;
  const FrameOpen open = OpenEffectFrame(x, y, object, sx1, sy1, sx2, sy2, f);
  if (open != FrameOpen::Ready) return FrameStatus(open);
  Warp(f, amplitude, frequency, step, scale, shear);
  return 1;
}

}  // namespace engDraw
