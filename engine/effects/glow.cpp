// The glow rays of PutGlow. Every opaque pixel, in order, takes the next
// noise entry and sends its light (its channels shifted down, less the noise)
// out along the chosen rays, one less at each step; a pixel drawing itself
// overwrites the light that reached it before.
#include "engine/effects/glow.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/effects/effect_frame.h"
#include "engine/effects/lane_sets.h"
#include "engine/pixel_tables.h"
#include "engine/screen.h"
#include "engine/state.h"
#include "platform/cpu_lanes.h"
#include "platform/surface_blit.h"

GAME_STATE int GlowNoiseIndex = 0;

// The row walks for each lane set.
#define LANE_HEADER "engine/effects/glow_lanes.h"
#include "platform/each_lane_set.h"

namespace {

// The walks of one instruction set.
struct GlowWalks {
  decltype(&GlowWalk<PlainSet>::LightRow) light;
  decltype(&GlowWalk<PlainSet>::SumRow) sum;
  decltype(&GlowWalk<PlainSet>::AddRow) add;
  decltype(&GlowWalk<PlainSet>::FadeRow) fade;
};

template <class Walk>
GlowWalks WalksOf() {
  return {Walk::LightRow, Walk::SumRow, Walk::AddRow, Walk::FadeRow};
}

GlowWalks ChooseWalks() {
#if defined(__x86_64__)
  if (HasWideLanes()) return WalksOf<wide::GlowWalk<WideSet>>();
  if (HasAvx2()) return WalksOf<avx2::GlowWalk<Avx2Set>>();
#endif
  return WalksOf<GlowWalk<PlainSet>>();
}

constexpr int kBlock = 64;  // the widest lanes' bytes
int RoundUp(int n, int to) { return (n + to - 1) / to * to; }

// The light of the picture, a byte a channel, and where it lies: row r's
// red, green and blue planes follow each other, each `margin` dark bytes,
// the row's values and `margin` dark bytes again, so that a ray step that
// moves its light sideways reads darkness past a row's ends; rows lie `pitch`
// bytes apart, with dark gaps between them. The keep planes lie alike: 0
// where a pixel draws itself, 255 elsewhere.
struct GlowLight {
  std::uint8_t* light;  // row 0's first plane
  std::uint8_t* keep;   // null when no pixel draws itself
  int w, h, margin, plane, span, pitch;
  bool operator==(const GlowLight& o) const {
    return light == o.light && keep == o.keep && w == o.w && h == o.h && margin == o.margin;
  }
  const std::uint8_t* Row(int r) const { return light + static_cast<long long>(r) * pitch; }
  const std::uint8_t* KeepRow(int r) const { return keep + static_cast<long long>(r) * pitch; }
  std::uint8_t* Plane(std::uint8_t* rows, int r, int ch) const {
    return rows + static_cast<long long>(r) * pitch + ch * plane + margin;
  }
};

// The layout for a picture w x h; its sums row of `span` bytes (and a block
// past them) follows. Only the values get written from call to call, so the
// margins and gaps are laid out again only when the layout changes.
GlowLight LayOut(int w, int h, int margin, bool drawSelf, std::uint8_t*& sums) {
  GlowLight g{nullptr, nullptr, w, h, margin, w + 2 * margin, 0, 0};
  g.span = RoundUp(3 * g.plane, kBlock);
  const int gap = RoundUp(margin, kBlock);
  g.pitch = g.span + gap;
  const std::size_t rows = static_cast<std::size_t>(gap) + static_cast<std::size_t>(h) * g.pitch;
  static std::vector<std::uint8_t> buffer;
  std::uint8_t* base = Scratch(buffer, (drawSelf ? 2 : 1) * rows + g.span + 3 * kBlock);
  base += (kBlock - reinterpret_cast<std::uintptr_t>(base) % kBlock) % kBlock;
  g.light = base + gap;
  g.keep = drawSelf ? g.light + rows : nullptr;
  sums = base + (drawSelf ? 2 : 1) * rows;
  static GlowLight last{};
  if (!(g == last)) {
    std::memset(base, 0, rows);
    if (drawSelf) std::memset(base + rows, 0xFF, rows);
    last = g;
  }
  return g;
}

// The rays a row of targets gathers, by the picture row their light comes
// from: the row above (it reaches them before they draw themselves), the row
// itself and the row below. Each ray is its bit and the columns it moves a step.
struct RayRow {
  int rowSign;
  int count;
  int bit[3], columnSign[3];
};
const RayRow kRayRows[3] = {
    {1, 3, {0x02, 0x01, 0x04}, {0, -1, 1}},   // down, down-left, down-right
    {0, 2, {0x08, 0x10}, {-1, 1}},            // left, right
    {-1, 3, {0x40, 0x20, 0x80}, {0, -1, 1}},  // up, up-left, up-right
};

// Every row's light faded by each step, made as the rows of targets come
// to need it: step k of a ray reads row s's light less k + 1, its own row
// of it. The rows live in a ring of as many as a row of targets reads (its
// own, `longest` above and `longest` below), laid out as the light rows.
struct Fading {
  const GlowLight* g;
  const int* steps;  // of every row, 0 beyond the picture
  int longest, ring;
  std::uint8_t* rows;
  std::uint8_t** slot;  // where each picture row's faded rows lie in the ring
  int made;             // the rows up to here are made

