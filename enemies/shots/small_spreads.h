// Small spreads: two to four small shots leave one point below a boss
// together and fan out as they fall. Every slot drifts sideways at a rate of
// its own, in one part per slot of the group: Move makes pass i for slot i,
// each pass first adding every slot's part (flying or free) and then moving
// and testing slot i, so slot i is tested after i + 1 of the parts.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kMaxSpreadShots = 4;

struct SmallSpreadGroup {
  DropShotRecord* shots;
  int count;
  ShotOwner owner;
  float x, y;                   // the fire point, from the owner's corner
  float fall;                   // px/s
  float part[kMaxSpreadShots];  // by slot: the sideways px/s of one pass
  ShotPicture picture;          // every slot drawn; a strip steps every frame
  ShotRules rules;
};

// They leave below y 600 only, are cleared by the bomb and kill with 14 to 30
// by 24 to 30; the reset gives every slot a random frame.
inline constexpr ShotRules kSmallSpreadRules = {kLeavesOnlyBelow, {14, 30, 24, 30}, OnBomb::kClear, kFrameRandom10};

template <std::size_t N>
constexpr SmallSpreadGroup SmallSpread(DropShotRecord (&shots)[N], ShotOwner owner, float x, float y, float fall,
                                       const float (&part)[N], ShotPicture picture) {
  static_assert(N <= kMaxSpreadShots, "spread size");
  SmallSpreadGroup group = {shots, static_cast<int>(N), owner, x, y, fall, {}, picture, kSmallSpreadRules};
  for (std::size_t i = 0; i < N; ++i) group.part[i] = part[i];
  return group;
}

// The spreads most bosses fire: a pair falling at 140 px/s, a trio at 120 and
// a four at 110, each on its own parts.
inline constexpr float kPairSpreadParts[] = {-15, 15};
inline constexpr float kTrioSpreadParts[] = {-13, 0, 13};
inline constexpr float kFourSpreadParts[] = {-7, 7, -20, 20};
template <std::size_t N>
constexpr SmallSpreadGroup PairSpread(DropShotRecord (&shots)[N], ShotOwner owner, float x, float y,
                                      ShotPicture picture) {
  return SmallSpread(shots, owner, x, y, 140, kPairSpreadParts, picture);
}
template <std::size_t N>
constexpr SmallSpreadGroup TrioSpread(DropShotRecord (&shots)[N], ShotOwner owner, float x, float y,
                                      ShotPicture picture) {
  return SmallSpread(shots, owner, x, y, 120, kTrioSpreadParts, picture);
}
template <std::size_t N>
constexpr SmallSpreadGroup FourSpread(DropShotRecord (&shots)[N], ShotOwner owner, float x, float y,
                                      ShotPicture picture) {
  return SmallSpread(shots, owner, x, y, 110, kFourSpreadParts, picture);
}

void FireSmallSpread(const SmallSpreadGroup& group);
void MoveSmallSpread(const SmallSpreadGroup& group);
void DrawSmallSpread(const SmallSpreadGroup& group);
