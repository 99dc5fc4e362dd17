// Call blocks of the gunships that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/divers_gunships.h"
#include "enemies/kinds/gunship_shots.h"
#include "stages/script_conditions.h"
#include "stages/stage_row.h"

// The gunship's five drop shots, each moved and then drawn.
inline constexpr StageCall kGunshipLeftDropShots[] = {
    MoveDraw(MoveGunshipLeftDropShot1, DrawGunshipLeftDropShot1),
    MoveDraw(MoveGunshipLeftDropShot2, DrawGunshipLeftDropShot2),
    MoveDraw(MoveGunshipLeftDropShot3, DrawGunshipLeftDropShot3),
    MoveDraw(MoveGunshipLeftDropShot4, DrawGunshipLeftDropShot4),
    MoveDraw(MoveGunshipLeftDropShot5, DrawGunshipLeftDropShot5),
};
// Its drop shots, then its three aimed fans.
inline constexpr StageCall kGunshipLeftShots[] = {
    Block(kGunshipLeftDropShots),
    MoveDraw(MoveGunshipLeftAimedFan1, DrawGunshipLeftAimedFan1),
    MoveDraw(MoveGunshipLeftAimedFan2, DrawGunshipLeftAimedFan2),
    MoveDraw(MoveGunshipLeftAimedFan3, DrawGunshipLeftAimedFan3),
};
// A gunship sent in with its five drop shots armed.
inline constexpr StageCall kGunshipLeftDropWave[] = {
    {SpawnGunshipLeft, kAlways},         {FireGunshipLeftDropShot1, kAlways}, {FireGunshipLeftDropShot2, kAlways},
    {FireGunshipLeftDropShot3, kAlways}, {FireGunshipLeftDropShot4, kAlways}, {FireGunshipLeftDropShot5, kAlways},
};
// The same with its three aimed fans scheduled.
inline constexpr StageCall kGunshipLeftFullWave[] = {
    Block(kGunshipLeftDropWave),
    {ScheduleGunshipLeftAimedFan1, kAlways},
    {ScheduleGunshipLeftAimedFan2, kAlways},
    {ScheduleGunshipLeftAimedFan3, kAlways},
};
// The gunship's five drop shots, each moved and then drawn.
inline constexpr StageCall kGunshipRightDropShots[] = {
    MoveDraw(MoveGunshipRightDropShot1, DrawGunshipRightDropShot1),
    MoveDraw(MoveGunshipRightDropShot2, DrawGunshipRightDropShot2),
    MoveDraw(MoveGunshipRightDropShot3, DrawGunshipRightDropShot3),
    MoveDraw(MoveGunshipRightDropShot4, DrawGunshipRightDropShot4),
    MoveDraw(MoveGunshipRightDropShot5, DrawGunshipRightDropShot5),
};
// Its drop shots, then its three aimed fans.
inline constexpr StageCall kGunshipRightShots[] = {
    Block(kGunshipRightDropShots),
    MoveDraw(MoveGunshipRightAimedFan1, DrawGunshipRightAimedFan1),
    MoveDraw(MoveGunshipRightAimedFan2, DrawGunshipRightAimedFan2),
    MoveDraw(MoveGunshipRightAimedFan3, DrawGunshipRightAimedFan3),
};
// A gunship sent in with its five drop shots armed.
inline constexpr StageCall kGunshipRightDropWave[] = {
    {SpawnGunshipRight, kAlways},         {FireGunshipRightDropShot1, kAlways}, {FireGunshipRightDropShot2, kAlways},
    {FireGunshipRightDropShot3, kAlways}, {FireGunshipRightDropShot4, kAlways}, {FireGunshipRightDropShot5, kAlways},
};
// The same with its three aimed fans scheduled.
inline constexpr StageCall kGunshipRightFullWave[] = {
    Block(kGunshipRightDropWave),
    {ScheduleGunshipRightAimedFan1, kAlways},
    {ScheduleGunshipRightAimedFan2, kAlways},
    {ScheduleGunshipRightAimedFan3, kAlways},
};
