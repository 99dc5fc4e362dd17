#include "engine/blend_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/convert.h"
#include "engine/effect_frame.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"

namespace {

struct SourceRect {
  int x, y, object, sx1, sy1, sx2, sy2;
};

// The walk every blend shares: the rule gives the new destination pixel for
// an opaque source pixel s over destination d at visible column c, row r.
template <class Rule>
int BlendWalk(const SourceRect& a, const Rule& rule) {
  EffectFrame f;
  switch (OpenEffectFrame(a.x, a.y, a.object, a.sx1, a.sy1, a.sx2, a.sy2, f)) {
    case FrameOpen::Invisible:
      return 1;
    case FrameOpen::LockFailed:
      return 0;
    case FrameOpen::Ready:
      break;
  }
  for (int r = 0; r < f.h; ++r) {
    const std::uint16_t* s = f.SrcRow(r);
    std::uint16_t* d = f.DstRow(r);
    for (int c = 0; c < f.w; ++c) {
      if (s[c] != 0) d[c] = rule(f, c, r, s[c], d[c]);
    }
  }
  return 1;
}

// --- full channel values (5 or 6 bits), clamped to the channel -------------

// The display format, read once per call rather than per pixel.
struct Format {
  unsigned shift[3];
  int max[3];
  unsigned Channel(std::uint16_t p, int ch) const { return (p >> shift[ch]) & static_cast<unsigned>(max[ch]); }
  std::uint16_t Pack(const int v[3]) const {
    unsigned out = 0;
    for (int ch = 0; ch < 3; ++ch) out |= static_cast<unsigned>(ClampRange(v[ch], 0, max[ch])) << shift[ch];
    return static_cast<std::uint16_t>(out);
  }
};

Format DisplayFormat() {
  return Format{{RedShift, GreenShift, BlueShift},
                {static_cast<int>(RedMax), static_cast<int>(GreenMax), static_cast<int>(BlueMax)}};
}

// s x sourceWeight + d x destWeight per channel; a zero destWeight never reads d.
struct WeightRule {
  float sourceWeight[3];
  float destWeight[3];
  bool readsDest;
  Format format;
  std::uint16_t operator()(const EffectFrame&, int, int, std::uint16_t s, std::uint16_t d) const {
    int v[3];
    for (int ch = 0; ch < 3; ++ch) {
      float mix = static_cast<float>(format.Channel(s, ch)) * sourceWeight[ch];
      if (readsDest) mix = mix + static_cast<float>(format.Channel(d, ch)) * destWeight[ch];
      v[ch] = TruncToInt(mix);
    }
    return format.Pack(v);
  }
};

WeightRule AlphaWeights(float red, float green, float blue) {
  return WeightRule{{red, green, blue}, {1.0f - red, 1.0f - green, 1.0f - blue}, true, DisplayFormat()};
}

WeightRule ScaleWeights(float red, float green, float blue) {
  return WeightRule{{red, green, blue}, {}, false, DisplayFormat()};
}

// Ramp steps taken by row or column idx: one every `every` past `start`.
int RampSteps(int idx, int start, int every) { return every < 1 || idx <= start ? 0 : (idx - start) / every; }

struct AlphaRampRule {
  float dest[3];  // the destination weights before any step
  bool vertical;
  int start, every;
  Format format;
  std::uint16_t operator()(const EffectFrame&, int c, int r, std::uint16_t s, std::uint16_t d) const {
    int steps = RampSteps(vertical ? r : c, start, every);
    int v[3];
    for (int ch = 0; ch < 3; ++ch) {
      float f = dest[ch];
      if (steps > 0) f = std::max(f - static_cast<float>(steps) * 0.03125f, 0.0f);
      v[ch] = TruncToInt(static_cast<float>(format.Channel(s, ch)) * (1.0f - f) +
                         static_cast<float>(format.Channel(d, ch)) * f);
    }
    return format.Pack(v);
  }
};

// --- 5-bit components through the blend tables ------------------------------

int Level(int level) { return ClampRange(level, 0, 31); }

// CrossfadeTable[ch][k][s][d] with a per-channel k, ramped down by steps.
struct CrossfadeRule {
  int k[3];
  bool ramp, vertical;
  int start, every;
  std::uint16_t operator()(const EffectFrame&, int c, int r, std::uint16_t s, std::uint16_t d) const {
    int steps = ramp ? RampSteps(vertical ? r : c, start, every) : 0;
    const std::uint8_t* sc = ComponentTable[s];
    const std::uint8_t* dc = ComponentTable[d];
    std::uint16_t out = 0;
    for (int ch = 0; ch < 3; ++ch) {
      int kk = steps > 0 ? std::max(k[ch] - steps, 0) : k[ch];
      out |= CrossfadeTable[ch * 32768 + kk * 1024 + sc[ch] * 32 + dc[ch]];
    }
    return out;
  }
};

CrossfadeRule Crossfade(int red, int green, int blue) {
  return CrossfadeRule{{31 - Level(red), 31 - Level(green), 31 - Level(blue)}, false, false, 0, 0};
}

struct AddRule {
  int k;
  std::uint16_t operator()(const EffectFrame&, int, int, std::uint16_t s, std::uint16_t d) const {
    const std::uint8_t* sc = ComponentTable[s];
    const std::uint8_t* dc = ComponentTable[d];
    const std::uint16_t* t = AdditiveTable + k * 1024;
    return t[sc[0] * 32 + dc[0]] | t[32768 + sc[1] * 32 + dc[1]] | t[65536 + sc[2] * 32 + dc[2]];
  }
};

// SubtractiveTable[ch][d][s red]: the source's red taken from every destination channel.
struct SubRule {
  std::uint16_t operator()(const EffectFrame&, int, int, std::uint16_t s, std::uint16_t d) const {
    const std::uint8_t* dc = ComponentTable[d];
    unsigned red = ComponentTable[s][0];
    return SubtractiveTable[dc[0] * 32 + red] | SubtractiveTable[1024 + dc[1] * 32 + red] |
           SubtractiveTable[2048 + dc[2] * 32 + red];
  }
};

// SubtractiveTable[ch][s][31 - level]: the source darkened per channel.
struct SubLevelRule {
  int amount[3];
  std::uint16_t operator()(const EffectFrame&, int, int, std::uint16_t s, std::uint16_t) const {
    const std::uint8_t* sc = ComponentTable[s];
    return SubtractiveTable[sc[0] * 32 + amount[0]] | SubtractiveTable[1024 + sc[1] * 32 + amount[1]] |
           SubtractiveTable[2048 + sc[2] * 32 + amount[2]];
  }
};

SubLevelRule SubLevels(int red, int green, int blue) {
  return SubLevelRule{{31 - Level(red), 31 - Level(green), 31 - Level(blue)}};
}

struct MaskRule {
  std::uint16_t mask;
  std::uint16_t operator()(const EffectFrame&, int, int, std::uint16_t s, std::uint16_t) const {
    return static_cast<std::uint16_t>(s & mask);
  }
};

struct GreyRule {
  std::uint16_t operator()(const EffectFrame&, int, int, std::uint16_t s, std::uint16_t) const {
    const std::uint8_t* sc = ComponentTable[s];
    unsigned g = GreyTable[sc[0] + sc[1] + sc[2]];
    return Pack5(g, g, g);
  }
};

// Outline pixels averaged with the destination beside their transparent neighbours.
struct SmoothRule {
  std::uint16_t operator()(const EffectFrame& f, int c, int r, std::uint16_t s, std::uint16_t) const {
    const std::uint8_t* sc = ComponentTable[s];
    unsigned sum[3] = {sc[0], sc[1], sc[2]};
    unsigned count = 1;
    const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
    const bool present[4] = {c > 0, c<f.w - 1, r> 0, r < f.h - 1};
    for (int i = 0; i < 4; ++i) {
      if (!present[i] || f.SrcRow(r + dr[i])[c + dc[i]] != 0) continue;
      const std::uint8_t* n = ComponentTable[f.DstRow(r + dr[i])[c + dc[i]]];
      for (int ch = 0; ch < 3; ++ch) sum[ch] += n[ch];
      ++count;
    }
    if (count == 1) return s;
    return Pack5(sum[0] / count, sum[1] / count, sum[2] / count);
  }
};

// The n x n box from (c, r), moved back to end at the visible edge; a box
// larger than the visible part is cut to it and averaged over what it holds.
struct BlurRule {
  int n;
  std::uint16_t operator()(const EffectFrame& f, int c, int r, std::uint16_t, std::uint16_t) const {
    int c0 = std::max(std::min(c, f.w - n), 0), r0 = std::max(std::min(r, f.h - n), 0);
    int c1 = std::min(c0 + n, f.w), r1 = std::min(r0 + n, f.h);
    unsigned sum[3] = {0, 0, 0};
    for (int rr = r0; rr < r1; ++rr) {
      const std::uint16_t* row = f.SrcRow(rr);
      for (int cc = c0; cc < c1; ++cc) {
        const std::uint8_t* p = ComponentTable[row[cc]];
        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2];
      }
    }
    unsigned count = static_cast<unsigned>((c1 - c0) * (r1 - r0));
    return Pack5(sum[0] / count, sum[1] / count, sum[2] / count);
  }
};

