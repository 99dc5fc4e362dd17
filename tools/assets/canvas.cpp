/*
 * Implements the drawing canvas. Every shape tests pixel centres against an inside test and writes
 * a Paint's colour through set, which clips to the current focus and snaps the colour to RGB565
 * precision. focus offsets and clips coordinates, so a painter can draw each strip cell as if it
 * were the whole picture. Black doubles as transparent: get returns black outside the focus, and
 * glow, bevel and outline read the existing pixels to decide what to write.
 */
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {
int ClampByte(int v) { return std::clamp(v, 0, 255); }
// Clamps to 0..255, then keeps the top five, six and five bits. 255 becomes 248 in red and blue
// and 252 in green.
Rgb snap(Rgb c) { return {ClampByte(c.r) & 0xF8, ClampByte(c.g) & 0xFC, ClampByte(c.b) & 0xF8}; }
}  // namespace

Rgb mix(Rgb a, Rgb b, float t) {
  // Ratios outside 0..1 are clamped, so callers may pass unbounded fractions and get an end
  // colour.
  t = std::clamp(t, 0.0f, 1.0f);
  return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
          int(std::lround(a.b + (b.b - a.b) * t))};
}
Rgb scaled(Rgb c, float k) {
  return {ClampByte(int(std::lround(c.r * k))), ClampByte(int(std::lround(c.g * k))),
          ClampByte(int(std::lround(c.b * k)))};
}
Rgb added(Rgb a, Rgb b) { return {ClampByte(a.r + b.r), ClampByte(a.g + b.g), ClampByte(a.b + b.b)}; }
bool IsClear(Rgb c) { return c.r == 0 && c.g == 0 && c.b == 0; }

Paint vertical(Rgb top, Rgb bottom, float y0, float y1) {
  // The span is at least one pixel, so y1 equal to y0 does not divide by zero.
  return [=](float, float y) { return mix(top, bottom, (y - y0) / std::max(1.0f, y1 - y0)); };
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), clipW_(width), clipH_(height), px_(size_t(width) * size_t(height)) {}

void Canvas::focus(int x, int y, int w, int h) {
  ox_ = x;
  oy_ = y;
  // The clip shrinks to what is left of the canvas past x and y, so a cell at the right edge
  // cannot write beyond it.
  clipW_ = std::min(w, width_ - x);
  clipH_ = std::min(h, height_ - y);
}

void Canvas::EachCell(int cellW, int cellH, const std::function<void(int, int)>& draw) {
  // Columns left over after the whole cells are never visited, and focus returns to the whole
  // canvas afterwards.
  const int count = width_ / cellW;
  for (int k = 0; k < count; ++k) {
    focus(k * cellW, 0, cellW, cellH);
    draw(k, count);
  }
  FocusAll();
}

Rgb Canvas::get(int x, int y) const {
  if (!InClip(x, y)) return {};
  return px_[size_t(oy_ + y) * size_t(width_) + size_t(ox_ + x)];
}

void Canvas::set(int x, int y, Rgb c) {
  if (!InClip(x, y)) return;
  px_[size_t(oy_ + y) * size_t(width_) + size_t(ox_ + x)] = snap(c);
}

void Canvas::blend(int x, int y, Rgb c, float alpha) { set(x, y, mix(get(x, y), c, alpha)); }

void Canvas::light(int x, int y, Rgb c, float amount) {
  // amount is clamped to 0..1, and each channel of the sum is clamped to 255.
  const Rgb base = get(x, y), lit = added(base, scaled(c, std::clamp(amount, 0.0f, 1.0f)));
  // Faint light on a clear pixel would show as a dark halo over the backdrop: leave it clear.
  if (IsClear(base) && std::max({lit.r, lit.g, lit.b}) < 72) return;
  set(x, y, lit);
}

void Canvas::shade(const std::function<bool(float, float)>& inside, const Paint& p) {
  ShadeBox(0, 0, float(clipW_), float(clipH_), inside, p);
}

void Canvas::ShadeBox(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                      const Paint& p) {
  // The box is floored and ceiled to whole pixels, then cut to the focus. Each pixel is tested and
  // painted at its centre.
  int xa = std::max(0, int(std::floor(x0))), xb = std::min(clipW_, int(std::ceil(x1)));
  int ya = std::max(0, int(std::floor(y0))), yb = std::min(clipH_, int(std::ceil(y1)));
  for (int y = ya; y < yb; ++y)
    for (int x = xa; x < xb; ++x) {
      float fx = x + 0.5f, fy = y + 0.5f;
      if (inside(fx, fy)) set(x, y, p(fx, fy));
    }
}

void Canvas::fill(const Paint& p) {
  shade([](float, float) { return true; }, p);
}

