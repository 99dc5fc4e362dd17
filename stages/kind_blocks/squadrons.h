// Call blocks of the squadrons' shots that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/squadron_aimed_shots.h"
#include "enemies/kinds/squadron_streams.h"
#include "stages/kind_blocks/kind_calls.h"
#include "stages/stage_row.h"

// The dip and climb squadrons' aimed shots.
inline constexpr StageCall kSquadronAimedShots[] = {
    MoveDraw(MoveDipSquadronLeftAimedShot1, DrawDipSquadronLeftAimedShot1),
    MoveDraw(MoveDipSquadronRightAimedShot1, DrawDipSquadronRightAimedShot1),
    MoveDraw(MoveClimbSquadronLeftAimedShot1, DrawClimbSquadronLeftAimedShot1),
    MoveDraw(MoveClimbSquadronRightAimedShot1, DrawClimbSquadronRightAimedShot1),
};
// The top lock squadrons' two aimed streams each.
inline constexpr StageCall kLockSquadronTopAimedStreams[] = {
    MoveDraw(MoveLockSquadronTopLeftAimedStream1, DrawLockSquadronTopLeftAimedStream1),
    MoveDraw(MoveLockSquadronTopLeftAimedStream2, DrawLockSquadronTopLeftAimedStream2),
    MoveDraw(MoveLockSquadronTopRightAimedStream1, DrawLockSquadronTopRightAimedStream1),
    MoveDraw(MoveLockSquadronTopRightAimedStream2, DrawLockSquadronTopRightAimedStream2),
};
// The top squadrons' two aimed streams each.
inline constexpr StageCall kSquadronTopAimedStreams[] = {
    MoveDraw(MoveSquadronTopLeftAimedStream1, DrawSquadronTopLeftAimedStream1),
    MoveDraw(MoveSquadronTopLeftAimedStream2, DrawSquadronTopLeftAimedStream2),
    MoveDraw(MoveSquadronTopRightAimedStream1, DrawSquadronTopRightAimedStream1),
    MoveDraw(MoveSquadronTopRightAimedStream2, DrawSquadronTopRightAimedStream2),
};
// The bottom squadrons' two aimed streams each.
inline constexpr StageCall kSquadronBottomAimedStreams[] = {
    MoveDraw(MoveSquadronBottomLeftAimedStream1, DrawSquadronBottomLeftAimedStream1),
    MoveDraw(MoveSquadronBottomLeftAimedStream2, DrawSquadronBottomLeftAimedStream2),
    MoveDraw(MoveSquadronBottomRightAimedStream1, DrawSquadronBottomRightAimedStream1),
    MoveDraw(MoveSquadronBottomRightAimedStream2, DrawSquadronBottomRightAimedStream2),
};
// Both.
inline constexpr StageCall kSquadronAimedStreams[] = {
    Block(kSquadronTopAimedStreams),
    Block(kSquadronBottomAimedStreams),
};
// The dip squadrons' and then the climb squadrons' flights: each side moved
// and drawn every frame and scheduled in the same windows of the stage clock.
inline constexpr StageStep kDipAndClimbSquadronFlights[] = {
    EveryFrame(Calls(kDipSquadronLeftMoveDraw)),          During(550, 600, Calls(kScheduleDipSquadronLeft)),
    During(800, 860, Calls(kScheduleDipSquadronLeft)),    During(1000, 1100, Calls(kScheduleDipSquadronLeft)),
    EveryFrame(Calls(kDipSquadronRightMoveDraw)),         During(550, 600, Calls(kScheduleDipSquadronRight)),
    During(800, 860, Calls(kScheduleDipSquadronRight)),   During(1000, 1100, Calls(kScheduleDipSquadronRight)),
    EveryFrame(Calls(kClimbSquadronLeftMoveDraw)),        During(600, 650, Calls(kScheduleClimbSquadronLeft)),
    During(750, 800, Calls(kScheduleClimbSquadronLeft)),  EveryFrame(Calls(kClimbSquadronRightMoveDraw)),
    During(600, 650, Calls(kScheduleClimbSquadronRight)), During(750, 800, Calls(kScheduleClimbSquadronRight)),
};