constexpr int kBlurLimit = 45;

int Warp(const SourceRect& a, int amplitude, int frequency, int step, float scale, float shear) {
  EffectFrame f;
  switch (OpenEffectFrame(a.x, a.y, a.object, a.sx1, a.sy1, a.sx2, a.sy2, f)) {
    case FrameOpen::Invisible:
      return 1;
    case FrameOpen::LockFailed:
      return 0;
    case FrameOpen::Ready:
      break;
  }
  if (step < 1 || f.fullW < 1 || f.fullH < 1) return 1;
  const float fullW = static_cast<float>(f.fullW), fullH = static_cast<float>(f.fullH);
  for (int r = 0; r < f.h; r += step) {
    const std::uint16_t* src = f.SrcRow(r);
    for (int k = 0; k < f.w; k += step) {
      float nx = 2.0f / fullW * static_cast<float>(k) - 1.0f;
      float ny = 2.0f / fullH * static_cast<float>(r) - 1.0f;
      float e = static_cast<float>(std::exp(static_cast<double>(ny * ny - nx * nx)));
      float rho = static_cast<float>(std::sqrt(static_cast<double>(nx * nx + ny * ny)));
      float wave = static_cast<float>(std::cos(static_cast<double>(rho * static_cast<float>(frequency))));
      float v = (wave * e + 1.0f) * static_cast<float>(amplitude) / 2.0f + static_cast<float>(r);
      long long px =
          static_cast<long long>(f.x) + TruncToInt((static_cast<float>(k) + static_cast<float>(r) * shear) * scale);
      long long py = static_cast<long long>(f.y) + TruncToInt(v * scale);
      if (px < ViewRect.left || px >= ViewRect.right || py < ViewRect.top || py >= ViewRect.bottom) continue;
      if (!InsideSurface(f.dst, px, py)) continue;
      PixelAt(f.dst, px, py) = src[k];
    }
  }
  return 1;
}

}  // namespace

