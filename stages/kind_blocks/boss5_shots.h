// Call blocks of Boss5's shot patterns where two stages move them that several stage scripts run alike, named once.
#pragma once

#include "stages/script_conditions.h"
#include "stages/stage5/boss5_aimed.h"
#include "stages/stage5/boss5_drops.h"
#include "stages/stage5/boss5_spreads.h"
#include "stages/stage_row.h"

// Boss5's arc volleys, in the order they are moved.
inline constexpr StageCall kBoss5ArcVolleys[] = {
    MoveDraw(MoveBoss5ArcVolley4, DrawBoss5ArcVolley4), MoveDraw(MoveBoss5ArcVolley5, DrawBoss5ArcVolley5),
    MoveDraw(MoveBoss5ArcVolley2, DrawBoss5ArcVolley2), MoveDraw(MoveBoss5ArcVolley3, DrawBoss5ArcVolley3),
    MoveDraw(MoveBoss5ArcVolley1, DrawBoss5ArcVolley1),
};
// With extra attacks the volleys move a second step, not drawn.
inline constexpr StageCall kBoss5ArcVolleysMovedAgain[] = {
    {MoveBoss5ArcVolley4, kExtra}, {MoveBoss5ArcVolley5, kExtra}, {MoveBoss5ArcVolley2, kExtra},
    {MoveBoss5ArcVolley3, kExtra}, {MoveBoss5ArcVolley1, kExtra},
};
// Boss5's aimed ring, twin drops and small spreads.
inline constexpr StageCall kBoss5RingDropsAndSpreads[] = {
    MoveDraw(MoveBoss5AimedRing1, DrawBoss5AimedRing1),       MoveDraw(MoveBoss5TwinDropInner, DrawBoss5TwinDropInner),
    MoveDraw(MoveBoss5TwinDropOuter, DrawBoss5TwinDropOuter), MoveDraw(MoveBoss5SmallSpread2, DrawBoss5SmallSpread2),
    MoveDraw(MoveBoss5SmallSpread3A, DrawBoss5SmallSpread3A), MoveDraw(MoveBoss5SmallSpread3B, DrawBoss5SmallSpread3B),
    MoveDraw(MoveBoss5SmallSpread3C, DrawBoss5SmallSpread3C), MoveDraw(MoveBoss5SmallSpread3D, DrawBoss5SmallSpread3D),
    MoveDraw(MoveBoss5SmallSpread3E, DrawBoss5SmallSpread3E), MoveDraw(MoveBoss5SmallSpread4, DrawBoss5SmallSpread4),
};
