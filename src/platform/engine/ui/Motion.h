// What one widget does in one layout animation: poses at times, with easing between them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Geometry.h"

namespace velk {

class Json;

// The first three count from where the widget rests. A motion leaves alone what it never mentions.
struct Pose {
  Vec2 move;
  Vec2 scale{1, 1};
  float rotate = 0;
  std::optional<float> opacity;
  std::optional<bool> visible;
};

class Motion {
 public:
  explicit Motion(const Json& keys);

  float length() const { return mKeys.empty() ? 0 : mKeys.back().time; }
  Pose poseAt(float time) const;

 private:
  struct Key {
    float time = 0;
    float (*ease)(float) = nullptr;
    Pose pose;
  };

  std::vector<Key> mKeys;
};

// By the name of the animation.
using Motions = std::map<std::string, std::shared_ptr<const Motion>, std::less<>>;

// A packed layout's [r, g, b, a], and its [x, y].
Color readColor(const Json& value, Color fallback = kWhite);
Vec2 readPair(const Json& value, Vec2 fallback = {});

}  // namespace velk
