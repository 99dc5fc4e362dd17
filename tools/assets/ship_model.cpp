/*
 * Renders a ship model onto a canvas as filled polygons. Placer maps each model point to pixels:
 * it squashes x by the bank's roll, shifts raised shapes sideways, rotates by the pose angle and
 * scales. Each shape's role picks a colour, and a per-pixel paint function shades it from the
 * pixel's offset to the ship centre: glass and lamps brighten toward negative x and y, other parts
 * also lighten or darken by which side of the ship they lie on as it banks. Shapes are painted in
 * model order.
 */
#include "tools/assets/ship_model.h"

#include <cmath>

namespace assets {

namespace {

// The trailing return is reached only for a role value outside the listed enumerators.
Rgb RoleColour(const ShipColours& c, Role role) {
  switch (role) {
    case Role::Body:
      return c.body;
    case Role::Dark:
      return c.dark;
    case Role::Accent:
      return c.accent;
    case Role::Glass:
      return c.glass;
    case Role::Lamp:
      return c.lamp;
  }
  return c.body;
}

struct Placer {
  Pose pose;
  float squash, shift;
  // Squash and shift apply in model units before the rotation, so a banked ship narrows across its
  // own width whatever its angle.
  Vec2 operator()(Vec2 p, bool raised) const {
    float x = p.x * squash + (raised ? shift : 0.0f), y = p.y;
    float ca = std::cos(pose.angle), sa = std::sin(pose.angle);
    return {pose.cx + (x * ca - y * sa) * pose.sx, pose.cy + (x * sa + y * ca) * pose.sy};
  }
};

}  // namespace

void DrawShip(Canvas& c, const ShipModel& model, const ShipColours& colours, const Pose& pose) {
  const float roll = pose.bank * 0.75f;
  // Roll is three quarters of bank: bank 1 gives roll 0.75 rad, a squash of cos 0.75 ≈ 0.73 and a
  // raised shift of −sin 0.75 × 0.18 ≈ −0.12 units.
  const Placer place{pose, std::cos(roll), -std::sin(roll) * 0.18f};
  const float ca = std::cos(pose.angle), sa = std::sin(pose.angle);
  auto painter = [&](Role role) -> Paint {
    Rgb base = RoleColour(colours, role);
    if (role == Role::Lamp || role == Role::Glass) {
      return [=](float x, float y) {
        // Dividing by the scale puts the offset in model units, so the shading spreads the same
        // way at any pose size.
        float dx = (x - pose.cx) / pose.sx, dy = (y - pose.cy) / pose.sy;
        return scaled(base, 1.15f - 0.4f * (dx + dy));
      };
    }
    return [=](float x, float y) {
      float dx = (x - pose.cx) / pose.sx, dy = (y - pose.cy) / pose.sy;
      float side = dx * ca + dy * sa;  // across the ship, in its own frame
      // With bank 0.5 a pixel on the negative side loses 0.15 of its light and one on the positive
      // side gains 0.06.
      float light = 1.05f - 0.22f * dx - 0.18f * dy - (side < 0 ? 0.3f : -0.12f) * pose.bank;
      return scaled(base, light);
    };
  };
  for (const Shape& shape : model) {
    Paint paint = painter(shape.role);
    switch (shape.kind) {
      case ShapeKind::Hull: {
        std::vector<Vec2> pts;
        for (const Vec2& p : shape.pts) pts.push_back(place(p, shape.raised));
        // The mirror half is appended in reverse, so the outline runs down one side and back up
        // the other without crossing itself.
        for (size_t i = shape.pts.size(); i-- > 0;)
          pts.push_back(place({-shape.pts[i].x, shape.pts[i].y}, shape.raised));
        c.polygon(pts, paint);
        break;
      }
      case ShapeKind::Pair:
        // Each Pair polygon is drawn once as given and once reflected across the centre line.
        for (float side : {1.0f, -1.0f}) {
          std::vector<Vec2> pts;
          for (const Vec2& p : shape.pts) pts.push_back(place({p.x * side, p.y}, shape.raised));
          c.polygon(pts, paint);
        }
        break;
      case ShapeKind::Oval: {
        Vec2 centre = shape.pts[0], radii = shape.pts[1];
        // An oval centred on the centre line is drawn once; any other gets a second copy at
        // mirrored x.
        int copies = centre.x == 0 ? 1 : 2;
        for (int k = 0; k < copies; ++k) {
          // An ellipse turned with the ship: sampled as a polygon so the same placement applies.
          std::vector<Vec2> pts;
          for (int i = 0; i < 24; ++i) {
            float a = float(i) * 6.2831853f / 24.0f;
            pts.push_back(place({(k ? -centre.x : centre.x) + std::cos(a) * radii.x, centre.y + std::sin(a) * radii.y},
                                shape.raised));
          }
          c.polygon(pts, paint);
        }
        break;
      }
    }
  }
}

}  // namespace assets
