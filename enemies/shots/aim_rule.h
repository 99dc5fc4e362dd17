// The aim rule of every aimed shot family and the step along a heading.
// Headings are radians from +x toward +y: pi/2 points straight down.
#pragma once

#include "enemies/shot_records.h"

constexpr double kPi = 3.141592653589793;

// Where a family adds its own turn to the aim: after the half-plane's pi (the
// fans and rings of the enemy kinds and squadrons), or before it (the boss
// columns, fans and rings), which turns the shot the same way on both sides.
enum class TurnOrder { kAfterPi, kBeforePi };

// The heading of the vector (dx, dy): the arctangent of the single-precision
// quotient, or straight down on the vertical; then pi for the left half and
// for a vector straight up or zero, and the turn. Each sum is taken in double
// and stored in single precision.
float AimHeading(float dx, float dy, double turn = 0.0, TurnOrder order = TurnOrder::kAfterPi);

// Arms a shot at (x, y), where it remembers having left from, at `speed`.
void ArmAimedShot(AimedShotRecord& shot, float x, float y, float speed);

// Aims a shot standing at its (x, y) at the ship's corner plus `offset` on
// both axes, and keeps the aim vector in the record.
void AimShot(AimedShotRecord& shot, float offset, double turn = 0.0, TurnOrder order = TurnOrder::kAfterPi);

// One frame's flight along the heading, y first; a hand of -1 flies against
// the heading (the left-hand whips).
void StepAlongHeading(float heading, float speed, float& x, float& y, float hand = 1.0f);
