// Full screens, panels, digits and texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/art.h"
#include "tools/assets/font.h"
#include "tools/assets/noise.h"

namespace assets {

namespace {

const Rgb kInk{24, 16, 40};
const Rgb kWhite{240, 244, 248};
const Rgb kGold{248, 216, 96};
const Rgb kAmber{232, 120, 24};

// Callers pass the top and bottom of the text itself, so the full pale-to-amber gradient spans
// each line.
Paint GoldFace(float top, float bottom) { return vertical({248, 248, 200}, kAmber, top, bottom); }

// A vertical sky gradient with 220 random stars. The same seed always gives the same sky.
void space(Canvas& c, Rgb top, Rgb bottom, uint32_t seed) {
  c.fill(vertical(top, bottom, 0, float(c.height())));
  Random rng(seed);
  for (int k = 0; k < 220; ++k) {
    float x = rng.range(0, float(c.width())), y = rng.range(0, float(c.height()));
    float b = rng.unit();
    // The glow is drawn before the star's pixel, so the pixel stays on top. Only stars with b
    // above 0.93 get one.
    if (b > 0.93f) c.glow(x, y, 4, {200, 220, 248}, 1.0f);
    // Star brightness ranges from 0.35 up to full.
    c.set(int(x), int(y), scaled(Rgb{208, 216, 248}, 0.35f + 0.65f * b));
  }
}

// A banded planet filling the lower part of the picture, with a thin bright rim.
void planet(Canvas& c, float cx, float cy, float r, Rgb light, Rgb dark, uint32_t seed) {
  // The glow reaches 12% past the planet at half the light colour.
  c.glow(cx, cy, r * 1.12f, scaled(light, 0.5f), 0.8f);
  c.circle(cx, cy, r, [=](float x, float y) {
    // Dividing x by 160 but y by only 18 stretches the noise sideways into bands.
    float band = FractalNoise(x / 160.0f, y / 18.0f, 64, seed, 3);
    // Light comes from a point 0.5 r left of and 0.6 r above the centre. Brightness is clamped to
    // 0.15..1, so the night side never goes fully black.
    float lit = std::clamp(1.1f - 0.9f * std::hypot(x - cx + r * 0.5f, y - cy + r * 0.6f) / (r * 1.5f), 0.15f, 1.0f);
    return scaled(mix(dark, light, band), lit);
  });
  c.ring(cx, cy, r - 2, r, scaled(light, 1.2f));
}

// Leaves a 3 px border of edge colour around a fill that is 1.4 times brighter at the top.
void frame(Canvas& c, float x0, float y0, float x1, float y1, Rgb fill, Rgb edge) {
  c.rect(x0, y0, x1, y1, edge);
  c.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, vertical(scaled(fill, 1.4f), fill, y0, y1));
}

void KeyRow(Canvas& c, float y, const std::string& key, const std::string& label) {
  // Text width at scale 2 plus 7 px of padding on each side, which is why the key text starts at
  // 67.
  const float keyW = float(TextWidth(key, 2) + 14);
  frame(c, 60, y, 60 + keyW, y + 24, {48, 56, 104}, {168, 184, 232});
  DrawText(c, key, 67, y + 5, 2, kWhite, {});
  // Labels all start at x 150 whatever the key width, so they line up in one column.
  DrawText(c, label, 150, y + 5, 2, kGold, kInk);
}

}  // namespace

void PaintTitle(Canvas& c, int) {
  space(c, {8, 8, 32}, {32, 12, 64}, 81);
  planet(c, 340, 600, 260, {120, 168, 232}, {40, 56, 120}, 82);
  // All the texts on this screen are centred on x 220.
  DrawPlayerShipAt(c, 0, 140, 330, 58);
  DrawTextCentred(c, "ZEB KORVANE", 220, 56, 6, GoldFace(56, 98), kInk);
  DrawTextCentred(c, "TELVIRO VUNE", 220, 120, 5, GoldFace(120, 155), kInk);
  c.rect(70, 180, 370, 183, kAmber);
  DrawTextCentred(c, "PRESS ENTER", 300, 400, 2, kWhite, kInk);
  DrawTextCentred(c, "ARROWS MOVE  C V SHIFT CTRL FIRE", 220, 450, 1, Rgb{176, 192, 232}, kInk);
}

void PaintEndingStill(Canvas& c, int variant) {
  // Variant 0 is the homecoming scene; every other variant shows the closing card.
  if (variant == 0) {
    space(c, {8, 16, 48}, {120, 64, 96}, 83);
    c.glow(300, 330, 170, {248, 200, 120}, 1.0f);
    c.circle(300, 330, 34, vertical({248, 248, 224}, {248, 200, 96}, 296, 364));
    // The centre lies far below the picture, so only the top arc of the planet shows, starting at
    // y 340.
    planet(c, 220, 900, 560, {96, 160, 112}, {32, 72, 64}, 84);
    DrawPlayerShipAt(c, 0, 150, 240, 26);
    DrawTextCentred(c, "HOME AT LAST", 220, 40, 3, GoldFace(40, 61), kInk);
  } else {
    space(c, {4, 8, 24}, {16, 16, 48}, 85);
    planet(c, 220, 290, 110, {216, 176, 120}, {96, 64, 56}, 86);
    DrawTextCentred(c, "THE END", 220, 80, 6, GoldFace(80, 122), kInk);
    DrawTextCentred(c, "THANK YOU FOR PLAYING", 220, 420, 2, kWhite, kInk);
  }
}