  Fading(const GlowLight& light, const int* rowSteps, int most, int firstTarget)
      : g(&light), steps(rowSteps), longest(most), ring(2 * most + 1), made(std::max(firstTarget - most, 0)) {
    const int gap = g->pitch - g->span;
    static std::vector<std::uint8_t> buffer;
    std::uint8_t* base =
        Scratch(buffer, static_cast<std::size_t>(gap) + static_cast<std::size_t>(ring) * longest * g->pitch + kBlock);
    base += (kBlock - reinterpret_cast<std::uintptr_t>(base) % kBlock) % kBlock;
    std::memset(base, 0, static_cast<std::size_t>(gap));
    rows = base + gap;
    static std::vector<std::uint8_t*> slots;
    slot = Scratch(slots, static_cast<std::size_t>(g->h));
  }

  std::uint8_t* Row(int s, int k) const { return slot[s] + static_cast<long long>(k) * g->pitch; }

  // Makes the rows that target row t reads.
  void MakeFor(int t, const GlowWalks& walks) {
    for (; made <= std::min(t + longest, g->h - 1); ++made) {
      slot[made] = rows + static_cast<long long>(made % ring) * longest * g->pitch;
      for (int k = 0; k < steps[made]; ++k) {
        walks.fade(Row(made, k), g->Row(made), k + 1, g->pitch);
      }
    }
  }
};

// The light that rows of targets gather, as terms: step k of a ray reads
// its faded row k columns back.
struct Gathering {
  const Fading* fading;
  const int* steps;
  int columnSign[3][3], count[3];  // the chosen rays of each of kRayRows
  bool left, right;

  Gathering(const Fading& rows, int rays) : fading(&rows), steps(rows.steps), count{0, 0, 0} {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < kRayRows[i].count; ++j) {
        if ((rays & kRayRows[i].bit[j]) != 0) columnSign[i][count[i]++] = kRayRows[i].columnSign[j];
      }
    }
    left = (rays & 0x08) != 0, right = (rays & 0x10) != 0;
  }

  // The rays of kRayRows[i] from the rows above or below target row t.
  int Across(int i, int t, GlowTerm* out) const {
    int n = 0;
    for (int k = 0; k < fading->longest; ++k) {
      const int s = t - kRayRows[i].rowSign * (k + 1);
      if (k >= steps[s]) continue;
      const std::uint8_t* row = fading->Row(s, k);
      for (int j = 0; j < count[i]; ++j) out[n++] = row - columnSign[i][j] * k;
    }
    return n;
  }

  // Target row t's terms: `pre` comes before its pixels draw themselves
  // (from above, and the right ray past its first step: it comes from pixels
  // to the left), `post` after. Gives their counts.
  void Terms(int t, GlowTerm* pre, int& preCount, GlowTerm* post, int& postCount) const {
    preCount = Across(0, t, pre);
    postCount = Across(2, t, post);
    for (int k = 0; k < steps[t]; ++k) {
      const std::uint8_t* row = fading->Row(t, k);
      if (left) post[postCount++] = row + k;
      if (right && k > 0) pre[preCount++] = row - k;
      if (right && k == 0) post[postCount++] = row;
    }
  }
};

