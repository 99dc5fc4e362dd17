// Parking of whole shot pools between stages. A pool is described by one row:
// where its records start, how many there are and how its animation frame and
// heading are set. The resets walk constant tables of rows in a fixed order,
// because every random frame is one draw of the game's generator.
#pragma once
#include <cstddef>

#include "enemies/shot_records.h"

enum FrameRule {
  kFrameRandom10,  // Rand() % 10
  kFrameRandom7,   // Rand() % 7
  kFrameZero,
  kFrameNone,  // the record has no frame: no draw
};

enum HeadingRule {
  kHeadingThreeDegrees,  // -pi/60
  kHeadingFine,          // -3pi/580
};

enum class ShotRecordKind { Drop, Aimed, Curl, Curve, ArmStrike };

union ShotPoolStart {
  constexpr ShotPoolStart(DropShotRecord* p) : drop(p) {}
  constexpr ShotPoolStart(AimedShotRecord* p) : aimed(p) {}
  constexpr ShotPoolStart(CurlShotRecord* p) : curl(p) {}
  constexpr ShotPoolStart(CurveShotRecord* p) : curve(p) {}
  constexpr ShotPoolStart(ArmStrikeState* p) : strike(p) {}
  DropShotRecord* drop;
  AimedShotRecord* aimed;
  CurlShotRecord* curl;
  CurveShotRecord* curve;
  ArmStrikeState* strike;
};

constexpr ShotRecordKind KindOf(const DropShotRecord*) { return ShotRecordKind::Drop; }
constexpr ShotRecordKind KindOf(const AimedShotRecord*) { return ShotRecordKind::Aimed; }
constexpr ShotRecordKind KindOf(const CurlShotRecord*) { return ShotRecordKind::Curl; }
constexpr ShotRecordKind KindOf(const CurveShotRecord*) { return ShotRecordKind::Curve; }
constexpr ShotRecordKind KindOf(const ArmStrikeState*) { return ShotRecordKind::ArmStrike; }

struct ShotPoolRow {
  ShotRecordKind kind;
  ShotPoolStart start;
  int count;
  FrameRule frame;
  HeadingRule heading;
};

template <class R>
constexpr ShotPoolRow MakeRow(R* first, std::size_t count, FrameRule frame, HeadingRule heading) {
  // Curve shots carry no frame, so they never draw.
  return {KindOf(first), first, static_cast<int>(count), KindOf(first) == ShotRecordKind::Curve ? kFrameNone : frame,
          heading};
}

// Rows take the pool itself, so a row always covers exactly the declared slots;
// an A x B pool is parked group after group.
template <class R, std::size_t N>
constexpr ShotPoolRow PoolRow(R (&pool)[N], FrameRule frame = kFrameRandom10,
                              HeadingRule heading = kHeadingThreeDegrees) {
  return MakeRow(&pool[0], N, frame, heading);
}
template <class R, std::size_t A, std::size_t B>
constexpr ShotPoolRow PoolRow(R (&pool)[A][B], FrameRule frame = kFrameRandom10,
                              HeadingRule heading = kHeadingThreeDegrees) {
  return MakeRow(&pool[0][0], A * B, frame, heading);
}
constexpr ShotPoolRow PoolRow(ArmStrikeState& state) {
  return MakeRow(&state, 1, kFrameRandom10, kHeadingThreeDegrees);
}

constexpr float kParkedX = -500.0f;
constexpr float kParkedY = 2550.0f;
constexpr int kParkedIntY = 500;  // records with whole-pixel positions
constexpr float kParkedHeading = static_cast<float>(-3.141592653589793 / 60.0);
constexpr float kParkedHeadingFine = static_cast<float>(-3.0 * 3.141592653589793 / 580.0);

// The frame a parked record gets; draws from the generator for the random rules.
int ParkedFrame(FrameRule rule);

void ParkDropShots(DropShotRecord* pool, int count, FrameRule frame);
void ParkAimedShots(AimedShotRecord* pool, int count, FrameRule frame, HeadingRule heading);
void ParkCurlShots(CurlShotRecord* pool, int count, FrameRule frame, HeadingRule heading);
void ParkCurveShots(CurveShotRecord* pool, int count);
void ParkArmStrikes(ArmStrikeState* states, int count, FrameRule frame);

// Parks the pools of `rows` in order.
void ParkShotPools(const ShotPoolRow* rows, int count);
