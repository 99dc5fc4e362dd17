// Explosions, flames, flashes and markers.
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/noise.h"
#include "tools/assets/palette.h"

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;

// One frame of a fireball: grows with t, cools from white through the ramp to smoke,
// then opens up and dissolves.
void ExplosionCell(Canvas& c, float cx, float cy, float radius, float t, const std::vector<Rgb>& heat, uint32_t seed) {
  // The fireball reach grows quickly at first: 0.3 of the radius at t 0, about 0.65 at t 0.25, and
  // the full radius at t 1.
  const float reach = radius * (0.3f + 0.7f * std::sqrt(t));
  for (int y = 0; y < c.FocusHeight(); ++y)
    for (int x = 0; x < c.FocusWidth(); ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float d = std::hypot(dx, dy) / reach;
      // Maps the angle around the centre onto 0..8, so the noise varies eight times around the
      // ball.
      float around = (std::atan2(dy, dx) + kPi) / (2 * kPi) * 8.0f;
      float n = FractalNoise(around, d * 3.0f + t * 2.0f, 8, seed, 3);
      // A ragged edge: noise of 0.5 puts it at 0.8 of the reach, and each 0.1 of noise moves it by
      // 0.05.
      float edge = 0.8f + 0.5f * (n - 0.5f);
      if (d > edge) continue;
      float density = 1.0f - d / edge;
      // Zero until t 0.45, then rising to 1 at t 1; for example, 0.5 at t 0.725.
      float hollow = std::clamp((t - 0.45f) / 0.55f, 0.0f, 1.0f);
      float holes = ValueNoise(float(x) * 0.25f, float(y) * 0.25f, 64, seed + 7);
      // Opens the dense middle first. At t 1, any pixel with density above 0.15 and low hole noise
      // is left empty.
      if (density > 1.0f - hollow * 0.85f && holes < 0.65f) continue;
      // Scattered gaps whose threshold grows with t², reaching 0.6 at t 1.
      if (holes < t * t * 0.6f) continue;
      // Heat fades with (1 - t)^1.3. Cool pixels at or below 0.12 blend from smoke toward heat[1]:
      // a weight of 0 at hot 0 and 0.48 at hot 0.12. The ramp therefore needs at least two
      // colours.
      float hot = std::pow(1.0f - t, 1.3f) * (0.45f + 0.75f * density) + 0.3f * (n - 0.5f);
      Rgb smoke = scaled(Rgb{96, 84, 80}, (0.45f + 0.55f * density) * (1.0f - 0.5f * t));
      c.set(x, y, hot > 0.12f ? ramp(heat, hot) : mix(smoke, heat[1], hot * 4.0f));
    }
}

}  // namespace

void PaintExplosion(Canvas& c, int variant) {
  // Cells are squares with the canvas height as their side.
  const int cell = c.height();
  c.EachCell(cell, cell, [&](int k, int count) {
    // t runs from 0 in the first cell to 1 in the last.
    float t = float(k) / float(count - 1);
    ExplosionCell(c, cell * 0.5f, cell * 0.5f, cell * 0.5f, t, HeatRamp(variant), 11u + uint32_t(variant));
    // A white flash sits over the first half of the frames, shrinking as t grows.
    if (k < count / 2) c.glow(cell * 0.5f, cell * 0.5f, cell * 0.3f * (1 - t), {248, 248, 200}, 0.6f);
  });
}

void PaintShipBurst(Canvas& c, int) {
  const int cell = 60;
  for (int k = 0; k < 16; ++k) {
    // Sixteen 60 px frames in two rows of eight; for example, frame 9 starts at (60, 60).
    c.focus((k % 8) * cell, (k / 8) * cell, cell, cell);
    float t = float(k) / 15.0f;
    // A radius of 28 around (30, 30) leaves a 2 px margin inside each 60 px frame.
    ExplosionCell(c, 30, 30, 28, t, HeatRamp(2), 23u);
    float shock = 8.0f + 20.0f * t;
    // The shock ring grows from 8 px to 28 px, fades from pale to deep blue, and is drawn only
    // while t is below 0.8.
    if (t < 0.8f) c.ring(30, 30, shock - 1.5f, shock, mix(Rgb{200, 240, 248}, Rgb{40, 96, 160}, t));
  }
  // Restores the whole canvas as the drawing area after the frame-by-frame focusing.
  c.FocusAll();
}

