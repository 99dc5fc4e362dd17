// Call blocks of Boss2's shot patterns where two stages move them that several stage scripts run alike, named once.
#pragma once

#include "stages/stage2/boss2_aimed.h"
#include "stages/stage2/boss2_drops.h"
#include "stages/stage2/boss2_spreads.h"
#include "stages/stage_row.h"

// Boss2's aimed rings, arc volleys, mid drops and small spreads.
inline constexpr StageCall kBoss2RingsVolleysAndSpreads[] = {
    MoveDraw(MoveBoss2AimedRingLeft, DrawBoss2AimedRingLeft),
    MoveDraw(MoveBoss2AimedRingRight, DrawBoss2AimedRingRight),
    MoveDraw(MoveBoss2ArcVolley4, DrawBoss2ArcVolley4),
    MoveDraw(MoveBoss2ArcVolley5, DrawBoss2ArcVolley5),
    MoveDraw(MoveBoss2WideArcVolleyLeft, DrawBoss2WideArcVolleyLeft),
    MoveDraw(MoveBoss2WideArcVolleyRight, DrawBoss2WideArcVolleyRight),
    MoveDraw(MoveBoss2ArcVolley2, DrawBoss2ArcVolley2),
    MoveDraw(MoveBoss2ArcVolley3, DrawBoss2ArcVolley3),
    MoveDraw(MoveBoss2ArcVolley1, DrawBoss2ArcVolley1),
    MoveDraw(MoveBoss2TwinDropMid, DrawBoss2TwinDropMid),
    MoveDraw(MoveBoss2SplitDrop, DrawBoss2SplitDrop),
    MoveDraw(MoveBoss2SmallSpread1, DrawBoss2SmallSpread1),
    MoveDraw(MoveBoss2SmallSpread2, DrawBoss2SmallSpread2),
    MoveDraw(MoveBoss2SmallSpread3, DrawBoss2SmallSpread3),
    MoveDraw(MoveBoss2SmallSpread4, DrawBoss2SmallSpread4),
    MoveDraw(MoveBoss2SmallSpread5, DrawBoss2SmallSpread5),
    MoveDraw(MoveBoss2SmallSpread6, DrawBoss2SmallSpread6),
    MoveDraw(MoveBoss2SmallSpread7, DrawBoss2SmallSpread7),
    MoveDraw(MoveBoss2SmallSpread8, DrawBoss2SmallSpread8),
    MoveDraw(MoveBoss2SmallSpread9, DrawBoss2SmallSpread9),
};
