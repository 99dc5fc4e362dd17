// Player and enemy shots, whips, the power-up and the falling blocks.
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/font.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;

// A glowing bolt from tail to head, widening towards the round head.
void bolt(Canvas& c, Vec2 tail, Vec2 head, float width, const ShotColours& col) {
  // Each pixel is projected onto the tail-to-head segment as u, clamped from 0 at the tail to 1 at
  // the head. It may lie up to width times 0.3 + 0.7u from the segment: with width 6, that is 1.8
  // at the tail and 3.9 at the midpoint. len2 has a floor so a zero-length bolt does not divide by
  // zero.
  float dx = head.x - tail.x, dy = head.y - tail.y, len2 = std::max(1e-3f, dx * dx + dy * dy);
  c.ShadeBox(
      std::min(tail.x, head.x) - width, std::min(tail.y, head.y) - width, std::max(tail.x, head.x) + width + 1,
      std::max(tail.y, head.y) + width + 1,
      [=](float x, float y) {
        float u = std::clamp(((x - tail.x) * dx + (y - tail.y) * dy) / len2, 0.0f, 1.0f);
        float r = width * (0.3f + 0.7f * u);
        return std::hypot(x - tail.x - u * dx, y - tail.y - u * dy) <= r;
      },
      [=](float x, float y) {
        float u = std::clamp(((x - tail.x) * dx + (y - tail.y) * dy) / len2, 0.0f, 1.0f);
        float off = std::hypot(x - tail.x - u * dx, y - tail.y - u * dy) / (width * (0.3f + 0.7f * u));
        // off is the distance over the local radius. Below 0.4 it uses the core colour, then
        // shades from body towards rim, and the first 35 percent from the tail also fades in from
        // rim.
        Rgb inner = off < 0.4f ? col.core : mix(col.body, col.rim, (off - 0.4f) / 0.6f);
        return u < 0.35f ? mix(col.rim, inner, u / 0.35f) : inner;
      });
}

float DirectionAngle(int dir) {
  const float kAngles[] = {0.0f, -0.26f, 0.26f};  // up, up-left, up-right
  return kAngles[std::clamp(dir, 0, 2)];
}

// A radial ball: rim, body and an off-centre hot core.
void orb(Canvas& c, float cx, float cy, float r, const ShotColours& col) {
  c.circle(cx, cy, r, [=](float x, float y) {
    // Distance is measured from a point 0.2 r up and left of the centre, which puts the hot core
    // off-centre. mix clamps its ratio, so past 1.25 r the colour stays rim.
    float d = std::hypot(x - cx + r * 0.2f, y - cy + r * 0.2f) / r;
    return d < 0.45f ? mix(col.core, col.body, d / 0.45f) : mix(col.body, col.rim, (d - 0.45f) / 0.8f);
  });
}

std::vector<Vec2> star(float cx, float cy, float outer, float inner, int points, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Vertices alternate between the outer and inner radius, pi / points apart. Using sin for x
    // and minus cos for y makes angle 0 point up.
    float a = turn + float(i) * kPi / float(points), r = (i % 2) ? inner : outer;
    pts.push_back({cx + std::sin(a) * r, cy - std::cos(a) * r});
  }
  return pts;
}

// Metal colours of the falling blocks: dark, base, light.
struct Metal {
  Rgb dark, base, light;
};
const Metal kMetals[] = {
    {{56, 64, 88}, {120, 136, 168}, {200, 212, 232}},
    {{88, 56, 32}, {168, 112, 56}, {232, 192, 128}},
    {{32, 72, 72}, {64, 144, 136}, {160, 224, 208}},
};

void MetalPlate(Canvas& c, const std::vector<Vec2>& shape, const Metal& m, bool mirror) {
  const float w = float(c.width()), h = float(c.height());
  c.polygon(shape, [=](float x, float y) {
    // Inside a band 16 percent of the canvas tall, centred at 45 percent height, 8-pixel diagonal
    // stripes alternate by (x + y) mod 16. mirror measures x from the right so the stripes lean
    // the other way.
    float band = (mirror ? (w - x) : x) + y;
    bool stripe = std::fabs(y - h * 0.45f) < h * 0.08f;
    if (stripe) return std::fmod(band, 16.0f) < 8.0f ? Rgb{248, 200, 32} : Rgb{40, 36, 32};
    // Elsewhere the plate darkens from full light at the top-left to 0.2 at the bottom-right.
    float light = 1.0f - 0.5f * (x / w) - 0.3f * (y / h);
    return mix(m.dark, m.light, light);
  });
}

}  // namespace

void PaintPlayerShot(Canvas& c, int variant) {
  // variant / 3 chooses the colours and variant % 3 the direction, so variant 4 gives colour set 1
  // flying up-left.
  const ShotColours col = ColoursOfShots(variant / 3);
  const float a = DirectionAngle(variant % 3), m = c.width() * 0.5f, half = c.height() * 0.36f;
  // Head and tail sit half apart on either side of (m, m), and angle 0 puts the head straight
  // above the centre.
  Vec2 head{m + std::sin(a) * half, m - std::cos(a) * half}, tail{m - std::sin(a) * half, m + std::cos(a) * half};
  bolt(c, tail, head, 6.0f, col);
}

