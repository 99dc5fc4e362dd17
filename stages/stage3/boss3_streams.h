// The stage-3 boss's aimed streams: twenty-four slow lines from two guns
// whose turns cover the whole circle in 30-degree steps, four fast lines
// straight at the ship and two bending lines, one row each, and their named
// operations. Only the lines within 90 degrees of the ship's direction are
// ever fired.
#pragma once

#include <cstddef>

#include "enemies/bosses/boss3_state.h"
#include "enemies/shots/aimed_streams.h"
#include "game/asset_handles.h"

namespace boss3 {

// A line's turn is turnSteps times this value, so +3 steps is π/2, and both +6 and −6 steps come
// to ±π, pointing straight away from the aim.
inline constexpr double kStreamTurn = 2 * kPi / 12;  // 30 degrees, clockwise on the screen
// Five speeds rising from 170 to 270; the first step is 30 and the rest are 20.
inline constexpr LineSpeeds kSlowLine = {{170, 200, 230, 250, 270}};
// Five speeds in steps of 20, from 260 to 340. The slowest of these is still close to the slow
// line's fastest, 270.
inline constexpr LineSpeeds kFastLine = {{260, 280, 300, 320, 340}};
// The fast line's five speeds, continued by three more steps of 20 up to 400, for eight in all.
inline constexpr LineSpeeds kBendLine = {{260, 280, 300, 320, 340, 360, 380, 400}};
// Out to its side at half its speed and down at a tenth, until the bend
// clock, at 260 a second, has passed 300.
inline constexpr LineBend kBendLeft = {-1, 2, 10, 260, 300};
// Mirrors kBendLeft, with only the side (+1 against −1) differing. Both bends therefore end when
// the clock passes 300, about 300 / 260 ≈ 1.15 seconds in.
inline constexpr LineBend kBendRight = {+1, 2, 10, 260, 300};

// Every line aims at the ship's corner + 15, turned before the half-plane's
// pi; it is freed whole where it stands once its slowest shot has left (the
// right edge is the screen's), is drawn whole and outlives the bomb.
template <std::size_t S>
constexpr AimedStreamGroup Line(AimedShotRecord (&shots)[S], float x, float y, int turnSteps, LineSpeeds speeds,
                                const LineBend& bend = kStraightLine) {
  // The turn is computed here: Line(…, 85, 100, −4, …) gives −4 × π/6 = −2π/3. Every setting
  // except the pool, gun point, turn, speeds and bend is fixed in this one call, so a change here
  // reaches all thirty groups. The bend defaults to kStraightLine, so only the two bend streams
  // pass one.
  return SingleLine(shots, {BossOf(Boss3State), 0, x, y, 15, turnSteps * kStreamTurn, TurnOrder::kBeforePi}, speeds,
                    LineFreeing::kWholeLine, FreedShots::kLeftInPlace, Still(ImgVall3011, 30, 30), DrawnSlots::kAll,
                    RightEdge::kScreen, OnBomb::kKeep, kFrameRandom10, bend);
}

}  // namespace boss3

// Aimed streams: pool, gun (x, y), turn in 30-degree steps, speeds, bend.
inline constexpr AimedStreamGroup kBoss3AimedStream1 =
    boss3::Line(Boss3AimedStream1Pool, 85, 100, +5, boss3::kSlowLine);
