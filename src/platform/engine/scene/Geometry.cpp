/*
 * Does the arithmetic behind layout, clipping and touch tests: rectangles are combined edge by
 * edge, and transforms are built, applied to boxes and inverted.
 */
#include "platform/engine/scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velk {

float Vec2::length() const { return std::hypot(x, y); }

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 give left 20 and width max(0, 10 - 20) = 0.
Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

// An empty rectangle still counts as a point here, which Transform::apply relies on to grow its
// box corner by corner.
Rect Rect::united(const Rect& other) const {
  const float left = std::min(x, other.x);
  const float bottom = std::min(y, other.y);
  return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  // Negated because y goes up: at 90 degrees the point (1, 0) maps to (0, -1), a clockwise turn.
  const float radians = -degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
  Rect box(apply(rect.origin()), {});
  for (Vec2 corner : {Vec2(rect.right(), rect.y), Vec2(rect.x, rect.top()), Vec2(rect.right(), rect.top())}) {
    box = box.united({apply(corner), {}});
  }
  return box;
}

Transform Transform::inverse() const {
  constexpr float kFarAway = 1e9f;
  const float determinant = a * d - b * c;
  // Avoids dividing by zero, and keeps a touch from landing on a node scaled to nothing.
  if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  const float k = 1 / determinant;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace velk