void PaintWideShot(Canvas& c, int variant) {
  const ShotColours col = ColoursOfShots(variant / 3);
  // The wide shot tilts 1.6 times as far as the narrow one, and canvases under 120 wide draw it at
  // half size.
  const float a = DirectionAngle(variant % 3) * 1.6f, cx = c.width() * 0.5f, cy = c.height() * 0.5f;
  const float s = c.width() >= 120 ? 1.0f : 0.5f;
  c.fill([=](float x, float y) {
    // Rotate into the frame of a crescent flying up, 120 x 60 at scale 1.
    float lx = (std::cos(a) * (x - cx) + std::sin(a) * (y - cy)) / s;
    float ly = (-std::sin(a) * (x - cx) + std::cos(a) * (y - cy)) / s;
    float outer = std::hypot(lx / 54.0f, (ly - 10.0f) / 28.0f), inner = std::hypot(lx / 50.0f, (ly - 20.0f) / 26.0f);
    // The crescent lies inside the outer ellipse, outside the lower inner one and above ly 12.
    // Everywhere else is black, which stays clear.
    if (outer > 1.0f || inner < 1.0f || ly > 12.0f) return Rgb{};
    float depth = std::clamp((1.0f - outer) * 6.0f, 0.0f, 1.0f);
    // depth reaches 1 once outer drops to 5/6, and beyond 0.55 the core colour shows.
    return depth > 0.55f ? col.core : mix(col.rim, col.body, depth / 0.55f);
  });
}

void PaintOrb(Canvas& c, int variant) {
  const ShotColours col = ColoursOfShots(variant % 8);
  // The low three bits pick the colours, and style is variant rounded down to a multiple of eight.
  // Variant 19 gives colours 3 and style 16.
  const int style = variant / 8 * 8;
  const float m = std::min(c.width(), c.height()) * 0.5f;
  if (style == kStar) c.polygon(star(m, m, m - 0.5f, m * 0.45f, 6, 0), col.rim);
  // Behind a star, the orb shrinks to 0.55 of the half-size so the points show. The ring is drawn
  // over the orb.
  float r = style == kStar ? m * 0.55f : m - 1.0f;
  orb(c, m, m, r, col);
  if (style == kRinged) c.ring(m, m, r * 0.72f, r * 0.86f, col.core);
}

void PaintSpinStrip(Canvas& c, int variant) {
  const ShotColours col = ColoursOfShots(variant);
  const int cell = c.height();
  // One square frame is drawn per cell, as wide as the canvas is tall. spin makes one turn across
  // all the frames, while the radius swells twice per turn between 0.72 and 1.0 of m - 1.
  c.EachCell(cell, cell, [&](int k, int count) {
    const float m = cell * 0.5f, spin = 2 * kPi * float(k) / float(count);
    const float r = (m - 1.0f) * (0.86f + 0.14f * std::cos(2 * spin));
    orb(c, m, m, r, col);
    c.ring(m, m, r * 0.55f, r, [=](float x, float y) {
      float a = std::atan2(y - m, x - m) - spin;
      float s = std::cos(a);  // one bright arc: a whole turn over the strip
      return s > 0.5f ? col.core : s > -0.3f ? col.body : col.rim;
    });
  });
}

void PaintShapeStrip(Canvas& c, int variant) {
  const ShotColours col = ColoursOfShots(variant);
  const int cell = c.height();
  c.EachCell(cell, cell, [&](int k, int) {
    const float m = cell * 0.5f;
    // Cell k is a star of 3 + k points turned 0.3 k radians, with an inset body-coloured star and
    // a small orb.
    c.polygon(star(m, m, m - 1.0f, m * 0.45f, 3 + k, float(k) * 0.3f), col.rim);
    c.polygon(star(m, m, m - 5.0f, m * 0.35f, 3 + k, float(k) * 0.3f), col.body);
    orb(c, m, m, m * 0.3f, {col.body, col.core, col.core});
  });
}

void PaintDropStrip(Canvas& c, int variant) {
  const ShotColours col = ColoursOfShots(variant);
  const int cell = c.height();
  c.EachCell(cell, cell, [&](int k, int count) {
    // Cells tilt 0.35 radians apart around the middle one. With seven cells, cells 0 to 6 run from
    // -1.05 to 1.05 radians, and the direction points down the y-down canvas.
    const float m = cell * 0.5f, a = float(k - count / 2) * 0.35f;  // cell 3 falls straight down
    Vec2 dir{std::sin(a), std::cos(a)};
    bolt(c, {m - dir.x * m * 0.8f, m - dir.y * m * 0.8f}, {m + dir.x * m * 0.4f, m + dir.y * m * 0.4f}, m * 0.5f, col);
  });
}

