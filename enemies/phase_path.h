// The flight scripts of the squadrons and the large single ships: a path
// clock that runs through a table of legs. Each leg is a closed range of the
// clock; while the clock lies in it the leg sets the ship's speeds, moves the
// ship itself, and calls its fire operations, in that order. A clock between
// two legs matches none: the speeds stay and nothing fires.
#pragma once

#include "enemies/enemy_record.h"
#include "game/play_mode.h"

// A fire operation of a leg and the play mode it is called in.
struct LegFire {
  void (*fire)();  // null: none
  PlayCondition when;
};

constexpr int kMaxLegFires = 3;

// A speed the leg writes, or leaves as it is.
enum class SpeedWrite { kLeft, kWritten };
struct LegSpeed {
  SpeedWrite write;
  float value;
};
constexpr LegSpeed Writes(float value) { return {SpeedWrite::kWritten, value}; }
constexpr LegSpeed kLeavesSpeed = {SpeedWrite::kLeft, 0};

// The leg's own step on one axis, times FrameSeconds: bySpeed × the ship's
// speed on that axis, then perSecond.
struct LegStep {
  float bySpeed;
  float perSecond;
};

struct PathLeg {
  float from, to;  // both ends inclusive
  LegSpeed vx, vy;
  LegStep x, y;
  LegFire fires[kMaxLegFires];  // in calling order
};

// The squadrons' legs set both speeds and may fire.
constexpr PathLeg SpeedLeg(float from, float to, float vx, float vy, LegFire fire = {nullptr, PlayCondition::kAlways}) {
  return {from, to, Writes(vx), Writes(vy), {}, {}, {fire, {}, {}}};
}
// The single ships' legs move the ship themselves.
constexpr PathLeg StepLeg(float from, float to, LegStep x, LegStep y) {
  return {from, to, kLeavesSpeed, kLeavesSpeed, x, y, {}};
}
// A firing leg: stops the ship's sideways entry (vx := 0) and fires.
constexpr PathLeg HoldLeg(float from, float to, LegFire first, LegFire second = {}, LegFire third = {}) {
  return {from, to, Writes(0), kLeavesSpeed, {}, {}, {first, second, third}};
}
constexpr LegStep BySpeed(float sign) { return {sign, 0}; }
constexpr LegStep PerSecond(float speed) { return {0, speed}; }
constexpr LegStep kStill = {0, 0};
constexpr LegFire Fires(void (*fire)(), PlayCondition when = PlayCondition::kAlways) { return {fire, when}; }

// The path clock: the ship's phase, advanced by `rate` per second, or its
// step counter, advanced by one per Move.
enum class PathClock { kPhase, kFrames };

// Where the ship moves by its own speeds: before the clock advances (the
// squadrons), or not at all, the legs moving it (the single ships).
enum class SpeedStep { kBeforeClock, kNone };

struct PhasePath {
  PathClock clock;
  float rate;  // phase units per second; the frame counter's is 1 per Move
  SpeedStep speeds;
  float wrapAt;  // once the clock reaches it, it starts again at `restart`
  float restart;
  const PathLeg* legs;
  int count;
};

template <int N>
constexpr PhasePath PhaseScript(float rate, SpeedStep speeds, float wrapAt, const PathLeg (&legs)[N]) {
  return {PathClock::kPhase, rate, speeds, wrapAt, 0, legs, N};
}
template <int N>
constexpr PhasePath FrameScript(float wrapAt, float restart, const PathLeg (&legs)[N]) {
  return {PathClock::kFrames, 1, SpeedStep::kNone, wrapAt, restart, legs, N};
}

// One Move of a live ship along its path.
void FlyPath(EnemyRecord& ship, const PhasePath& path);
// What arming a ship on this path clears.
void StartPath(EnemyRecord& ship, const PhasePath& path);
