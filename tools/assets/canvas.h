// A small software canvas for drawing the game's pictures by code.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace assets {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Vec2 {
  float x = 0, y = 0;
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb scaled(Rgb c, float k);
Rgb added(Rgb a, Rgb b);
bool IsClear(Rgb c);

// A colour per point; built from a plain colour or from any (x, y) -> Rgb callable.
class Paint {
 public:
  Paint(Rgb c) : fn_([c](float, float) { return c; }) {}
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Rgb> && !std::is_same_v<std::decay_t<F>, Paint>>>
  Paint(F f) : fn_(std::move(f)) {}
  Rgb operator()(float x, float y) const { return fn_(x, y); }

 private:
  std::function<Rgb(float, float)> fn_;
};

Paint vertical(Rgb top, Rgb bottom, float y0, float y1);

// Pixels are snapped to what RGB565 holds exactly, so a stored colour is either
// black (transparent) or survives the game's 16-bit conversion unchanged.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<Rgb>& pixels() const { return px_; }

  // Draw into one cell: coordinates become cell-relative and clipped to it.
  void focus(int x, int y, int w, int h);
  void FocusAll() { focus(0, 0, width_, height_); }
  // Calls draw(k, count) focused on each cell of a one-row strip of cells from x 0.
  void EachCell(int cellW, int cellH, const std::function<void(int k, int count)>& draw);
  int FocusWidth() const { return clipW_; }
  int FocusHeight() const { return clipH_; }

  Rgb get(int x, int y) const;
  void set(int x, int y, Rgb c);
  void blend(int x, int y, Rgb c, float alpha);
  void light(int x, int y, Rgb c, float amount);  // additive

  void fill(const Paint& p);
  void rect(float x0, float y0, float x1, float y1, const Paint& p);
  void polygon(const std::vector<Vec2>& pts, const Paint& p);
  void ellipse(float cx, float cy, float rx, float ry, const Paint& p);
  void circle(float cx, float cy, float r, const Paint& p) { ellipse(cx, cy, r, r, p); }
  void ring(float cx, float cy, float r0, float r1, const Paint& p);
  void line(float x0, float y0, float x1, float y1, float width, const Paint& p);
  void glow(float cx, float cy, float r, Rgb c, float strength = 1.0f);
  // Lights opaque pixels on their upper-left edge and shades them on the lower-right one.
  void bevel(int width);
  // Darkens every clear pixel next to an opaque one: silhouettes read on any backdrop.
  void outline(Rgb c);
  // Every pixel of the focus for which `inside` holds gets paint.
  void shade(const std::function<bool(float, float)>& inside, const Paint& p);
  // The same, limited to the box [x0, x1) x [y0, y1).
  void ShadeBox(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
                const Paint& p);

 private:
  bool InClip(int x, int y) const { return x >= 0 && y >= 0 && x < clipW_ && y < clipH_; }
  int width_, height_;
  int ox_ = 0, oy_ = 0, clipW_, clipH_;
  std::vector<Rgb> px_;
};

}  // namespace assets
