// Boss bodies: a mirrored hull outline with armour plates, a glowing core and turrets.
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/noise.h"

namespace assets {

namespace {

// Shape, colours, turret positions and core of one boss. Every coordinate is in unit space, where
// x and y of ±1 reach the edges of the picture once PaintBoss scales them by sx and sy.
struct BossDesign {
  std::vector<Vec2> half;  // right half of the outline, top (engines) to bottom (guns)
  Rgb hull, dark, plate, core;
  std::vector<Vec2> turrets;  // right-hand turrets, mirrored; x 0 stays single
  // Centre of the core in unit space. PaintBoss maps it to pixels with cx + x * sx and cy + y *
  // sy.
  Vec2 coreAt;
  // Multiplied by the smaller of sx and sy, so the core stays round on a non-square canvas.
  float coreRadius;
};

// clang-format off
const BossDesign kDesigns[] = {
    {{{0.0f, -0.85f}, {0.35f, -0.9f}, {0.55f, -0.7f}, {0.98f, -0.2f}, {0.98f, 0.25f}, {0.7f, 0.35f},
      {0.55f, 0.8f}, {0.3f, 0.95f}, {0.0f, 0.85f}},
     {112, 128, 160}, {48, 56, 80}, {136, 152, 184}, {248, 80, 48},
     {{0.3f, 0.1f}, {0.78f, 0.02f}, {0.42f, 0.58f}}, {0.0f, 0.12f}, 0.17f},
    {{{0.0f, -1.0f}, {0.2f, -0.7f}, {0.5f, -0.88f}, {0.6f, -0.5f}, {0.95f, -0.62f}, {0.85f, -0.1f},
      {1.0f, 0.3f}, {0.7f, 0.4f}, {0.6f, 0.92f}, {0.35f, 0.6f}, {0.15f, 0.95f}, {0.0f, 0.7f}},
     {152, 48, 56}, {64, 24, 32}, {184, 80, 80}, {248, 200, 64},
     {{0.35f, -0.3f}, {0.75f, 0.1f}, {0.42f, 0.42f}}, {0.0f, 0.0f}, 0.22f},
    {{{0.0f, -0.95f}, {0.3f, -0.9f}, {0.45f, -0.6f}, {0.9f, -0.82f}, {1.0f, -0.5f}, {0.6f, -0.2f},
      {0.65f, 0.3f}, {0.95f, 0.6f}, {0.85f, 0.82f}, {0.45f, 0.55f}, {0.25f, 0.95f}, {0.0f, 0.8f}},
     {64, 152, 112}, {24, 64, 56}, {96, 184, 136}, {200, 248, 72},
     {{0.3f, -0.45f}, {0.55f, 0.15f}, {0.3f, 0.6f}}, {0.0f, 0.05f}, 0.2f},
    {{{0.0f, -1.0f}, {0.4f, -0.9f}, {0.5f, -0.6f}, {0.9f, -0.45f}, {0.95f, -0.15f}, {0.55f, 0.0f},
      {0.6f, 0.5f}, {0.88f, 0.65f}, {0.8f, 0.86f}, {0.35f, 0.8f}, {0.2f, 1.0f}, {0.0f, 0.95f}},
     {184, 144, 72}, {80, 56, 32}, {208, 168, 96}, {96, 216, 248},
     {{0.28f, -0.55f}, {0.7f, -0.3f}, {0.32f, 0.35f}, {0.6f, 0.7f}}, {0.0f, -0.1f}, 0.16f},
    {{{0.0f, -0.9f}, {0.45f, -0.85f}, {0.8f, -0.55f}, {0.97f, -0.1f}, {0.9f, 0.35f}, {0.65f, 0.7f},
      {0.35f, 0.92f}, {0.0f, 0.95f}},
     {128, 88, 184}, {48, 32, 80}, {160, 120, 216}, {248, 96, 200},
     {{0.5f, -0.35f}, {0.72f, 0.2f}, {0.35f, 0.62f}}, {0.0f, 0.1f}, 0.26f},
    {{{0.0f, -0.9f}, {0.25f, -0.95f}, {0.3f, -0.5f}, {0.95f, 0.1f}, {1.0f, 0.45f}, {0.6f, 0.35f},
      {0.45f, 0.75f}, {0.2f, 0.9f}, {0.0f, 0.8f}},
     {200, 120, 64}, {88, 48, 32}, {224, 152, 96}, {248, 248, 120},
     {{0.55f, 0.2f}, {0.85f, 0.35f}, {0.2f, 0.5f}}, {0.0f, -0.1f}, 0.15f},
};
// clang-format on

// Fly-by pictures show the bosses of stages 1 and 4 again.
const int kPictureDesign[] = {0, 1, 2, 3, 4, 5, 0, 3};

// Appends the half in reverse order with x negated, so the polygon runs down the right side and
// back up the left. Points on the axis appear twice, such as (0, 0.85) followed by (-0, 0.85).
// That pair forms a zero-length edge with equal y, which the crossing test in inside() skips.
std::vector<Vec2> mirrored(const std::vector<Vec2>& half) {
  std::vector<Vec2> pts = half;
  for (size_t i = half.size(); i-- > 0;) pts.push_back({-half[i].x, half[i].y});
  return pts;
}

// Even-odd test against the whole outline, in unit coordinates.
bool inside(const std::vector<Vec2>& pts, float ux, float uy) {
  // Each crossing of a horizontal ray to the right flips the result, so an odd count means inside.
  bool in = false;
  // j starts at the last point, so the first edge checked is the closing edge from the last point
  // back to the first. The division below only runs when the two y values differ, because && stops
  // first. An empty outline returns false.
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    if ((pts[i].y > uy) != (pts[j].y > uy) &&
        ux < (pts[j].x - pts[i].x) * (uy - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      in = !in;
  return in;
}

}  // namespace

void PaintBoss(Canvas& c, int variant) {
  // Variants outside 0..7 are clamped before the picture lookup, for example 6 maps to design 0
  // and 7 to design 3. The seed below still uses the raw variant, so repeated designs get
  // different wear and seams.
  const BossDesign& d = kDesigns[kPictureDesign[std::clamp(variant, 0, 7)]];
  const float w = float(c.width()), h = float(c.height());
  // With 0.485 of the size, a unit coordinate of ±1 lands just inside the canvas: a 200 px wide
  // canvas has sx 97, so x runs from 3 to 197.
  const float cx = w * 0.5f, cy = h * 0.5f, sx = w * 0.485f, sy = h * 0.485f;
  const uint32_t seed = 50u + uint32_t(variant);
  const std::vector<Vec2> outline = mirrored(d.half);
  // Hull: rounded shading across, plates and seams, a little wear.
  c.fill([&](float x, float y) {
    float ux = (x - cx) / sx, uy = (y - cy) / sy;
    if (!inside(outline, ux, uy)) return Rgb{};
    // Dividing by 0.93 tests against an outline shrunk to 93%, so this band is the outer 7% of the
    // hull. Its shade runs from 1.6 at the top (uy -1) down to 1.0 at the bottom.
    if (!inside(outline, ux / 0.93f, uy / 0.93f)) return scaled(d.dark, 1.3f - 0.3f * uy);  // bevelled rim
    // The plate area is the outline shrunk to 70% across and 72% down, moved down by 0.02.
    bool inner = inside(outline, ux / 0.7f, (uy - 0.02f) / 0.72f);
    // Gives a rounded look: 1.0 on the centre line, falling to about 0.67 where |ux| reaches 1.
    float across = 0.6f + 0.4f * std::cos(std::min(1.0f, std::fabs(ux)) * 1.4f);
    float wear = 0.92f + 0.16f * FractalNoise(x / 24.0f, y / 24.0f, 64, seed, 3);
    Rgb base = inner ? d.plate : d.hull;
    // Horizontal seams repeat every 44 px on the plates and every 30 px on the bare hull. Vertical
    // seams repeat every 40 px, measured from 8 px off the centre line, and only where the value
    // noise exceeds 0.6, so they come out broken.
    bool seam = std::fmod(y, inner ? 44.0f : 30.0f) < 1.5f || (std::fmod(std::fabs(x - cx) + 8.0f, 40.0f) < 1.5f &&
                                                               ValueNoise(x / 40.0f, y / 30.0f, 64, seed) > 0.6f);
    // The -0.2 * uy term darkens the lower, gun end of the hull.
    return seam ? d.dark : scaled(base, across * wear - 0.2f * uy);
  });
  // The spine, with running lights.
  c.rect(cx - sx * 0.06f, cy - sy * 0.8f, cx + sx * 0.06f, cy + sy * 0.6f,
         vertical(d.dark, scaled(d.dark, 1.6f), cy - sy, cy + sy));
  // Six lights, 0.22 sy apart, running from -0.7 sy to 0.4 sy, all inside the spine, which ends at
  // 0.6 sy.
  for (int k = 0; k < 6; ++k) c.circle(cx, cy - sy * 0.7f + float(k) * sy * 0.22f, sx * 0.015f + 1.5f, d.core);
  // Engines along the top edge.
  for (float side : {-1.0f, 1.0f})
    for (float ex : {0.18f, 0.4f})
      if (inside(outline, ex, -0.8f)) c.glow(cx + side * ex * sx, cy - sy * 0.86f, sx * 0.08f, {96, 176, 248}, 1.0f);
  // Turrets aim down at the player.
  const float tr = std::min(sx, sy) * 0.085f;
  for (const Vec2& t : d.turrets)
    for (float side : {-1.0f, 1.0f}) {
      // A turret with x 0 is drawn twice at the same spot.
      float tx = cx + side * t.x * sx, ty = cy + t.y * sy;
      // The barrel is drawn first and reaches 1.9 tr downward. The dark disc then covers its root,
      // leaving 0.9 tr of barrel showing.
      c.line(tx, ty, tx, ty + tr * 1.9f, tr * 0.5f, d.dark);
      c.circle(tx, ty, tr, d.dark);
      c.circle(tx, ty, tr * 0.75f, vertical(scaled(d.plate, 1.2f), d.hull, ty - tr, ty + tr));
      c.circle(tx, ty + tr * 0.15f, tr * 0.3f, d.core);
    }
  // The core: the boss's heart, glowing through a dark ring.
  const float kx = cx + d.coreAt.x * sx, ky = cy + d.coreAt.y * sy, kr = d.coreRadius * std::min(sx, sy);
  // This dark disc is larger than the core, so the core painted over it leaves a dark band 0.25 kr
  // wide.
  c.circle(kx, ky, kr * 1.25f, d.dark);
  c.circle(kx, ky, kr, [=](float x, float y) {
    // Distance is measured from a highlight 0.25 kr up and to the left of the centre. The colour
    // is near white there and reaches full core colour at dd 1/1.2.
    float dd = std::hypot(x - kx + kr * 0.25f, y - ky + kr * 0.25f) / kr;
    return mix(Rgb{248, 248, 232}, d.core, dd * 1.2f);
  });
  c.ring(kx, ky, kr * 1.05f, kr * 1.12f, scaled(d.plate, 1.1f));
  // Bevel and outline come last so they act on everything painted before them.
  c.bevel(3);
  c.outline({16, 16, 32});
}

}  // namespace assets
