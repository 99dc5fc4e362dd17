// The named step that puts a group's fire point, shared by the shot families
// that fire from one point of their owner: a group inherits it and keeps the
// point in its offsetX and offsetY.
#pragma once

template <class Group>
struct FirePointStep {
  // From this point of the owner's corner.
  constexpr Group FiredFrom(float x, float y) const {
    Group group = static_cast<const Group&>(*this);
    group.offsetX = x;
    group.offsetY = y;
    return group;
  }
};
