// Ships described as shapes in unit coordinates (nose at y -1, tail at y +1, x mirrored).
#pragma once

#include <vector>

#include "tools/assets/canvas.h"

namespace assets {

enum class ShapeKind {
  Hull,  // half outline from the centre line, joined with its mirror image
  Pair,  // a polygon drawn on both sides
  Oval,  // ellipse: first point centre, second radii; doubled when off the centre line
};
enum class Role { Body, Dark, Accent, Glass, Lamp };

struct Shape {
  ShapeKind kind;
  Role role;
  std::vector<Vec2> pts;
  bool raised = false;  // canopies and fins move sideways when the ship banks
};
using ShipModel = std::vector<Shape>;

struct ShipColours {
  Rgb body, dark, accent, glass, lamp;
};

// Where and how a model lands on the canvas (within the current focus).
struct Pose {
  float cx, cy;
  float sx, sy;     // pixels per unit
  float angle = 0;  // radians; 0 keeps the nose up
  float bank = 0;   // -1 .. 1, positive rolls to the left
};

void DrawShip(Canvas& c, const ShipModel& model, const ShipColours& colours, const Pose& pose);

}  // namespace assets
