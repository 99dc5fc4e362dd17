// Aimed fans and aimed rings: a cycle timer sends each wave of a group from
// one gun point at its own moment of the cycle, every shot of the wave aimed
// at the ship and turned by its place in the wave. A fan spreads its shots
// 12 degrees apart; a ring spreads them over the full circle, shot 0 on the
// aim. The shots fly straight on until they leave the field.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/aim_rule.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kMaxWaves = 10;

enum class WaveShape { kFan, kRing };

// When the waves leave: the timer counts Schedule calls, returns to 0 on the
// call that reaches `wrap`, and wave w leaves on the call that sees keys[w].
struct WaveCycle {
  int wrap;
  int keys[kMaxWaves];
};

// Keys step, 2 step, ... for `waves` waves.
constexpr WaveCycle EveryStep(int wrap, int step, int waves) {
  WaveCycle cycle = {wrap, {}};
  for (int w = 0; w < waves && w < kMaxWaves; ++w) cycle.keys[w] = step * (w + 1);
  return cycle;
}

// Where the waves leave from and how they aim: owner, x and y from its
// corner, aim offset, turn order.
struct FanGun {
  ShotOwner owner;  // slot 0 of a kind, or a boss
  float x, y;
  float aimOffset;
  TurnOrder turnOrder;
};

struct AimedFanGroup {
  AimedShotRecord* shots;
  int waves;
  int waveShots;
  WaveShape shape;
  int startSteps;  // fans: shot 0 of a wave turns this many 12-degree steps before the aim
  FanGun gun;
  float speed;
  WaveCycle cycle;
  ShotPicture picture;
  DrawnSlots drawn;
  ShotRules rules;
};

// Every fan and ring leaves at the screen's right edge and is cleared by the
// bomb; its exit margin and the low ends of its box follow its shot.
constexpr ShotRules FanRules(float margin, float boxLeft, float boxTop, FrameRule resetFrame,
                             HeadingRule resetHeading = kHeadingThreeDegrees) {
  return {
      LeavesAnySide(margin, RightEdge::kScreen), {boxLeft, 30, boxTop, 30}, OnBomb::kClear, resetFrame, resetHeading};
}

// A fan centred on the aim: its middle shot flies at the aim point.
constexpr int Centred(int waveShots) { return (waveShots - 1) / 2; }

// Waves of `Shots` 12 degrees apart, shot 0 of each `startSteps` steps before
// the aim (Centred puts the middle shot on it): pool (waves of Shots), start
// steps, gun, speed in px/s, cycle, picture, the slots drawn, rules.
template <int Shots, std::size_t N>
constexpr AimedFanGroup AimedFan(AimedShotRecord (&shots)[N], int startSteps, const FanGun& gun, float speed,
                                 const WaveCycle& cycle, ShotPicture picture, DrawnSlots drawn,
                                 const ShotRules& rules) {
  static_assert(Shots > 0 && N % Shots == 0 && N / Shots <= kMaxWaves, "whole waves");
  return {shots, static_cast<int>(N / Shots), Shots, WaveShape::kFan, startSteps, gun, speed, cycle, picture, drawn,
          rules};
}

// Rings of `Shots` over the full circle: pool (rings of Shots), gun, speed in
// px/s, cycle, picture, the slots drawn, rules.
template <int Shots, std::size_t N>
constexpr AimedFanGroup AimedRing(AimedShotRecord (&shots)[N], const FanGun& gun, float speed, const WaveCycle& cycle,
                                  ShotPicture picture, DrawnSlots drawn, const ShotRules& rules) {
  static_assert(Shots > 0 && N % Shots == 0 && N / Shots <= kMaxWaves, "whole rings");
  return {shots, static_cast<int>(N / Shots), Shots, WaveShape::kRing, 0, gun, speed, cycle, picture, drawn, rules};
}

void ScheduleAimedFan(const AimedFanGroup& group);
// Arms `shot` of the wave starting at slot `first` (a ring ignores `first`).
void SpawnAimedFanShot(const AimedFanGroup& group, int shot, int first);
void MoveAimedFan(const AimedFanGroup& group);
void DrawAimedFan(const AimedFanGroup& group);
