// Call blocks of the jet bombers that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/falling_kinds.h"
#include "enemies/kinds/jet_bomber_shots.h"
#include "stages/stage_row.h"

// The jet bomber's five drop shots, each moved and then drawn.
inline constexpr StageCall kJetBomberDropShots[] = {
    MoveDraw(MoveJetBomberDropShot1, DrawJetBomberDropShot1), MoveDraw(MoveJetBomberDropShot2, DrawJetBomberDropShot2),
    MoveDraw(MoveJetBomberDropShot3, DrawJetBomberDropShot3), MoveDraw(MoveJetBomberDropShot4, DrawJetBomberDropShot4),
    MoveDraw(MoveJetBomberDropShot5, DrawJetBomberDropShot5),
};
// Its drop shots, then its five shot columns.
inline constexpr StageCall kJetBomberShots[] = {
    Block(kJetBomberDropShots),
    MoveDraw(MoveJetBomberShotColumn1, DrawJetBomberShotColumn1),
    MoveDraw(MoveJetBomberShotColumn2, DrawJetBomberShotColumn2),
    MoveDraw(MoveJetBomberShotColumn3, DrawJetBomberShotColumn3),
    MoveDraw(MoveJetBomberShotColumn4, DrawJetBomberShotColumn4),
    MoveDraw(MoveJetBomberShotColumn5, DrawJetBomberShotColumn5),
};
// With extra attacks the drop shots move a second step.
inline constexpr StageCall kJetBomberDropShotsMovedAgain[] = {
    {MoveJetBomberDropShot1, PlayCondition::kExtraAttacks1}, {MoveJetBomberDropShot2, PlayCondition::kExtraAttacks1},
    {MoveJetBomberDropShot3, PlayCondition::kExtraAttacks1}, {MoveJetBomberDropShot4, PlayCondition::kExtraAttacks1},
    {MoveJetBomberDropShot5, PlayCondition::kExtraAttacks1},
};
// A jet bomber sent in with its five drop shots armed.
inline constexpr StageCall kJetBomberDropWave[] = {
    {SpawnJetBomber, PlayCondition::kAlways},         {FireJetBomberDropShot1, PlayCondition::kAlways},
    {FireJetBomberDropShot2, PlayCondition::kAlways}, {FireJetBomberDropShot3, PlayCondition::kAlways},
    {FireJetBomberDropShot4, PlayCondition::kAlways}, {FireJetBomberDropShot5, PlayCondition::kAlways},
};
