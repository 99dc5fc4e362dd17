// Spin streams: a gun sends one shot at a time on a counter, each on a
// heading turned 10 degrees further than the one before, so the stream sweeps
// round its gun. Slot k always leaves on heading step k, turned the group's
// way: with sign -1 the shots start to the left and turn counter-clockwise on
// the screen, with +1 they start to the right and turn clockwise, the two
// mirror images about the vertical through the gun.
//
// A triple spin stream holds three rings of 36 that release one heading
// together at three speeds; a long spin stream holds turns of 36 that it
// sweeps one after another, one shot a call.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kSpinSteps = 36;  // heading steps of a whole turn
constexpr int kMaxSpinRings = 3;

enum class SpinLayout {
  kOneTurn,          // slot k fires on key(k)
  kRingsTogether,    // slot 36j + k fires on key(k), at ring j's speed
  kTurnsInSequence,  // slot 36j + k fires on key(36j + k), on heading step k
};

// The counter counts Schedule calls and returns to `restart` on the call that
// reaches `threshold`; slot k (k from `firstSlot`) fires on the count
// step * (k + shift). In a run of turns a slot's heading step must reach
// `firstSlot` too, so each turn leaves out the same first steps.
struct SpinKeys {
  int threshold, restart;
  int step, shift;
  int firstSlot;
};

struct SpinStreamGroup {
  AimedShotRecord* shots;
  int slots;
  int* counter;  // kept beside the owner's state
  ShotOwner owner;
  float x, y;  // the gun, from the owner's corner
  float speeds[kMaxSpinRings];
  int sign;  // -1 or +1: both the heading and the flight are turned by it
  SpinLayout layout;
  SpinKeys keys;
  ShotPicture picture;  // every slot drawn; a strip steps on every frame
  ShotRules rules;
};

// One turn of 36 shots: pool, counter, owner, gun x and y, speed, turn sign,
// keys, picture, rules.
template <std::size_t N>
constexpr SpinStreamGroup SpinStream(AimedShotRecord (&shots)[N], int& counter, ShotOwner owner, float x, float y,
                                     float speed, int sign, const SpinKeys& keys, ShotPicture picture,
                                     const ShotRules& rules) {
  static_assert(N == kSpinSteps, "one turn");
  return {shots, static_cast<int>(N), &counter, owner, x, y, {speed, speed, speed}, sign, SpinLayout::kOneTurn,
          keys, picture, rules};
}

// Three rings of one turn each, released together.
template <std::size_t N>
constexpr SpinStreamGroup TripleSpinStream(AimedShotRecord (&shots)[N], int& counter, ShotOwner owner, float x,
                                           float y, const float (&speeds)[kMaxSpinRings], int sign,
                                           const SpinKeys& keys, ShotPicture picture, const ShotRules& rules) {
  static_assert(N == kMaxSpinRings * kSpinSteps, "three rings");
  return {shots, static_cast<int>(N), &counter, owner, x, y, {speeds[0], speeds[1], speeds[2]}, sign,
          SpinLayout::kRingsTogether, keys, picture, rules};
}

// Turns of 36 shots swept one after another.
template <std::size_t N>
constexpr SpinStreamGroup LongSpinStream(AimedShotRecord (&shots)[N], int& counter, ShotOwner owner, float x, float y,
                                         float speed, int sign, const SpinKeys& keys, ShotPicture picture,
                                         const ShotRules& rules) {
  static_assert(N % kSpinSteps == 0 && N <= kMaxSpinRings * kSpinSteps, "whole turns");
  return {shots, static_cast<int>(N), &counter, owner, x, y, {speed, speed, speed}, sign,
          SpinLayout::kTurnsInSequence, keys, picture, rules};
}

void ScheduleSpinStream(const SpinStreamGroup& group);
// Arms `slot` on heading step `step` (Schedule passes the slot itself).
void SpawnSpinShot(const SpinStreamGroup& group, int slot, int step);
void MoveSpinStream(const SpinStreamGroup& group);
void DrawSpinStream(const SpinStreamGroup& group);