namespace engDraw {

int PutHalf(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  const std::uint32_t half = HalfMask;
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2},
                   [half](const EffectFrame&, int, int, std::uint16_t s, std::uint16_t d) {
                     return static_cast<std::uint16_t>(((s >> 1) & half) + ((d >> 1) & half));
                   });
}

int PutAlpha(int x, int y, float alpha, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AlphaWeights(alpha, alpha, alpha));
}

int PutAlphaRgb(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int object, int sx1, int sy1, int sx2,
                int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AlphaWeights(alphaRed, alphaGreen, alphaBlue));
}

int PutCrossfade(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, Crossfade(level, level, level));
}

int PutCrossfadeEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
                   int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, Crossfade(levelRed, levelGreen, levelBlue));
}

int PutAlphaRamp(int x, int y, float alphaRed, float alphaGreen, float alphaBlue, int vertical, std::uint16_t start,
                 int every, int object, int sx1, int sy1, int sx2, int sy2) {
  AlphaRampRule rule{
      {1.0f - alphaRed, 1.0f - alphaGreen, 1.0f - alphaBlue}, vertical != 0, start, every, DisplayFormat()};
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, rule);
}

int PutCrossfadeRamp(int x, int y, int levelRed, int levelGreen, int levelBlue, int vertical, std::uint16_t start,
                     int every, int object, int sx1, int sy1, int sx2, int sy2) {
  CrossfadeRule rule = Crossfade(levelRed, levelGreen, levelBlue);
  rule.ramp = true;
  rule.vertical = vertical != 0;
  rule.start = start;
  rule.every = every;
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, rule);
}

int PutAdd(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AddRule{0});
}

int PutAddLevel(int x, int y, float level, int object, int sx1, int sy1, int sx2, int sy2) {
  int k = ClampRange(TruncToInt(31.0f - level * 31.0f), 0, 31);
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, AddRule{k});
}

int PutSub(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SubRule{});
}

int PutSmooth(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SmoothRule{});
}

int PutChannels(int x, int y, int keepRed, int keepGreen, int keepBlue, int object, int sx1, int sy1, int sx2,
                int sy2) {
  std::uint32_t mask = (keepRed ? RedMask : 0) | (keepGreen ? GreenMask : 0) | (keepBlue ? BlueMask : 0);
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, MaskRule{static_cast<std::uint16_t>(mask)});
}

int PutBright(int x, int y, float factor, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, ScaleWeights(factor, factor, factor));
}

int PutColorScale(int x, int y, float factorRed, float factorGreen, float factorBlue, int object, int sx1, int sy1,
                  int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, ScaleWeights(factorRed, factorGreen, factorBlue));
}

int PutSubLevel(int x, int y, int level, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SubLevels(level, level, level));
}

int PutSubEx(int x, int y, int levelRed, int levelGreen, int levelBlue, int object, int sx1, int sy1, int sx2,
             int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, SubLevels(levelRed, levelGreen, levelBlue));
}

int PutBlur(int x, int y, int n, int object, int sx1, int sy1, int sx2, int sy2) {
  // Outside 1 to 45 the box is meaningless or too costly to sum: nothing drawn.
  if (n < 1 || n > kBlurLimit) return 1;
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, BlurRule{n});
}

int PutGreyscale(int x, int y, int object, int sx1, int sy1, int sx2, int sy2) {
  return BlendWalk({x, y, object, sx1, sy1, sx2, sy2}, GreyRule{});
}

int PutWarp(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int object, int sx1,
            int sy1, int sx2, int sy2) {
  return Warp({x, y, object, sx1, sy1, sx2, sy2}, amplitude, frequency, step, scale, shear);
}

}  // namespace engDraw