// Capped additions commute, so every target's light is summed first and
// added to it once, in bytes that stop at 255 (a channel stops at 31 anyway).
// A pixel drawing itself overwrites the light that came before it: its sum
// starts again there.
void Glow(const EffectFrame& f, const int shift[3], int rays, bool drawSelf) {
  const GlowWalks walks = ChooseWalks();
  // No light goes beyond 31 >> shift less one step: so far the rays reach.
  const int brightest = 31 >> std::min({shift[0], shift[1], shift[2]});
  const int reach = std::max(brightest - 1, 0), margin = std::max(brightest - 2, 0);
  std::uint8_t* sums = nullptr;
  const GlowLight g = LayOut(f.w, f.h, margin, drawSelf, sums);
  // Every row's steps, with rows of none above and below as far as a target
  // row that far out looks.
  static std::vector<int> stepBuffer;
  int* steps = Scratch(stepBuffer, static_cast<std::size_t>(f.h + 4 * reach)) + 2 * reach;
  std::fill(steps - 2 * reach, steps + f.h + 2 * reach, 0);
  int longest = 0;
  for (int r = 0; r < f.h; ++r) {
    std::uint8_t* const light[3] = {g.Plane(g.light, r, 0), g.Plane(g.light, r, 1), g.Plane(g.light, r, 2)};
    std::uint8_t* const keep[3] = {drawSelf ? g.Plane(g.keep, r, 0) : nullptr,
                                   drawSelf ? g.Plane(g.keep, r, 1) : nullptr,
                                   drawSelf ? g.Plane(g.keep, r, 2) : nullptr};
    // Step k lights k + 1 rows and k columns away with the light less k + 1.
    steps[r] = std::max(walks.light(f.SrcRow(r), f.w, shift, light, keep, GlowNoiseIndex) - 1, 0);
    longest = std::max(longest, steps[r]);
  }

  // Only what lies inside the view, the surface and the rays' reach takes
  // light; the picture lies inside all three.
  const long long left = std::max({0LL, static_cast<long long>(ViewRect.left), f.x - 1LL * margin});
  const long long right = std::min(
      {static_cast<long long>(f.dst->width), static_cast<long long>(ViewRect.right), f.x + f.w + 1LL * margin});
  const long long top = std::max({0LL, static_cast<long long>(ViewRect.top), f.y - 1LL * reach});
  const long long bottom = std::min(
      {static_cast<long long>(f.dst->height), static_cast<long long>(ViewRect.bottom), f.y + f.h + 1LL * reach});
  const int n = static_cast<int>(std::max(right - left, 0LL)), drawnAt = static_cast<int>(f.x - left);
  // A picture row to draw, as wide as the row of targets (0 beside the picture).
  static std::vector<std::uint16_t> drawnBuffer;
  std::uint16_t* drawn = Scratch(drawnBuffer, static_cast<std::size_t>(n) + kBlock);
  std::fill(drawn, drawn + n + kBlock, std::uint16_t{0});
  Fading fading(g, steps, longest, static_cast<int>(top - f.y));
  const Gathering gather(fading, rays);
  GlowTerm pre[8 * 31], post[8 * 31];
  for (long long y = top; y < bottom; ++y) {
    const int t = static_cast<int>(y - f.y);
    const bool draws = drawSelf && t >= 0 && t < f.h;
    int preCount = 0, postCount = 0;
    fading.MakeFor(t, walks);
    gather.Terms(t, pre, preCount, post, postCount);
    if (preCount + postCount == 0 || n == 0) {
      if (draws) plat::CopyRowKeyed(f.DstRow(t), f.SrcRow(t), f.w, 0);
      continue;
    }
    if (draws) std::memcpy(drawn + drawnAt, f.SrcRow(t), static_cast<std::size_t>(f.w) * sizeof(std::uint16_t));
    walks.sum(sums, g.span, pre, preCount, draws ? g.KeepRow(t) : nullptr, post, postCount);
    walks.add(&PixelAt(f.dst, left, y), sums + margin - drawnAt, g.plane, n, draws ? drawn : nullptr);
  }
}

}  // namespace

namespace engDraw {

int PutGlow(int x, int y, int shiftRed, int shiftGreen, int shiftBlue, int rays, int drawSelf, int object, int sx1,
            int sy1, int sx2, int sy2) {
  // A shift of 5 or more already leaves nothing; below 0 it shifts nothing.
  const int shift[3] = {ClampRange(shiftRed, 0, 5), ClampRange(shiftGreen, 0, 5), ClampRange(shiftBlue, 0, 5)};
  return OnFrame({x, y, object, sx1, sy1, sx2, sy2},
                 [&shift, rays, drawSelf](const EffectFrame& f) { Glow(f, shift, rays, drawSelf != 0); });
}

}  // namespace engDraw
