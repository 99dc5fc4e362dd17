#include "engine/effects/smear.h"

#include <algorithm>
#include <cstdint>

#include "engine/effects/effect_frame.h"
#include "engine/screen.h"
#include "platform/surface_blit.h"

namespace {

// The smear along one axis. Kinds 0 and 2 repeat the line n past it; kinds 1
// and 3 show it before it and then out to the surface's edge. Everything is
// written in (along, across) terms; `vertical` swaps them.
struct SmearAxis {
  const EffectFrame* f;
  bool vertical;
  int Along() const { return vertical ? f->h : f->w; }
  int Across() const { return vertical ? f->w : f->h; }
  std::uint16_t Src(int along, int across) const {
    return vertical ? f->SrcRow(along)[across] : f->SrcRow(across)[along];
  }
  std::uint16_t& Dst(int along, int across) const {
    return vertical ? f->DstRow(along)[across] : f->DstRow(across)[along];
  }
};

void Smear(const EffectFrame& f, int kind, int n) {
  SmearAxis a{&f, kind >= 2};
  const bool forward = kind == 0 || kind == 2;
  const int along = a.Along(), across = a.Across();
  if (along == 0 || across == 0) return;
  // The repeated line must be a visible one, inside the picture.
  int inPicture = a.vertical ? f.src->height - f.sy : f.src->width - f.sx;
  n = std::min({n, along - 1, inPicture - 1});
  if (n < 0) return;
  if (!forward && !a.vertical) {
    // Out to the surface's edge before the picture, black included.
    for (int t = 0; t < across; ++t) plat::FillRow(&PixelAt(f.dst, 0, f.y + t), f.x, a.Src(n, t));
  }
  if (!forward && a.vertical) {
    for (long long b = 0; b < f.y; ++b) std::copy(f.SrcRow(n), f.SrcRow(n) + across, &PixelAt(f.dst, f.x, b));
  }
  // Forward kinds repeat line n past it, the others before it; the source's
  // black stays transparent. Whole rows at a time either way.
  if (a.vertical) {
    for (int i = 0; i < along; ++i) {
      bool repeated = forward ? i > n : i < n;
      plat::CopyRowKeyed(f.DstRow(i), f.SrcRow(repeated ? n : i), across, 0);
    }
    return;
  }
  for (int t = 0; t < across; ++t) {
    const std::uint16_t* src = f.SrcRow(t);
    std::uint16_t* dst = f.DstRow(t);
    const std::uint16_t p = src[n];
    const int copyFrom = forward ? 0 : n, copyEnd = forward ? n + 1 : along;
    const int fillFrom = forward ? n + 1 : 0, fillEnd = forward ? along : n;
    plat::CopyRowKeyed(dst + copyFrom, src + copyFrom, copyEnd - copyFrom, 0);
    if (p != 0) plat::FillRow(dst + fillFrom, fillEnd - fillFrom, p);
  }
}

}  // namespace

namespace engDraw {

int PutSmear(int x, int y, int kind, std::uint16_t n, int object, int sx1, int sy1, int sx2, int sy2) {
  // Kinds 0 and 2 run to the screen's edge whatever sx2 or sy2 says.
  if (kind == 0) sx2 = ClampInt(static_cast<long long>(ScreenWidth) - sx1);
  if (kind == 2) sy2 = ClampInt(static_cast<long long>(ScreenHeight) - sy1);
  // The forward kinds read only up to line n, so their length is not bound by the picture.
  return OnFrame(
      {x, y, object, sx1, sy1, sx2, sy2},
      [kind, n](const EffectFrame& f) {
        if (kind >= 0 && kind <= 3) Smear(f, kind, n);
      },
      kind != 0, kind != 2);
}

}  // namespace engDraw