void PaintShipSelect(Canvas& c, int) {
  space(c, {8, 8, 40}, {16, 24, 64}, 87);
  DrawTextCentred(c, "SELECT YOUR SHIP", 220, 40, 3, GoldFace(40, 61), kInk);
  for (int type = 0; type < 2; ++type) {
    // Two 180 px panels, at x 30 and at x 230.
    const float x0 = 30.0f + float(type) * 200.0f;
    frame(c, x0, 110, x0 + 180, 400, {24, 32, 72}, {136, 152, 216});
    DrawPlayerShipAt(c, type, x0 + 90, 220, 60);
    DrawTextCentred(c, type == 0 ? "F5" : "F6", x0 + 90, 320, 4, kWhite, kInk);
    DrawTextCentred(c, type == 0 ? "TYPE 1" : "TYPE 2", x0 + 90, 364, 2, kGold, kInk);
  }
}

void PaintLevelSelect(Canvas& c, int) {
  space(c, {8, 8, 40}, {24, 16, 56}, 88);
  DrawTextCentred(c, "LEVEL SELECT", 220, 40, 4, GoldFace(40, 68), kInk);
  const char* rows[][2] = {{"F1", "START LEVEL 1"}, {"F2", "START LEVEL 3"}, {"SPACE", "BACKDROP"},
                           {"M", "MOUSE"},          {"K", "KEYBOARD"},       {"O", "NO DEATH"}};
  float y = 120;
  for (const auto& row : rows) {
    KeyRow(c, y, row[0], row[1]);
    // Six rows 52 px apart, from y 120 down to y 380.
    y += 52;
  }
}

void PaintContinue(Canvas& c, int) {
  const float w = float(c.width()), h = float(c.height());
  // The frame covers the whole canvas, so its 3 px border is the panel edge.
  frame(c, 0, 0, w, h, {16, 24, 72}, {120, 160, 248});
  DrawTextCentred(c, "CONTINUE?", w / 2, 18, 3, GoldFace(18, 39), kInk);
  DrawTextCentred(c, "PRESS Y", w / 2, 62, 2, kWhite, kInk);
}

void PaintBanner(Canvas& c, int) {
  const float w = float(c.width());
  c.glow(w / 2, 50, 130, {96, 64, 16}, 0.8f);
  DrawTextCentred(c, "MISSION", w / 2, 10, 5, GoldFace(10, 45), kInk);
  DrawTextCentred(c, "COMPLETE", w / 2, 56, 5, GoldFace(56, 91), kInk);
}

void PaintBigDigits(Canvas& c, int) {
  c.EachCell(20, 25, [&](int d, int) {
    // Builds the digit from '0' + d, which gives a digit glyph only for d from 0 to 9.
    DrawText(c, std::string(1, char('0' + d)), 3, 2, 3, vertical(kWhite, {96, 200, 248}, 2, 23), kInk);
  });
}

void PaintPanelStrip(Canvas& c, int) {
  const Rgb face{248, 240, 200};
  for (int d = 0; d < 10; ++d) {
    // Ten 7×10 cells in a row at y 70; for example, digit 9 starts at x 71.
    c.focus(7 * d + 8, 70, 7, 10);
    DrawText(c, std::string(1, char('0' + d)), 1, 1, 1, face, {});
  }
  c.FocusAll();
  // The gradient factor (x - 81) / 55 runs from 0 at the left end to 1 at x 136.
  c.rect(81, 71, 136, 79, [](float x, float) { return mix(Rgb{248, 48, 32}, Rgb{248, 216, 48}, (x - 81) / 55); });
  for (int k = 0; k < 7; ++k) {
    // Seven 1 px bars, 3 px apart, growing taller and brighter left to right: k 0 starts at y 76
    // with 0.4 brightness, k 6 at y 70 with 1.0.
    const float x = 139.0f + 3.0f * float(k), top = 70.0f + float(6 - k);
    c.rect(x + 1, top, x + 2, 80, vertical(scaled(kWhite, 0.4f + 0.1f * float(k)), {64, 96, 160}, top, 80));
  }
  c.focus(170, 70, 24, 10);  // bomb icon
  // These coordinates are relative to the focused 24×10 area, not the canvas.
  c.ellipse(13, 5, 7, 4, vertical({248, 160, 64}, {184, 48, 24}, 1, 9));
  c.polygon({{4, 1}, {7, 5}, {4, 9}}, Rgb{216, 216, 232});
  c.focus(200, 70, 24, 10);  // lives icon: a tiny ship
  c.polygon({{12, 0}, {20, 9}, {12, 7}, {4, 9}}, Rgb{216, 224, 240});
  c.rect(11, 3, 13, 6, Rgb{56, 112, 232});
  c.FocusAll();
}

void PaintSpare(Canvas& c, int) {
  const float m = c.width() * 0.5f;
  // A plain grey disc at 40% of the half width.
  c.circle(m, m, m * 0.4f, Rgb{96, 104, 128});
}

}  // namespace assets
