// Small spreads: two to four small shots leave one point below a boss
// together and fan out as they fall. Every slot drifts sideways at a rate of
// its own, in one part per slot of the group: Move makes pass i for slot i,
// each pass first adding every slot's part (flying or free) and then moving
// and testing slot i, so slot i is tested after i + 1 of the parts.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/fire_point.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kMaxSpreadShots = 4;

struct SmallSpreadGroup : FirePointStep<SmallSpreadGroup> {
  DropShotRecord* shots;
  int count;
  ShotOwner owner;
  float offsetX, offsetY;       // the fire point, from the owner's corner
  float fall;                   // px/s
  float part[kMaxSpreadShots];  // by slot: the sideways px/s of one pass
  ShotPicture picture;          // every slot drawn; a strip steps every frame
  ShotRules rules;
};

// They leave below y 600 only, are cleared by the bomb and kill with 14 to 30
// by 24 to 30; the reset gives every slot a random frame.
inline constexpr ShotRules kSmallSpreadRules = {kLeavesOnlyBelow, {14, 30, 24, 30}, OnBomb::kClear, kFrameRandom10};

// How a spread of N falls (px/s) and parts: by slot, the sideways px/s of one
// pass, so that a slot drifts its part times N a frame.
template <std::size_t N>
struct SpreadMotion {
  float fall;
  float part[N];
};
template <std::size_t N>
constexpr SpreadMotion<N> FallsApart(float fall, const float (&part)[N]) {
  static_assert(N <= kMaxSpreadShots, "spread size");
  SpreadMotion<N> motion = {fall, {}};
  for (std::size_t i = 0; i < N; ++i) motion.part[i] = part[i];
  return motion;
}

// The spreads most bosses fire: a pair falling at 140 px/s, a trio at 120 and
// a four at 110, each on its own parts.
inline constexpr SpreadMotion<2> kPairSpread = FallsApart<2>(140, {-15, 15});
inline constexpr SpreadMotion<3> kTrioSpread = FallsApart<3>(120, {-13, 0, 13});
inline constexpr SpreadMotion<4> kFourSpread = FallsApart<4>(110, {-7, 7, -20, 20});

// One slot a shot, fired from (0, 0) of the owner until FiredFrom says where.
template <std::size_t N>
constexpr SmallSpreadGroup SmallSpread(DropShotRecord (&shots)[N], ShotOwner owner, const SpreadMotion<N>& motion,
                                       ShotPicture picture) {
  SmallSpreadGroup group = {{}, shots, static_cast<int>(N), owner, 0, 0, motion.fall, {}, picture, kSmallSpreadRules};
  for (std::size_t i = 0; i < N; ++i) group.part[i] = motion.part[i];
  return group;
}

void FireSmallSpread(const SmallSpreadGroup& group);
void MoveSmallSpread(const SmallSpreadGroup& group);
void DrawSmallSpread(const SmallSpreadGroup& group);
