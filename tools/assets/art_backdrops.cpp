// Scrolling backdrop tiles: each joins itself top to bottom every 480 pixels.
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/noise.h"

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;

// Drifting rocks, drawn again one tile up and down so they cross the seam cleanly.
void RockField(Canvas& c, uint32_t seed, int count) {
  // A fixed seed gives the same tile on each run.
  Random rng(seed);
  const float h = float(c.height());
  for (int k = 0; k < count; ++k) {
    float x = rng.range(0, float(c.width())), y = rng.range(0, h), r = rng.range(6, 28);
    float hue = rng.unit();
    Rgb base = mix(Rgb{104, 96, 88}, Rgb{96, 104, 128}, hue);
    std::vector<float> radii;
    // The twelve jittered radii are drawn once, before the shift loop, so all three copies of a
    // rock have the same outline.
    for (int v = 0; v < 12; ++v) radii.push_back(r * rng.range(0.75f, 1.1f));
    for (float shift : {-h, 0.0f, h}) {
      std::vector<Vec2> pts;
      for (int v = 0; v < 12; ++v) {
        float a = float(v) * 2 * kPi / 12;
        pts.push_back({x + std::cos(a) * radii[size_t(v)], y + shift + std::sin(a) * radii[size_t(v)]});
      }
      const float cy = y + shift;
      c.polygon(pts, [=](float px, float py) {
        // Light falls along the down-right diagonal: 1 at the centre and 0 at (x + r, cy + r), so
        // the rocks look lit from the top left.
        float lit = 1.0f - 0.5f * ((px - x) + (py - cy)) / r;
        float grain = 0.85f + 0.3f * ValueNoise((px - x) / 4.0f + 64.0f, (py - cy) / 4.0f + 64.0f, 1024, seed);
        // The shade is held between 0.25 and 0.9 of the base colour, so no rock goes black or full
        // bright.
        return scaled(base, std::clamp(lit * grain * 0.55f, 0.25f, 0.9f));
      });
      // A dark pit set a little right of and below the centre.
      c.circle(x + r * 0.25f, cy + r * 0.1f, r * 0.22f, scaled(base, 0.4f));
    }
  }
}

// Metal walls on both sides of the field, their width wandering with height.
void CanyonWalls(Canvas& c, uint32_t seed, Rgb metal, Rgb lamp) {
  const int w = c.width(), h = c.height();
  for (int y = 0; y < h; ++y) {
    // v runs from 0 at the top to 6 at the bottom, so each wall edge changes its noise value
    // across the tile's height.
    float v = float(y) / float(h) * 6.0f;
    float left = 40.0f + 50.0f * ValueNoise(v, 0.5f, 6, seed);
    float right = float(w) - 40.0f - 50.0f * ValueNoise(v, 3.5f, 6, seed + 1);
    for (int x = 0; x < w; ++x) {
      // depth is the distance into a wall from its inner edge, or -1 in the open field: with left
      // at 70, x 60 gives depth 10.
      float depth = x < left ? left - float(x) : x > right ? float(x) - right : -1.0f;
      if (depth < 0) continue;
      // Panel seams are 2 pixels wide, every 32 rows and every 24 columns.
      bool seam = y % 32 < 2 || x % 24 < 2;
      float shade = 0.3f + 0.3f * std::min(1.0f, depth / 30.0f) +
                    0.15f * ValueNoise(float(x) / 12.0f, float(y) / 12.0f, 40, seed + 2);
      // The first 2 pixels of each wall form a rim in full metal colour.
      c.set(x, y, depth < 2 ? metal : seam ? scaled(metal, 0.3f) : scaled(metal, shade));
      // Lamps sit 6 pixels into each wall on 4 rows out of every 60.
      if (int(depth) == 6 && y % 60 < 4) c.set(x, y, lamp);
    }
  }
  // A horizontal girder 8 pixels high across the middle, with a brighter 2-pixel line through its
  // centre.
  c.rect(0, float(h) * 0.5f - 4, float(w), float(h) * 0.5f + 4, scaled(metal, 0.5f));
  c.rect(0, float(h) * 0.5f - 1, float(w), float(h) * 0.5f + 1, scaled(metal, 0.8f));
}

void nebula(Canvas& c, uint32_t seed, Rgb deep, Rgb cloud, float threshold) {
  // Noise cells are one eighth of the tile in each direction.
  const float cellX = float(c.width()) / 8.0f, cellY = float(c.height()) / 8.0f;
  c.fill([=](float x, float y) {
    float n = FractalNoise(x / cellX, y / cellY, 8, seed, 4);
    if (n < threshold) return Rgb{};
    // The factor 1.4 reaches full cloud colour before n reaches 1: with a threshold of 0.58, n =
    // 0.88 gives 0.3 / 0.42 × 1.4 = 1.
    return mix(deep, cloud, (n - threshold) / (1.0f - threshold) * 1.4f);
  });
}

void DimStars(Canvas& c, uint32_t seed, int count) {
  Random rng(seed);
  for (int k = 0; k < count; ++k) {
    int x = int(rng.range(0, float(c.width()))), y = int(rng.range(0, float(c.height())));
    c.set(x, y, scaled(Rgb{176, 184, 216}, rng.range(0.4f, 0.9f)));
  }
}

}  // namespace

void PaintBackdrop(Canvas& c, int variant) {
  // Variants 0 to 3 each have their own look; any other value falls to the dark nebula with stars.
  switch (variant) {
    case 0:
      RockField(c, 71, 11);
      break;
    case 1:
      nebula(c, 72, {24, 24, 72}, {72, 56, 128}, 0.58f);
      break;
    case 2:
      CanyonWalls(c, 73, {136, 144, 168}, {248, 200, 64});
      break;
    case 3:
      CanyonWalls(c, 74, {160, 128, 104}, {96, 232, 248});
      break;
    default:
      // With threshold 0 the cloud mix uses the noise value n directly, and the dim stars are
      // drawn over it.
      nebula(c, 75, {8, 8, 32}, {48, 24, 72}, 0.0f);
      DimStars(c, 76, 160);
      break;
  }
}

}  // namespace assets