void PaintDebris(Canvas& c, int) {
  const int cell = c.height();
  c.EachCell(cell, cell, [&](int k, int count) {
    // Counting from k + 1 means even the first frame shows the shards already spread, and the last
    // frame has t 1.
    float t = float(k + 1) / float(count);
    // Re-seeding with the same value in every cell gives each shard the same direction, speed,
    // size and spin in every frame. Only t moves it.
    Random rng(5);
    for (int i = 0; i < 10; ++i) {
      float dir = rng.range(0, 2 * kPi), speed = rng.range(0.4f, 1.0f), size = rng.range(3.0f, 6.0f);
      // At full speed and t 1, a shard lies 0.45 of a cell from the centre.
      float spin = rng.range(-4, 4), cx = cell * 0.5f + std::cos(dir) * speed * t * cell * 0.45f;
      float cy = cell * 0.5f + std::sin(dir) * speed * t * cell * 0.45f;
      float s = size * (1.0f - 0.4f * t), a = spin * t;
      std::vector<Vec2> shard;
      for (int v = 0; v < 3; ++v) {
        // Vertices 2.1 rad apart (about 120°) make a triangle, squashed vertically by 0.7.
        float ang = a + float(v) * 2.1f;
        shard.push_back({cx + std::cos(ang) * s, cy + std::sin(ang) * s * 0.7f});
      }
      c.polygon(shard, mix(Rgb{248, 176, 64}, Rgb{96, 88, 96}, t));
      c.glow(cx, cy, s * 1.8f, {248, 120, 32}, 0.5f * (1.0f - t));
    }
  });
}

void PaintFlame(Canvas& c, int variant) {
  // Variant 0 uses heat ramp 1; every other variant uses ramp 2.
  const std::vector<Rgb>& heat = HeatRamp(variant == 0 ? 1 : 2);
  const int cellW = 20;
  c.EachCell(cellW, c.height(), [&](int k, int count) {
    // Phase makes one full turn across the cells, so the last frame leads smoothly back into the
    // first.
    float phase = 2 * kPi * float(k) / float(count);
    // Flame length swings between about 38 px and 62 px.
    float length = 50.0f + 8.0f * std::sin(phase) + 4.0f * std::sin(3 * phase);
    float width = 7.0f + 1.2f * std::sin(2 * phase);
    const float base = float(c.height()) - 4.0f;
    for (int y = 0; y < c.FocusHeight(); ++y)
      for (int x = 0; x < cellW; ++x) {
        // v is 0 at the base, 4 px above the cell bottom, and 1 at the tip. Values down to -0.08
        // allow a short rounded stub below the base.
        float v = (base - (y + 0.5f)) / length;
        if (v < -0.08f || v > 1.0f) continue;
        // Width narrows toward the tip with power 0.6 and ripples by 15% along its length.
        float half = width * std::pow(std::max(0.0f, 1.0f - v), 0.6f) * (1.0f + 0.15f * std::sin(v * 9.0f + phase));
        // Measured from x 10, the middle of the 20 px cell. The 0.5 floor keeps the division
        // finite where the width reaches zero at the tip.
        float off = std::fabs(x + 0.5f - 10.0f) / std::max(0.5f, half);
        if (off >= 1.0f) continue;
        // The base centre gets heat 1.1, the hottest colour; heat falls toward the edges and the
        // tip.
        c.set(x, y, ramp(heat, (1.0f - v) * (1.0f - off * 0.8f) + 0.1f));
      }
  });
}

void PaintArmStrike(Canvas& c, int) {
  // k indexes these three-entry tables, so the canvas may hold at most three 90 px cells. The
  // third beam is drawn dimmer.
  const float widths[] = {10, 38, 22}, power[] = {1.0f, 1.0f, 0.55f};
  const std::vector<Rgb>& heat = HeatRamp(3);
  c.EachCell(90, c.height(), [&](int k, int) {
    for (int y = 0; y < c.FocusHeight(); ++y) {
      // The beam centre wanders up to 9 px either side of 45, with a phase that differs per cell.
      float centre = 45.0f + 6.0f * std::sin(y * 0.045f + k * 1.7f) + 3.0f * std::sin(y * 0.13f + k);
      for (int x = 0; x < 90; ++x) {
        float off = std::fabs(x + 0.5f - centre) / widths[k];
        // Brightness falls off with the square of the distance from the centre, to zero at the
        // beam edge.
        if (off < 1.0f) c.set(x, y, ramp(heat, (1.0f - off * off) * power[k] + 0.05f));
      }
    }
    Random rng(31u + uint32_t(k));
    for (int s = 0; s < 14; ++s) {
      float y = rng.range(10, 390), x = 45 + rng.range(-1, 1) * (widths[k] + 12);
      // Sparks alternate between heat[2] and heat[3], so the ramp needs at least four colours.
      c.line(45, y, x, y + rng.range(-12, 12), 1.5f, heat[2 + (s & 1)]);
    }
  });
}

