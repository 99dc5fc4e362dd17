// The player's ship and the enemy ships, from shape tables.
#include <algorithm>
#include <cmath>

#include "tools/assets/art.h"
#include "tools/assets/ship_model.h"

namespace assets {

namespace {

constexpr float kPi = 3.14159265f;
using K = ShapeKind;
using R = Role;

// Tables of shape kind, role and points in unit space. Y runs from about -1 at the nose to 1 at
// the tail, and Pair and Hull entries list only points with x of 0 or more. A later entry can
// cover an earlier one: kSaucer nests ovals from largest to smallest with the same centre.
const ShipModel kPlayerModel = {
    {K::Pair, R::Body, {{0.12f, 0.0f}, {0.9f, 0.55f}, {0.92f, 0.8f}, {0.5f, 0.72f}, {0.12f, 0.62f}}},
    {K::Pair, R::Accent, {{0.45f, 0.36f}, {0.88f, 0.6f}, {0.89f, 0.72f}, {0.45f, 0.52f}}},
    {K::Pair, R::Dark, {{0.17f, -0.15f}, {0.3f, 0.02f}, {0.3f, 0.55f}, {0.19f, 0.55f}}},
    {K::Hull, R::Body, {{0.0f, -1.0f}, {0.1f, -0.75f}, {0.19f, -0.2f}, {0.21f, 0.6f}, {0.14f, 0.95f}, {0.0f, 0.95f}}},
    {K::Hull, R::Accent, {{0.0f, -0.98f}, {0.05f, -0.8f}, {0.05f, -0.62f}, {0.0f, -0.6f}}},
    {K::Pair, R::Accent, {{0.1f, 0.45f}, {0.34f, 0.98f}, {0.1f, 0.88f}}, true},
    {K::Oval, R::Glass, {{0.0f, -0.36f}, {0.08f, 0.2f}}, true},
    {K::Oval, R::Lamp, {{0.09f, 0.96f}, {0.055f, 0.06f}}},
};

const ShipModel kDart = {
    {K::Pair, R::Body, {{0.15f, -0.1f}, {0.85f, 0.45f}, {0.85f, 0.65f}, {0.15f, 0.45f}}},
    {K::Pair, R::Accent, {{0.5f, 0.22f}, {0.84f, 0.46f}, {0.84f, 0.56f}, {0.5f, 0.36f}}},
    {K::Hull, R::Body, {{0.0f, -1.0f}, {0.14f, -0.6f}, {0.18f, 0.3f}, {0.12f, 0.8f}, {0.0f, 0.9f}}},
    {K::Pair, R::Dark, {{0.1f, 0.5f}, {0.35f, 0.95f}, {0.1f, 0.85f}}},
    {K::Oval, R::Glass, {{0.0f, -0.35f}, {0.08f, 0.2f}}},
    {K::Oval, R::Lamp, {{0.0f, 0.9f}, {0.07f, 0.07f}}},
};

// clang-format off
const ShipModel kDelta = {
    {K::Hull, R::Body, {{0.0f, -1.0f}, {0.2f, -0.4f}, {0.9f, 0.6f}, {0.9f, 0.8f}, {0.3f, 0.7f}, {0.15f, 0.9f}, {0.0f, 0.85f}}},
    {K::Hull, R::Dark, {{0.0f, -0.5f}, {0.12f, -0.2f}, {0.5f, 0.5f}, {0.12f, 0.6f}, {0.0f, 0.6f}}},
    {K::Pair, R::Accent, {{0.68f, 0.38f}, {0.9f, 0.6f}, {0.9f, 0.8f}, {0.68f, 0.7f}}},
    {K::Oval, R::Glass, {{0.0f, -0.3f}, {0.07f, 0.18f}}},
    {K::Oval, R::Lamp, {{0.13f, 0.86f}, {0.06f, 0.05f}}},
};
// clang-format on

// clang-format off
const ShipModel kSaucer = {
    {K::Oval, R::Body, {{0.0f, 0.0f}, {1.0f, 0.62f}}},
    {K::Oval, R::Dark, {{0.0f, 0.0f}, {0.8f, 0.47f}}},
    {K::Oval, R::Accent, {{0.0f, 0.0f}, {0.62f, 0.36f}}},
    {K::Oval, R::Body, {{0.0f, 0.0f}, {0.52f, 0.3f}}},
    {K::Oval, R::Glass, {{0.0f, -0.05f}, {0.3f, 0.2f}}},
    {K::Oval, R::Lamp, {{0.7f, 0.0f}, {0.06f, 0.06f}}},
    {K::Oval, R::Lamp, {{0.45f, 0.3f}, {0.06f, 0.06f}}},
    {K::Oval, R::Lamp, {{0.45f, -0.3f}, {0.06f, 0.06f}}},
};
// clang-format on

const ShipModel kTwin = {
    {K::Pair, R::Dark, {{0.2f, -0.1f}, {0.6f, -0.2f}, {0.6f, 0.2f}, {0.2f, 0.35f}}},
    {K::Pair, R::Body, {{0.55f, -0.55f}, {0.75f, -0.55f}, {0.78f, 0.9f}, {0.52f, 0.9f}}},
    {K::Pair, R::Accent, {{0.55f, -0.55f}, {0.75f, -0.55f}, {0.75f, -0.32f}, {0.55f, -0.32f}}},
    {K::Pair, R::Dark, {{0.55f, 0.85f}, {0.75f, 0.85f}, {0.72f, 1.0f}, {0.58f, 1.0f}}},
    {K::Hull, R::Body, {{0.0f, -0.9f}, {0.22f, -0.6f}, {0.25f, 0.5f}, {0.1f, 0.8f}, {0.0f, 0.8f}}},
    {K::Oval, R::Glass, {{0.0f, -0.45f}, {0.1f, 0.2f}}},
    {K::Oval, R::Lamp, {{0.0f, 0.3f}, {0.08f, 0.08f}}},
};

const ShipModel kLancer = {
    {K::Pair, R::Body, {{0.25f, 0.3f}, {0.9f, -0.2f}, {0.95f, 0.05f}, {0.28f, 0.65f}}},
    {K::Pair, R::Accent, {{0.7f, -0.05f}, {0.9f, -0.2f}, {0.95f, 0.05f}, {0.75f, 0.17f}}},
    {K::Hull, R::Body, {{0.0f, -1.0f}, {0.18f, -0.7f}, {0.3f, 0.2f}, {0.25f, 0.9f}, {0.0f, 0.95f}}},
    {K::Hull, R::Dark, {{0.0f, 0.6f}, {0.16f, 0.65f}, {0.13f, 1.0f}, {0.0f, 1.0f}}},
    {K::Oval, R::Glass, {{0.0f, -0.4f}, {0.1f, 0.22f}}},
    {K::Oval, R::Lamp, {{0.0f, 0.2f}, {0.08f, 0.08f}}},
};

const ShipModel kBomber = {
    {K::Pair, R::Body, {{0.2f, -0.2f}, {0.85f, 0.25f}, {0.85f, 0.6f}, {0.2f, 0.5f}}},
    {K::Pair, R::Dark, {{0.35f, 0.3f}, {0.5f, 0.3f}, {0.5f, 0.75f}, {0.35f, 0.75f}}},
    {K::Pair, R::Body, {{0.72f, 0.0f}, {0.92f, 0.0f}, {0.92f, 0.95f}, {0.72f, 0.95f}}},
    {K::Pair, R::Accent, {{0.72f, 0.0f}, {0.92f, 0.0f}, {0.92f, 0.18f}, {0.72f, 0.18f}}},
    {K::Pair, R::Dark, {{0.74f, 0.9f}, {0.9f, 0.9f}, {0.88f, 1.0f}, {0.76f, 1.0f}}},
    {K::Hull, R::Body, {{0.0f, -0.95f}, {0.2f, -0.7f}, {0.26f, 0.6f}, {0.0f, 0.8f}}},
    {K::Oval, R::Glass, {{0.0f, -0.5f}, {0.1f, 0.2f}}},
    {K::Oval, R::Lamp, {{0.0f, 0.35f}, {0.09f, 0.09f}}},
};

const ShipModel kCrab = {
    {K::Pair, R::Body, {{0.4f, 0.3f}, {0.95f, 0.6f}, {0.9f, 0.8f}, {0.4f, 0.6f}}},
    {K::Pair, R::Accent, {{0.25f, -0.3f}, {0.8f, -0.8f}, {0.62f, -1.0f}, {0.45f, -0.72f}, {0.15f, -0.45f}}},
    {K::Oval, R::Body, {{0.0f, 0.1f}, {0.52f, 0.58f}}},
    {K::Oval, R::Dark, {{0.0f, 0.15f}, {0.36f, 0.42f}}},
    {K::Hull, R::Accent, {{0.0f, -0.2f}, {0.08f, -0.2f}, {0.08f, 0.55f}, {0.0f, 0.55f}}},
    {K::Oval, R::Lamp, {{0.18f, -0.25f}, {0.08f, 0.08f}}},
};

// clang-format off
const ShipModel kCruiser = {
    {K::Pair, R::Body, {{0.5f, 0.1f}, {0.95f, 0.45f}, {0.95f, 0.7f}, {0.5f, 0.6f}}},
    {K::Pair, R::Accent, {{0.8f, 0.33f}, {0.95f, 0.45f}, {0.95f, 0.7f}, {0.8f, 0.66f}}},
    {K::Hull, R::Body, {{0.0f, -1.0f}, {0.25f, -0.8f}, {0.35f, -0.2f}, {0.5f, 0.1f}, {0.5f, 0.7f}, {0.3f, 0.95f}, {0.0f, 0.95f}}},
    {K::Hull, R::Dark, {{0.0f, -0.65f}, {0.14f, -0.5f}, {0.2f, 0.6f}, {0.0f, 0.72f}}},
    {K::Oval, R::Dark, {{0.32f, -0.1f}, {0.1f, 0.1f}}},
    {K::Oval, R::Lamp, {{0.32f, -0.1f}, {0.05f, 0.05f}}},
    {K::Oval, R::Dark, {{0.32f, 0.4f}, {0.1f, 0.1f}}},
    {K::Oval, R::Lamp, {{0.32f, 0.4f}, {0.05f, 0.05f}}},
    {K::Oval, R::Glass, {{0.0f, 0.15f}, {0.12f, 0.22f}}},
    {K::Oval, R::Lamp, {{0.2f, 0.93f}, {0.07f, 0.05f}}},
};
// clang-format on

const ShipModel kGunship = {
    {K::Pair, R::Dark, {{0.4f, -0.2f}, {0.58f, -0.2f}, {0.58f, 0.3f}, {0.4f, 0.3f}}},
    {K::Pair, R::Body, {{0.55f, -0.6f}, {0.85f, -0.6f}, {0.9f, 0.6f}, {0.55f, 0.6f}}},
    {K::Pair, R::Dark, {{0.62f, -0.95f}, {0.78f, -0.95f}, {0.78f, -0.6f}, {0.62f, -0.6f}}},
    {K::Pair, R::Accent, {{0.6f, 0.0f}, {0.87f, 0.0f}, {0.88f, 0.16f}, {0.6f, 0.16f}}},
    {K::Hull, R::Body, {{0.0f, -0.8f}, {0.3f, -0.7f}, {0.45f, -0.2f}, {0.4f, 0.7f}, {0.2f, 0.9f}, {0.0f, 0.9f}}},
    {K::Oval, R::Glass, {{0.0f, -0.3f}, {0.12f, 0.22f}}},
    {K::Oval, R::Lamp, {{0.0f, 0.5f}, {0.1f, 0.1f}}},
};

// Chooses which model, colour scheme and rotation a PaintEnemy variant uses.
struct EnemyDesign {
  const ShipModel* model;
  ShipColours colours;
  float angleDegrees;  // 0: nose down, the way enemies fly
};

// Each scheme holds five colours in the order ShipColours declares them. One scheme can dress
// several models in kEnemies.
const ShipColours kRed{{200, 64, 56}, {88, 32, 40}, {248, 200, 64}, {120, 220, 248}, {248, 240, 120}};
const ShipColours kGreen{{96, 168, 88}, {40, 72, 48}, {232, 216, 88}, {248, 120, 96}, {248, 248, 160}};
const ShipColours kTeal{{72, 168, 168}, {32, 64, 80}, {232, 120, 56}, {248, 236, 128}, {248, 120, 80}};
const ShipColours kOrange{{224, 136, 48}, {96, 56, 32}, {200, 48, 40}, {120, 220, 248}, {248, 248, 160}};
const ShipColours kBlue{{88, 120, 200}, {40, 48, 96}, {248, 200, 72}, {248, 96, 96}, {248, 240, 160}};
const ShipColours kOlive{{144, 144, 80}, {64, 64, 40}, {216, 72, 48}, {120, 220, 248}, {248, 200, 96}};
const ShipColours kPurple{{152, 96, 200}, {56, 40, 88}, {240, 200, 96}, {120, 248, 200}, {248, 160, 248}};
const ShipColours kCyan{{80, 184, 216}, {32, 72, 104}, {248, 248, 248}, {248, 128, 72}, {248, 248, 128}};
const ShipColours kMagenta{{200, 72, 168}, {80, 32, 72}, {248, 200, 232}, {248, 248, 120}, {248, 240, 96}};
const ShipColours kSteel{{136, 152, 176}, {56, 64, 88}, {200, 72, 56}, {120, 220, 248}, {248, 224, 96}};
const ShipColours kRust{{176, 96, 80}, {72, 48, 48}, {200, 200, 208}, {96, 200, 248}, {248, 200, 64}};
const ShipColours kGold{{216, 184, 88}, {96, 72, 40}, {168, 56, 200}, {120, 248, 232}, {248, 248, 200}};

// Indexed by PaintEnemy's variant. Entries 8 and 9, and entries 10 and 11, are the same ship
// turned by equal and opposite angles.
const EnemyDesign kEnemies[] = {
    {&kDart, kRed, 0},      {&kDelta, kGreen, 0},   {&kCruiser, kGreen, 0},  {&kSaucer, kTeal, 0},
    {&kTwin, kOrange, 0},   {&kLancer, kBlue, 0},   {&kBomber, kOlive, 0},   {&kDelta, kPurple, 0},
    {&kDart, kOrange, -45}, {&kDart, kOrange, 45},  {&kGunship, kCyan, -20}, {&kGunship, kCyan, 20},
    {&kCrab, kMagenta, 0},  {&kCruiser, kSteel, 0}, {&kGunship, kRust, 0},   {&kSaucer, kPurple, 0},
    {&kDelta, kOrange, 0},  {&kSaucer, kGold, 0},
};

// One entry per squadron picture; angles[k] turns the ship drawn in cell k.
struct SquadronDesign {
  ShipColours colours;
  float angles[5];
};
// The first two sweep from 90° either side to nose down in 22.5° steps. The last two run between
// 150° and 30° in 30° steps. The sign of the first angle also sets the bank direction.
const SquadronDesign kSquadrons[] = {
    {kBlue, {-90, -67.5f, -45, -22.5f, 0}},
    {kBlue, {90, 67.5f, 45, 22.5f, 0}},
    {kGreen, {-150, -120, -90, -60, -30}},
    {kGreen, {150, 120, 90, 60, 30}},
};

// Indexed by variant or type modulo 2.
const ShipColours kPlayerColours[] = {
    {{216, 224, 240}, {64, 80, 120}, {56, 112, 232}, {248, 96, 72}, {120, 232, 248}},
    {{120, 184, 112}, {48, 72, 56}, {240, 144, 40}, {120, 220, 248}, {248, 232, 120}},
};

const Rgb kOutline{16, 16, 32};

void EnemyInFocus(Canvas& c, const ShipModel& model, const ShipColours& colours, float angleDegrees, float bank) {
  const float w = float(c.FocusWidth()), h = float(c.FocusHeight());
  // The ship spans 0.46 of the smaller focus side each way from the centre, leaving a small
  // margin.
  const float s = std::min(w, h) * 0.46f;
  // Adding kPi turns the models, which have their nose at y -1, so that angle 0 points the nose
  // down. Degrees become radians, so 45 adds π/4.
  DrawShip(c, model, colours, {w * 0.5f, h * 0.5f, s, s, kPi + angleDegrees * kPi / 180.0f, bank});
  // The bevel grows with the ship, at least 1: s 44 gives 1 and s 92 gives 3. It runs before the
  // outline so the dark edge stays crisp.
  c.bevel(std::max(1, int(s / 24.0f)));
  c.outline(kOutline);
}

}  // namespace

void PaintPlayerShip(Canvas& c, int variant) {
  c.EachCell(60, 70, [&](int k, int) {
    // Bank is (k - 3) / 3, so cell 3 is level, cell 0 gives -1 and cell 6 gives 1.
    DrawShip(c, kPlayerModel, kPlayerColours[variant % 2], {30, 35, 29, 32, 0, float(k - 3) / 3.0f});
    c.bevel(1);
    // An engine glow near the bottom of the 70 px cell, at y 68.
    c.glow(30, 68, 6, {96, 200, 248}, 0.8f);
    c.outline(kOutline);
  });
}

void PaintEnemy(Canvas& c, int variant) {
  // Out-of-range variants use the first or last design.
  const EnemyDesign& d = kEnemies[std::clamp(variant, 0, int(std::size(kEnemies)) - 1)];
  EnemyInFocus(c, *d.model, d.colours, d.angleDegrees, 0);
}

void PaintSquadron(Canvas& c, int variant) {
  const SquadronDesign& d = kSquadrons[std::clamp(variant, 0, 3)];
  const int cell = c.height();
  c.EachCell(cell, cell, [&](int k, int) {
    // Cell k uses angles[k], so at most five cells fit. Bank follows sin(kπ/4) at a magnitude of
    // 0.6: zero in cell 0, peaking in cell 2 and back to zero in cell 4. It is positive when the
    // first angle is negative.
    EnemyInFocus(c, kDart, d.colours, d.angles[k], std::sin(float(k) * kPi / 4.0f) * (d.angles[0] < 0 ? 0.6f : -0.6f));
  });
}

// The title and select screens show the player's ship large.
void DrawPlayerShipAt(Canvas& c, int type, float cx, float cy, float size) {
  // Height is scaled 1.1 times the width, and type modulo 2 picks the palette.
  DrawShip(c, kPlayerModel, kPlayerColours[type % 2], {cx, cy, size, size * 1.1f, 0, 0});
  // The engine glow sits 1.15 size below the centre, at a quarter of the size.
  c.glow(cx, cy + size * 1.15f, size * 0.25f, {96, 200, 248}, 0.9f);
}

}  // namespace assets
