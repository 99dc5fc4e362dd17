// The spare boss AltBoss4's aimed beams, one row each, and their named
// operations: three from a left gun turned 12, 24 and 36 degrees
// anticlockwise off the ship, three from a right gun turned clockwise.
#pragma once

#include "enemies/bosses/alt_boss4_state.h"
#include "enemies/shots/aimed_beams.h"

namespace alt_boss4 {

inline constexpr double kBeamTurn = 2 * 2 * kPi / 60;  // 12 degrees, clockwise on the screen

// Six points from a gun 150 below the boss's top edge, aimed at the ship's
// corner + 25, the turn added before the half-plane's pi.
constexpr LineGun BeamGun(float x, double turn) {
  return {BossOf(AltBoss4State), 0, x, 150, 25, turn, TurnOrder::kBeforePi};
}
inline constexpr LineSpeeds kBeamSpeeds = {{260, 280, 300, 320, 340, 360}};
// Six passes a Draw; yellow to orange, from a 5-pixel tail to a 9-pixel head.
inline constexpr BeamLook kBeamLook = {6, 250, 5, 100, {{230, 5}, {220, 6}, {210, 7}, {200, 8}, {230, 9}}};

}  // namespace alt_boss4

// Aimed beams: pool, gun (x, turn), speeds, look.
inline constexpr AimedBeamGroup kAltBoss4AimedBeam1 =
    AimedBeam(AltBoss4AimedBeam1Pool, alt_boss4::BeamGun(205, -alt_boss4::kBeamTurn), alt_boss4::kBeamSpeeds,
              alt_boss4::kBeamLook);
inline constexpr AimedBeamGroup kAltBoss4AimedBeam2 =
    AimedBeam(AltBoss4AimedBeam2Pool, alt_boss4::BeamGun(245, +alt_boss4::kBeamTurn), alt_boss4::kBeamSpeeds,
              alt_boss4::kBeamLook);
inline constexpr AimedBeamGroup kAltBoss4AimedBeam3 =
    AimedBeam(AltBoss4AimedBeam3Pool, alt_boss4::BeamGun(205, -2 * alt_boss4::kBeamTurn), alt_boss4::kBeamSpeeds,
              alt_boss4::kBeamLook);
inline constexpr AimedBeamGroup kAltBoss4AimedBeam4 =
    AimedBeam(AltBoss4AimedBeam4Pool, alt_boss4::BeamGun(245, +2 * alt_boss4::kBeamTurn), alt_boss4::kBeamSpeeds,
              alt_boss4::kBeamLook);
inline constexpr AimedBeamGroup kAltBoss4AimedBeam5 =
    AimedBeam(AltBoss4AimedBeam5Pool, alt_boss4::BeamGun(205, -3 * alt_boss4::kBeamTurn), alt_boss4::kBeamSpeeds,
              alt_boss4::kBeamLook);
inline constexpr AimedBeamGroup kAltBoss4AimedBeam6 =
    AimedBeam(AltBoss4AimedBeam6Pool, alt_boss4::BeamGun(245, +3 * alt_boss4::kBeamTurn), alt_boss4::kBeamSpeeds,
              alt_boss4::kBeamLook);

void DrawAltBoss4AimedBeam1();
void FireAltBoss4AimedBeam1();
void MoveAltBoss4AimedBeam1();
void DrawAltBoss4AimedBeam2();
void FireAltBoss4AimedBeam2();
void MoveAltBoss4AimedBeam2();
void DrawAltBoss4AimedBeam3();
void FireAltBoss4AimedBeam3();
void MoveAltBoss4AimedBeam3();
void DrawAltBoss4AimedBeam4();
void FireAltBoss4AimedBeam4();
void MoveAltBoss4AimedBeam4();
void DrawAltBoss4AimedBeam5();
void FireAltBoss4AimedBeam5();
void MoveAltBoss4AimedBeam5();
void DrawAltBoss4AimedBeam6();
void FireAltBoss4AimedBeam6();
void MoveAltBoss4AimedBeam6();