void PaintFlash(Canvas& c, int variant) {
  ShotColours col = ColoursOfShots(variant);
  const float w = float(c.width()), h = float(c.height());
  // The centre is set low, at 0.6 of the height, so the upward rays fit in the picture.
  const float cx = w * 0.5f, cy = h * 0.6f;
  c.glow(cx, cy, h * 0.55f, col.rim, 1.0f);
  const float spread[] = {-0.7f, -0.35f, 0.0f, 0.35f, 0.7f}, reach[] = {0.45f, 0.7f, 0.95f, 0.7f, 0.45f};
  for (int s = 0; s < 5; ++s) {
    // Five rays fan out up to 0.7 rad either side of vertical, with the middle ray longest at 0.95
    // h.
    float ex = cx + std::sin(spread[s]) * h * reach[s], ey = cy - std::cos(spread[s]) * h * reach[s];
    // A wide body stroke is drawn first, then a thin core stroke on top.
    c.line(cx, cy, ex, ey, h * 0.09f, col.body);
    c.line(cx, cy, ex, ey, h * 0.035f, col.core);
  }
  c.ellipse(cx, cy, w * 0.16f, h * 0.16f, col.body);
  c.ellipse(cx, cy, w * 0.09f, h * 0.1f, col.core);
}

void PaintBomb(Canvas& c, int) {
  // The centre (r, r) takes half the width for both axes, which assumes a square canvas.
  const float r = c.width() * 0.5f;
  c.glow(r, r, r, {40, 120, 248}, 0.8f);
  c.ring(r, r, r * 0.62f, r * 0.82f, [r](float x, float y) {
    float a = std::atan2(y - r, x - r);
    // sin(a * 6) makes six bright lobes around the ring.
    return mix(Rgb{96, 200, 248}, Rgb{248, 248, 248}, 0.5f + 0.5f * std::sin(a * 6));
  });
  // The gradient spans 0.6 r to 1.4 r, just beyond the disc, which covers 0.65 r to 1.35 r.
  c.circle(r, r, r * 0.35f, vertical({248, 248, 248}, {120, 200, 248}, r * 0.6f, r * 1.4f));
}

void PaintLockSight(Canvas& c, int) {
  const float m = c.width() * 0.5f;
  const Rgb red{248, 56, 48}, pale{248, 200, 160};
  c.ring(m, m, m * 0.72f, m * 0.82f, red);
  for (int k = 0; k < 4; ++k) {
    float a = float(k) * kPi / 2;
    // Ticks point at 0°, 90°, 180° and 270°, running from 0.5 m to 0.97 m across the ring at
    // 0.72–0.82 m.
    c.line(m + std::cos(a) * m * 0.5f, m + std::sin(a) * m * 0.5f, m + std::cos(a) * m * 0.97f,
           m + std::sin(a) * m * 0.97f, 3, red);
  }
  // A fixed 12 px diamond at the centre, whatever the canvas size.
  c.polygon({{m, m - 6}, {m + 6, m}, {m, m + 6}, {m - 6, m}}, pale);
}

void PaintLaserBolt(Canvas& c, int) {
  const float w = float(c.width()), h = float(c.height());
  // Six x positions give five zigzag segments, each spanning one fifth of the height.
  const float xs[] = {0.5f, 0.25f, 0.7f, 0.3f, 0.65f, 0.5f};
  // The first pass lays a 6 px blue glow and the second a 2 px pale core over it.
  for (int pass = 0; pass < 2; ++pass)
    for (int k = 0; k + 1 < 6; ++k) {
      float y0 = h * float(k) / 5.0f, y1 = h * float(k + 1) / 5.0f;
      c.line(w * xs[k], y0, w * xs[k + 1], y1, pass == 0 ? 6.0f : 2.0f,
             pass == 0 ? Rgb{56, 160, 248} : Rgb{232, 248, 248});
    }
}

void PaintMissile(Canvas& c, int) {
  const float w = float(c.width()), h = float(c.height()), cx = w * 0.5f;
  // The fins sit outside the 4 px body, one on each side, and are drawn first so the body covers
  // their inner edge.
  c.polygon({{cx - 5, h * 0.75f}, {cx - 2, h * 0.55f}, {cx - 2, h * 0.8f}}, Rgb{200, 48, 40});
  c.polygon({{cx + 5, h * 0.75f}, {cx + 2, h * 0.55f}, {cx + 2, h * 0.8f}}, Rgb{200, 48, 40});
  c.rect(cx - 2, h * 0.2f, cx + 2, h * 0.8f, vertical({232, 232, 240}, {136, 144, 160}, 0, h));
  c.polygon({{cx - 2, h * 0.2f}, {cx, h * 0.02f}, {cx + 2, h * 0.2f}}, Rgb{248, 80, 48});
  c.ellipse(cx, h * 0.9f, 2, 2.5f, Rgb{248, 200, 64});
}

}  // namespace assets
