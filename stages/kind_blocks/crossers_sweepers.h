// Call blocks of the crossers and sweepers that several stage scripts run alike, named once.
#pragma once

#include "enemies/kinds/crosser_shots.h"
#include "enemies/kinds/risers_crossers_sweepers.h"
#include "enemies/kinds/sweeper_shots.h"
#include "stages/stage_row.h"

// Each crosser's three drop shots and first aimed stream.
inline constexpr StageCall kCrosserShots[] = {
    MoveDraw(MoveCrosserLeftDropShot1, DrawCrosserLeftDropShot1),
    MoveDraw(MoveCrosserLeftDropShot2, DrawCrosserLeftDropShot2),
    MoveDraw(MoveCrosserLeftDropShot3, DrawCrosserLeftDropShot3),
    MoveDraw(MoveCrosserLeftAimedStream1, DrawCrosserLeftAimedStream1),
    MoveDraw(MoveCrosserRightDropShot1, DrawCrosserRightDropShot1),
    MoveDraw(MoveCrosserRightDropShot2, DrawCrosserRightDropShot2),
    MoveDraw(MoveCrosserRightDropShot3, DrawCrosserRightDropShot3),
    MoveDraw(MoveCrosserRightAimedStream1, DrawCrosserRightAimedStream1),
};
// Both crossers sent in with an aimed stream each; some drop shots only with extra attacks.
inline constexpr StageCall kCrosserWave[] = {
    {SpawnCrosserLeft, PlayCondition::kAlways},
    {FireCrosserLeftAimedStream1, PlayCondition::kAlways},
    {FireCrosserLeftDropShot1, PlayCondition::kExtraAttacks1},
    {FireCrosserLeftDropShot2, PlayCondition::kExtraAttacks1},
    {FireCrosserLeftDropShot3, PlayCondition::kAlways},
    {SpawnCrosserRight, PlayCondition::kAlways},
    {FireCrosserRightAimedStream1, PlayCondition::kAlways},
    {FireCrosserRightDropShot1, PlayCondition::kExtraAttacks1},
    {FireCrosserRightDropShot2, PlayCondition::kAlways},
    {FireCrosserRightDropShot3, PlayCondition::kExtraAttacks1},
};
// Both sweepers, in the same pattern.
inline constexpr StageCall kSweeperWave[] = {
    {SpawnSweeperLeft, PlayCondition::kAlways},
    {FireSweeperLeftAimedShot1, PlayCondition::kAlways},
    {FireSweeperLeftDropShot1, PlayCondition::kExtraAttacks1},
    {FireSweeperLeftDropShot2, PlayCondition::kExtraAttacks1},
    {FireSweeperLeftDropShot3, PlayCondition::kAlways},
    {SpawnSweeperRight, PlayCondition::kAlways},
    {FireSweeperRightAimedShot1, PlayCondition::kAlways},
    {FireSweeperRightDropShot1, PlayCondition::kExtraAttacks1},
    {FireSweeperRightDropShot2, PlayCondition::kAlways},
    {FireSweeperRightDropShot3, PlayCondition::kExtraAttacks1},
};
