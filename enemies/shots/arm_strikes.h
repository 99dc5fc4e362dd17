// Arm strikes: a tall strip flashed under one arm of a boss. Fire starts a
// strike at the owner's current place and tests the ship there and then,
// once, against a box over the strip's upper part; the strip keeps that place,
// and a ship that moves into it afterwards is not harmed. Each Draw counts the
// strike on: the first three show cells 0 to 2 of the strip, the fourth ends
// the strike unseen, and the next Fire starts a new one.
#pragma once

#include "enemies/shot_records.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

// Written as {state, owner, strip corner x and y, picture, box, reset frame}.
struct ArmStrikeGroup {
  ArmStrikeState* state;
  ShotOwner owner;
  float x, y;           // the strip's corner, from the owner's
  ShotPicture picture;  // one cell per drawn frame of a strike
  PlayerBox box;        // tested at Fire only
  FrameRule resetFrame;
};

void FireArmStrike(const ArmStrikeGroup& group);
void DrawArmStrike(const ArmStrikeGroup& group);