// Stream 2 shares stream 1's gun and speeds; each step down the list lowers the turn by one step,
// or 30 degrees.
inline constexpr AimedStreamGroup kBoss3AimedStream2 =
    boss3::Line(Boss3AimedStream2Pool, 85, 100, +4, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream3 =
    boss3::Line(Boss3AimedStream3Pool, 85, 100, +3, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream4 =
    boss3::Line(Boss3AimedStream4Pool, 85, 100, +2, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream5 =
    boss3::Line(Boss3AimedStream5Pool, 85, 100, +1, boss3::kSlowLine);
// Turn 0: the left gun's slow line points straight at the aim point.
inline constexpr AimedStreamGroup kBoss3AimedStream6 = boss3::Line(Boss3AimedStream6Pool, 85, 100, 0, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream7 =
    boss3::Line(Boss3AimedStream7Pool, 85, 100, -1, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream8 =
    boss3::Line(Boss3AimedStream8Pool, 85, 100, -2, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream9 =
    boss3::Line(Boss3AimedStream9Pool, 85, 100, -3, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream10 =
    boss3::Line(Boss3AimedStream10Pool, 85, 100, -4, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream11 =
    boss3::Line(Boss3AimedStream11Pool, 85, 100, -5, boss3::kSlowLine);
// The left gun's last line, at −6 steps (−180 degrees), completes its twelve directions.
inline constexpr AimedStreamGroup kBoss3AimedStream12 =
    boss3::Line(Boss3AimedStream12Pool, 85, 100, -6, boss3::kSlowLine);
// The right gun at 325, 100 sits 240 to the right of the left gun and counts its turns the other
// way, from −5 upward.
inline constexpr AimedStreamGroup kBoss3AimedStream13 =
    boss3::Line(Boss3AimedStream13Pool, 325, 100, -5, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream14 =
    boss3::Line(Boss3AimedStream14Pool, 325, 100, -4, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream15 =
    boss3::Line(Boss3AimedStream15Pool, 325, 100, -3, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream16 =
    boss3::Line(Boss3AimedStream16Pool, 325, 100, -2, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream17 =
    boss3::Line(Boss3AimedStream17Pool, 325, 100, -1, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream18 =
    boss3::Line(Boss3AimedStream18Pool, 325, 100, 0, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream19 =
    boss3::Line(Boss3AimedStream19Pool, 325, 100, +1, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream20 =
    boss3::Line(Boss3AimedStream20Pool, 325, 100, +2, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream21 =
    boss3::Line(Boss3AimedStream21Pool, 325, 100, +3, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream22 =
    boss3::Line(Boss3AimedStream22Pool, 325, 100, +4, boss3::kSlowLine);
inline constexpr AimedStreamGroup kBoss3AimedStream23 =
    boss3::Line(Boss3AimedStream23Pool, 325, 100, +5, boss3::kSlowLine);
// At +6 steps (π), the right gun's line points straight away from the aim, as stream 12 does.
inline constexpr AimedStreamGroup kBoss3AimedStream24 =
    boss3::Line(Boss3AimedStream24Pool, 325, 100, +6, boss3::kSlowLine);
// The fast lines have turn 0 and use kFastLine speeds. Gun x 105 is 20 to the right of the slow
// left gun at 85.
inline constexpr AimedStreamGroup kBoss3AimedStream25 =
    boss3::Line(Boss3AimedStream25Pool, 105, 100, 0, boss3::kFastLine);
inline constexpr AimedStreamGroup kBoss3AimedStream26 =
    boss3::Line(Boss3AimedStream26Pool, 305, 100, 0, boss3::kFastLine);
// The lower fast pair fires from height 140, 40 below the other guns, and 30 further out to each
// side than streams 25 and 26: 75 against 105.
inline constexpr AimedStreamGroup kBoss3AimedStream27 =
    boss3::Line(Boss3AimedStream27Pool, 75, 140, 0, boss3::kFastLine);
inline constexpr AimedStreamGroup kBoss3AimedStream28 =
    boss3::Line(Boss3AimedStream28Pool, 335, 140, 0, boss3::kFastLine);
// Bend stream 1 uses kBendLeft and bend stream 2 uses kBendRight, both from the upper fast pair's
// points, so the two mirror each other about x 205.
inline constexpr AimedStreamGroup kBoss3BendStream1 =
    boss3::Line(Boss3BendStream1Pool, 105, 100, 0, boss3::kBendLine, boss3::kBendLeft);
inline constexpr AimedStreamGroup kBoss3BendStream2 =
    boss3::Line(Boss3BendStream2Pool, 305, 100, 0, boss3::kBendLine, boss3::kBendRight);

// Streams 1 and 2 have only Draw and Move here. Their Fire functions, like those of streams 10 to
// 14 and 22 to 24, are declared at the end.
void DrawBoss3AimedStream1();
void MoveBoss3AimedStream1();
void DrawBoss3AimedStream2();
void MoveBoss3AimedStream2();
void DrawBoss3AimedStream3();
// Streams 3 to 9 and 15 to 21 declare all three functions, matching the Fire functions the slow
// sweeps call.
void FireBoss3AimedStream3();
void MoveBoss3AimedStream3();
void DrawBoss3AimedStream4();
void FireBoss3AimedStream4();
void MoveBoss3AimedStream4();
void DrawBoss3AimedStream5();
void FireBoss3AimedStream5();
void MoveBoss3AimedStream5();
void DrawBoss3AimedStream6();
void FireBoss3AimedStream6();
void MoveBoss3AimedStream6();
void DrawBoss3AimedStream7();
void FireBoss3AimedStream7();
void MoveBoss3AimedStream7();
void DrawBoss3AimedStream8();
void FireBoss3AimedStream8();
void MoveBoss3AimedStream8();
void DrawBoss3AimedStream9();
void FireBoss3AimedStream9();
void MoveBoss3AimedStream9();
void DrawBoss3AimedStream10();
void MoveBoss3AimedStream10();
void DrawBoss3AimedStream11();
void MoveBoss3AimedStream11();
void DrawBoss3AimedStream12();
void MoveBoss3AimedStream12();
void DrawBoss3AimedStream13();
void MoveBoss3AimedStream13();
void DrawBoss3AimedStream14();
void MoveBoss3AimedStream14();
void DrawBoss3AimedStream15();
void FireBoss3AimedStream15();
void MoveBoss3AimedStream15();
void DrawBoss3AimedStream16();
void FireBoss3AimedStream16();
void MoveBoss3AimedStream16();
void DrawBoss3AimedStream17();
void FireBoss3AimedStream17();
void MoveBoss3AimedStream17();
void DrawBoss3AimedStream18();
void FireBoss3AimedStream18();
void MoveBoss3AimedStream18();
void DrawBoss3AimedStream19();
void FireBoss3AimedStream19();
void MoveBoss3AimedStream19();
void DrawBoss3AimedStream20();
void FireBoss3AimedStream20();
void MoveBoss3AimedStream20();
void DrawBoss3AimedStream21();
void FireBoss3AimedStream21();
void MoveBoss3AimedStream21();
void DrawBoss3AimedStream22();
void MoveBoss3AimedStream22();
void DrawBoss3AimedStream23();
void MoveBoss3AimedStream23();
void DrawBoss3AimedStream24();
void MoveBoss3AimedStream24();
// The fast lines and bend streams declare all three functions; the phase fires them from its
// attack windows.
void DrawBoss3AimedStream25();
void FireBoss3AimedStream25();
void MoveBoss3AimedStream25();
void DrawBoss3AimedStream26();
void FireBoss3AimedStream26();
void MoveBoss3AimedStream26();
void DrawBoss3AimedStream27();
void FireBoss3AimedStream27();
void MoveBoss3AimedStream27();
void DrawBoss3AimedStream28();
void FireBoss3AimedStream28();
void MoveBoss3AimedStream28();
void DrawBoss3BendStream1();
void FireBoss3BendStream1();
void MoveBoss3BendStream1();
void DrawBoss3BendStream2();
void FireBoss3BendStream2();
void MoveBoss3BendStream2();

// Unwired: nothing in play calls these; they complete their groups' named operations.
void FireBoss3AimedStream1();
void FireBoss3AimedStream2();
// Each stream here turns four or more steps, at least 120 degrees from the aim; for example,
// stream 10 is at −4 steps.
void FireBoss3AimedStream10();
void FireBoss3AimedStream11();
void FireBoss3AimedStream12();
void FireBoss3AimedStream13();
void FireBoss3AimedStream14();
void FireBoss3AimedStream22();
void FireBoss3AimedStream23();
void FireBoss3AimedStream24();
