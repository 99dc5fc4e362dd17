// The drops that the corner divers, side divers and diagonal squadrons share: one straight, then two
// pairs drifting apart; the divers add a column of five that leans the way the ship flies.
#pragma once

#include <cstddef>

#include "enemies/enemy_record.h"
#include "enemies/shots/drop_shots.h"
#include "enemies/shots/shot_columns.h"
#include "enemies/shots/shot_pictures.h"

struct DiverDropSet {
  DropShotGroup dropShot1, dropShot2, dropShot3, dropShot4, dropShot5;
};

template <std::size_t N>
constexpr DiverDropSet DiverDrops(const EnemyRecord (&ships)[N], DropShotRecord (&drop1)[N], DropShotRecord (&drop2)[N],
                                  DropShotRecord (&drop3)[N], DropShotRecord (&drop4)[N], DropShotRecord (&drop5)[N]) {
  return {
      DropShots(drop1, ships, kVal13Shot, FallAt(130), Straight(), OnBomb::kKeep).FiredFrom(37, 40),
      DropShots(drop2, ships, kVal13Shot, FallAt(130), DriftLeft(20), OnBomb::kKeep).FiredFrom(37, 44),
      DropShots(drop3, ships, kVal13Shot, FallAt(130), DriftRight(20), OnBomb::kKeep).FiredFrom(37, 44),
      DropShots(drop4, ships, kVal13Shot, FallAt(130), DriftLeft(40), OnBomb::kKeep).FiredFrom(37, 30),
      DropShots(drop5, ships, kVal13Shot, FallAt(130), DriftRight(40), OnBomb::kKeep).FiredFrom(42, 30).KillingFrom(20),
  };
}

// The column's lean: picture, offset x, sideways speed base and step per shot.
struct ColumnLean {
  ShotPicture picture;
  float offsetX, sideBase, sideStep;
};
inline constexpr ColumnLean kLeansRight = {kVal151lDownRight, 50, 140, 20};
inline constexpr ColumnLean kLeansLeft = {kVal151lDownLeft, 10, -140, -20};

struct DiverShotSet {
  ShotColumnGroup shotColumn1;
  DiverDropSet drops;
};

template <std::size_t N>
constexpr DiverShotSet DiverShots(const EnemyRecord (&ships)[N], const ColumnLean& lean,
                                  DropShotRecord (&column1)[N][kColumnShots], DropShotRecord (&drop1)[N],
                                  DropShotRecord (&drop2)[N], DropShotRecord (&drop3)[N], DropShotRecord (&drop4)[N],
                                  DropShotRecord (&drop5)[N]) {
  return {ShotColumns(column1, ships, lean.picture)
              .FiredFrom(lean.offsetX, 50)
              .Sideways(lean.sideBase, lean.sideStep)
              .Leaving(30)
              .KillingFrom(0),
          DiverDrops(ships, drop1, drop2, drop3, drop4, drop5)};
}
