// Gun volleys: on fixed beats of a long cycle a volley leaves several guns of
// a boss at once, each shot aimed at the ship from its own gun at a speed
// drawn at random. Volley v owns one slot per gun.
#pragma once

#include <cstddef>

#include "enemies/shot_records.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_owner.h"
#include "enemies/shots/shot_picture.h"
#include "enemies/shots/shot_rules.h"

constexpr int kMaxVolleyGuns = 4;
constexpr int kMaxVolleys = 5;

struct GunPoint {
  float x, y;  // from the owner's corner
};

struct GunVolleyGroup {
  AimedShotRecord* shots;
  int volleys, guns;
  ShotOwner owner;
  GunPoint at[kMaxVolleyGuns];
  int wrap;  // the timers return to 0 on the call that reaches it
  int keys[kMaxVolleys];
  FallSpeed speed;  // base + Rand() % range, drawn per armed shot
  float aimOffset;
  ShotPicture picture;  // drawn while flying
  ShotRules rules;
};

// Volleys of one shot per gun: pool (volleys of Guns), owner, guns, wrap, the
// volleys' keys, speed, aim offset, picture, rules.
template <int Guns, std::size_t N>
constexpr GunVolleyGroup GunVolleys(AimedShotRecord (&shots)[N], ShotOwner owner, const GunPoint (&at)[Guns],
                                    int wrap, const int (&keys)[N / Guns], FallSpeed speed, float aimOffset,
                                    ShotPicture picture, const ShotRules& rules) {
  static_assert(Guns <= kMaxVolleyGuns && N % Guns == 0 && N / Guns <= kMaxVolleys, "whole volleys");
  GunVolleyGroup group = {shots, static_cast<int>(N / Guns), Guns, owner, {}, wrap, {}, speed, aimOffset, picture,
                          rules};
  for (int g = 0; g < Guns; ++g) group.at[g] = at[g];
  for (std::size_t v = 0; v < N / Guns; ++v) group.keys[v] = keys[v];
  return group;
}

// Arms in line: there is no Spawn.
void ScheduleGunVolley(const GunVolleyGroup& group);
void MoveGunVolley(const GunVolleyGroup& group);
void DrawGunVolley(const GunVolleyGroup& group);