void PaintNeedle(Canvas& c, int variant) {
  const float w = float(c.width()), h = float(c.height());
  bolt(c, {w * 0.5f, 1.5f}, {w * 0.5f, h - w * 0.4f}, w * 0.38f, ColoursOfShots(variant));
}

void PaintDiagonalShot(Canvas& c, int variant) {
  const int cell = c.height();
  c.EachCell(cell, cell, [&](int k, int) {
    const float n = float(cell), lo = n * 0.15f, hi = n * 0.72f;
    // Cell 0 runs down-right from (lo, lo) to (hi, hi), and every later cell is mirrored
    // left-right.
    bolt(c, {k ? n - lo : lo, lo}, {k ? n - hi : hi, hi}, n * 0.2f, ColoursOfShots(variant));
  });
}

void PaintWhipLink(Canvas& c, int variant) {
  const ShotColours col = ColoursOfShots(variant / 2);
  const float m = c.width() * 0.5f;
  // Odd variants draw a spiked link, a diagonal four-point star behind an upright one. Even
  // variants draw a ringed ball. Both use fixed pixel sizes.
  if (variant % 2) {
    c.polygon(star(m, m, 13.5f, 5.5f, 4, kPi / 4), col.rim);
    c.polygon(star(m, m, 10.0f, 4.0f, 4, 0), col.body);
    orb(c, m, m, 4.5f, col);
  } else {
    orb(c, m, m, 9.5f, col);
    c.ring(m, m, 9.5f, 11.5f, col.rim);
  }
}

void PaintPowerUp(Canvas& c, int) {
  const float m = c.width() * 0.5f;
  // The additive glow goes first, onto the clear canvas, so the opaque badge drawn after it covers
  // its middle.
  c.glow(m, m, m, {248, 160, 32}, 0.7f);
  c.ring(m, m, 19, 23, [m](float x, float y) {
    return std::sin(std::atan2(y - m, x - m) * 8) > 0 ? Rgb{248, 232, 96} : Rgb{248, 136, 24};
  });
  c.circle(m, m, 18, vertical({248, 96, 72}, {152, 16, 24}, m - 18, m + 18));
  DrawTextCentred(c, "P", m + 0.5f, m - 13, 4, vertical({248, 248, 248}, {248, 224, 136}, m - 13, m + 14), {96, 8, 16});
}

void PaintBlock(Canvas& c, int variant) {
  const int kMetal[] = {0, 0, 1, 1, 2, 2};
  // Variants pair up on metals, with 0 and 1 on the first, and odd variants mirror the stripes.
  const Metal& m = kMetals[kMetal[std::clamp(variant, 0, 5)]];
  const float w = float(c.width()), h = float(c.height()), body = h * 0.78f;
  // The tapered nozzle is drawn first, so the plate, which reaches two pixels below the nozzle's
  // top, covers it.
  c.polygon({{w * 0.12f, body - 2}, {w * 0.88f, body - 2}, {w * 0.6f, h - 3}, {w * 0.4f, h - 3}},
            vertical(m.base, m.dark, body, h));
  MetalPlate(c, {{3, 3}, {w - 3, 3}, {w - 3, body}, {3, body}}, m, variant % 2 != 0);
  c.rect(3, 3, w - 3, 6, m.light);
  const float rivet = std::max(2.0f, w * 0.03f);
  for (float x : {w * 0.15f, w * 0.85f})
    for (float y : {h * 0.12f, body - h * 0.08f}) c.circle(x, y, rivet, m.light);
  c.glow(w * 0.5f, h - 6, w * 0.2f, {248, 64, 32}, 1.0f);
  c.outline({24, 24, 40});
}

void PaintSlantBlock(Canvas& c, int variant) {
  const Metal& m = kMetals[std::clamp(variant / 2, 0, 2)];
  // variant / 2 picks the metal, clamped to the three entries. Odd variants tilt the other way and
  // mirror the stripes.
  const float w = float(c.width()), cx = w * 0.5f, a = (variant % 2 ? -0.45f : 0.45f);
  std::vector<Vec2> shape;
  for (Vec2 p : {Vec2{-0.36f, -0.3f}, Vec2{0.36f, -0.3f}, Vec2{0.36f, 0.2f}, Vec2{0.0f, 0.42f}, Vec2{-0.36f, 0.2f}})
    shape.push_back(
        {cx + w * (std::cos(a) * p.x - std::sin(a) * p.y), cx + w * (std::sin(a) * p.x + std::cos(a) * p.y)});
  MetalPlate(c, shape, m, variant % 2 != 0);
  // The glow sits 0.35 of the width along the tilted down axis, just short of the pentagon's lower
  // tip at 0.42.
  c.glow(cx - std::sin(a) * w * 0.35f, cx + std::cos(a) * w * 0.35f, w * 0.14f, {248, 64, 32}, 1.0f);
  c.outline({24, 24, 40});
}

}  // namespace assets
