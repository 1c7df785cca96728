/*
 * Turns a layout's keys into poses over time. The constructor fills in each key from the one
 * before and keeps the times in order, and `poseAt` relies on both when it finds the two keys
 * around a time and blends them.
 */
#include "platform/engine/ui/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Json.h"

namespace velk {
namespace {

using Ease = float (*)(float);
constexpr float kPi = std::numbers::pi_v<float>;

Ease easeNamed(const std::string& name) {
  static const std::map<std::string, Ease> kEases = {
      {"in", [](float t) { return t * t; }},
      {"out", [](float t) { return t * (2 - t); }},
      {"inOut", [](float t) { return (1 - std::cos(kPi * t)) / 2; }},
      {"backOut", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - 2.70158f * t); }},
  };
  const auto found = kEases.find(name);
  return found != kEases.end() ? found->second : [](float t) { return t; };
}

Pose mix(Pose pose, const Pose& to, float share) {
  pose.move += (to.move - pose.move) * share;
  pose.scale += (to.scale - pose.scale) * share;
  pose.rotate = std::lerp(pose.rotate, to.rotate, share);
  // `visible` is not blended and holds until the next key's time. An opacity first named by the
  // next key starts from 255: halfway to 100 it is 177.5.
  if (to.opacity) pose.opacity = std::lerp(pose.opacity.value_or(255), *to.opacity, share);
  return pose;
}

}  // namespace

Motion::Motion(const Json& keys) {
  Pose pose;
  for (const Json& key : keys.items()) {
    pose.move = readPair(key["move"], pose.move);
    pose.scale = readPair(key["scale"], pose.scale);
    pose.rotate = key["rotate"].asFloat(pose.rotate);
    if (key.has("opacity")) pose.opacity = std::clamp(key["opacity"].asFloat(), 0.f, 255.f);
    if (key.has("visible")) pose.visible = key["visible"].asBool();
    // A time earlier than the last is raised to it: 0.5 and then 0.3 gives 0.5 twice.
    mKeys.push_back({std::max(key["t"].asFloat(), length()), easeNamed(key["ease"].asString()), pose});
  }
}

Pose Motion::poseAt(float time) const {
  if (mKeys.empty()) return {};
  // The search passes over keys at exactly `time`, so of equal times the last wins, and the
  // division below never has a zero divisor.
  const auto next = std::ranges::upper_bound(mKeys, time, {}, &Key::time);
  if (next == mKeys.begin()) return next->pose;
  const Key& last = *(next - 1);
  if (next == mKeys.end()) return last.pose;
  return mix(last.pose, next->pose, next->ease((time - last.time) / (next->time - last.time)));
}

Color readColor(const Json& value, Color fallback) {
  return value.isArray() ? Color(value[0].asInt(), value[1].asInt(), value[2].asInt(), value[3].asInt(255)) : fallback;
}

Vec2 readPair(const Json& value, Vec2 fallback) {
  if (value.isNumber()) return {value.asFloat(), value.asFloat()};
  return {value[0].asFloat(fallback.x), value[1].asFloat(fallback.y)};
}

}  // namespace velk