void Canvas::rect(float x0, float y0, float x1, float y1, const Paint& p) {
  ShadeBox(
      x0, y0, x1, y1, [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, p);
}

void Canvas::polygon(const std::vector<Vec2>& pts, const Paint& p) {
  if (pts.size() < 3) return;
  float top = pts[0].y, bottom = pts[0].y;
  for (const Vec2& v : pts) {
    top = std::min(top, v.y);
    bottom = std::max(bottom, v.y);
  }
  int y0 = std::max(0, int(std::floor(top))), y1 = std::min(clipH_, int(std::ceil(bottom)) + 1);
  std::vector<float> xs;
  // Scanline fill by the even-odd rule: each row collects where the edges cross the row centre and
  // fills between pairs of crossings. The half-open test counts a vertex shared by two edges only
  // once.
  for (int y = y0; y < y1; ++y) {
    float fy = y + 0.5f;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
      if ((a.y <= fy && b.y > fy) || (b.y <= fy && a.y > fy))
        xs.push_back(a.x + (fy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // A span covers the pixels whose centres lie between the two crossings.
      int xa = std::max(0, int(std::ceil(xs[i] - 0.5f)));
      int xb = std::min(clipW_ - 1, int(std::floor(xs[i + 1] - 0.5f)));
      for (int x = xa; x <= xb; ++x) set(x, y, p(x + 0.5f, fy));
    }
  }
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, const Paint& p) {
  if (rx <= 0 || ry <= 0) return;
  ShadeBox(
      cx - rx, cy - ry, cx + rx + 1, cy + ry + 1,
      [=](float x, float y) {
        float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
      },
      p);
}

void Canvas::ring(float cx, float cy, float r0, float r1, const Paint& p) {
  ShadeBox(
      cx - r1, cy - r1, cx + r1 + 1, cy + r1 + 1,
      [=](float x, float y) {
        float d = std::hypot(x - cx, y - cy);
        return d >= r0 && d <= r1;
      },
      p);
}

void Canvas::line(float x0, float y0, float x1, float y1, float width, const Paint& p) {
  float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-6f, dx * dx + dy * dy);
  float half = width * 0.5f;
  ShadeBox(
      std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half + 1, std::max(y0, y1) + half + 1,
      [=](float x, float y) {
        float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f);
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= half;
      },
      p);
}

void Canvas::glow(float cx, float cy, float r, Rgb c, float strength) {
  int ya = std::max(0, int(cy - r)), yb = std::min(clipH_, int(cy + r) + 1);
  int xa = std::max(0, int(cx - r)), xb = std::min(clipW_, int(cx + r) + 1);
  for (int y = ya; y < yb; ++y)
    for (int x = xa; x < xb; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
      // Light falls off with the square of the distance fraction, so a pixel at half the radius
      // gets a quarter of strength.
      if (d < 1.0f) light(x, y, c, strength * (1.0f - d) * (1.0f - d));
    }
}

void Canvas::bevel(int width) {
  // Results go to a separate buffer so that pixels already lit or shaded do not change their
  // neighbours' tests. The upper-left check wins when both sides are clear.
  std::vector<Rgb> shaded(size_t(clipW_) * size_t(clipH_));
  for (int y = 0; y < clipH_; ++y)
    for (int x = 0; x < clipW_; ++x) {
      Rgb c = get(x, y);
      if (!IsClear(c)) {
        if (IsClear(get(x - width, y - width))) c = mix(c, Rgb{248, 248, 248}, 0.3f);
        else if (IsClear(get(x + width, y + width))) c = scaled(c, 0.65f);
      }
      shaded[size_t(y) * size_t(clipW_) + size_t(x)] = c;
    }
  for (int y = 0; y < clipH_; ++y)
    for (int x = 0; x < clipW_; ++x) set(x, y, shaded[size_t(y) * size_t(clipW_) + size_t(x)]);
}

void Canvas::outline(Rgb c) {
  std::vector<char> edge(size_t(clipW_) * size_t(clipH_), 0);
  for (int y = 0; y < clipH_; ++y)
    for (int x = 0; x < clipW_; ++x) {
      if (!IsClear(get(x, y))) continue;
      bool near = false;
      for (int k = 0; k < 4 && !near; ++k) {
        static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        int nx = x + dx[k], ny = y + dy[k];
        // Only the four direct neighbours inside the focus count. Marks are all gathered before
        // any is painted, so new edge pixels do not spread further.
        near = InClip(nx, ny) && !IsClear(get(nx, ny));
      }
      edge[size_t(y) * size_t(clipW_) + size_t(x)] = near;
    }
  for (int y = 0; y < clipH_; ++y)
    for (int x = 0; x < clipW_; ++x)
      if (edge[size_t(y) * size_t(clipW_) + size_t(x)]) set(x, y, c);
}

}  // namespace assets
