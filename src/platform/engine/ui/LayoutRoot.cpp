/*
 * Runs named animations over a tree of widgets. `play` gathers the motions of that name from the
 * tree, shows their first pose and turns updates on; `update` moves the time on, shows the new
 * poses, then removes what has ended and calls its callback. Animations that touch the same widget
 * share one Puppet, which keeps the widget's resting place apart from the pose laid over it.
 */
#include "platform/engine/ui/LayoutRoot.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "platform/base/Log.h"
#include "platform/engine/scene/Director.h"

namespace velk::widget {
namespace {

constexpr std::string_view kIdle = "Idle";

// Oldest first.
std::vector<Handle<LayoutRoot>>& copies() {
  static std::vector<Handle<LayoutRoot>> layouts;
  return layouts;
}

// The widget's look as it is now, in those respects in which the motion changes it.
Pose lookBefore(const Widget& widget, const Motion& motion) {
  // Keys carry earlier values forward, so the last pose has every opacity or visibility that the
  // motion sets. The rest of `before` stays neutral, and striking it returns the widget to its
  // resting place.
  Pose changed = motion.poseAt(motion.length());
  Pose before;
  if (changed.opacity) before.opacity = static_cast<float>(widget.opacity());
  if (changed.visible) before.visible = widget.isVisible();
  return before;
}

}  // namespace

LayoutRoot::Puppet::Puppet(Widget& widget) : mWidget(&widget), mRest(current()), mStruck(mRest) {}

LayoutRoot::Puppet::Place LayoutRoot::Puppet::current() const {
  return {mWidget->position(), {mWidget->scaleX(), mWidget->scaleY()}, mWidget->rotation()};
}

void LayoutRoot::Puppet::strike(const Pose& pose) {
  if (!mWidget) return;
  // A place other than the one struck last was set from outside and becomes the new rest. With
  // rest x 100 and a move of 20 the widget stands at 120; set to 300 meanwhile, it is next shown
  // at 320.
  const Place now = current();
  if (now.position.x != mStruck.position.x) mRest.position.x = now.position.x;
  if (now.position.y != mStruck.position.y) mRest.position.y = now.position.y;
  if (now.scale != mStruck.scale) mRest.scale = now.scale;
  if (now.rotation != mStruck.rotation) mRest.rotation = now.rotation;

  mStruck.scale = {mRest.scale.x * pose.scale.x, mRest.scale.y * pose.scale.y};
  mStruck.rotation = mRest.rotation + pose.rotate;
  const Vec2 middle = mWidget->localBounds().center();
  // Scale and rotation work about the widget's origin, so the shift of its middle is taken off
  // again. For a 100 by 40 box from the origin, doubling carries the middle from (50, 20) to (100,
  // 40), and the position gives back (50, 20).
  const Vec2 drift = Transform::of({}, mStruck.rotation, mStruck.scale).apply(middle) -
                     Transform::of({}, mRest.rotation, mRest.scale).apply(middle);
  mStruck.position = mRest.position + pose.move - drift;

  mWidget->setPosition(mStruck.position).setScale(mStruck.scale.x, mStruck.scale.y).setRotation(mStruck.rotation);
  if (pose.opacity) mWidget->setOpacity(static_cast<int>(std::lround(*pose.opacity)));
  if (pose.visible) mWidget->setVisible(*pose.visible);
}

std::shared_ptr<LayoutRoot> LayoutRoot::create(std::string_view path, Json document) {
  auto layout = std::make_shared<LayoutRoot>();
  layout->mPath = path;
  layout->mDocument = std::move(document);
  std::erase_if(copies(), [](const auto& copy) { return !copy; });
  copies().emplace_back(layout);
  return layout;
}

LayoutRoot* LayoutRoot::newest(std::string_view fileName) {
  // The slash keeps `Shop.json` from matching `WorkShop.json`.
  const std::string ending = "/" + std::string(fileName);
  for (const auto& layout : copies() | std::views::reverse) {
    if (layout && layout->mPath.ends_with(ending)) return layout.get();
  }
  return nullptr;
}

void LayoutRoot::play(std::string_view animation, Callback onEnd, bool forceLoop) {
  // A restart first puts back the old look, or `before` would record one from the middle of the
  // animation. The old callback is dropped uncalled.
  stop(animation);
  const Json leastLength = mDocument["lengths"][animation];
  Playing playing{std::string(animation), partsIn(animation), std::move(onEnd), Director::get().frame()};
  // An entry in `lengths` is enough for an animation without parts, which then only waits and
  // calls back.
  if (playing.parts.empty() && leastLength.isNull()) Log::fault("{} has no animation \"{}\"", mPath, animation);

  playing.length = leastLength.asFloat();
  for (const Part& part : playing.parts) playing.length = std::max(playing.length, part.motion->length());
  playing.loops = forceLoop || std::ranges::any_of(mDocument["loops"].items(),
                                                   [&](const Json& name) { return name.asString() == animation; });
  // `update` skips the starting frame, so the first pose has to be shown here.
  show(playing);
  mPlaying.push_back(std::move(playing));
  setUpdating(true);
}

void LayoutRoot::stop(std::string_view animation) {
  const auto playing = std::ranges::find(mPlaying, animation, &Playing::name);
  if (playing == mPlaying.end()) return;
  for (const Part& part : playing->parts) part.puppet->strike(part.before);
  mPlaying.erase(playing);
}

bool LayoutRoot::isPlaying(std::string_view animation) const {
  return std::ranges::find(mPlaying, animation, &Playing::name) != mPlaying.end();
}

std::vector<LayoutRoot::Part> LayoutRoot::partsIn(std::string_view animation) {
  std::erase_if(mPuppets, [](const auto& puppet) { return !puppet->widget(); });
  std::vector<Part> parts;
  collectParts(*this, animation, parts);
  return parts;
}

void LayoutRoot::collectParts(Widget& widget, std::string_view animation, std::vector<Part>& parts) {
  if (const auto found = widget.motions().find(animation); found != widget.motions().end()) {
    parts.push_back({puppetOf(widget), found->second, lookBefore(widget, *found->second)});
  }
  for (Widget* child : childWidgets(widget)) {
    if (!dynamic_cast<LayoutRoot*>(child)) collectParts(*child, animation, parts);
  }
}

std::shared_ptr<LayoutRoot::Puppet> LayoutRoot::puppetOf(Widget& widget) {
  // A second puppet would take an already animated place for the rest.
  const auto known = std::ranges::find(mPuppets, &widget, &Puppet::widget);
  return known != mPuppets.end() ? *known : mPuppets.emplace_back(std::make_shared<Puppet>(widget));
}

void LayoutRoot::show(const Playing& playing) {
  for (const Part& part : playing.parts) {
    const float period = part.motion->length();
    // In a loop each motion wraps at its own length: 1.2 seconds into a period of 0.5 is 0.2. A
    // period of zero is kept from `fmod`, which would give NaN.
    part.puppet->strike(
        part.motion->poseAt(playing.loops && period > 0 ? std::fmod(playing.time, period) : playing.time));
  }
}

void LayoutRoot::update(float seconds) {
  const std::int64_t frame = Director::get().frame();
  for (Playing& playing : mPlaying) {
    if (playing.startFrame == frame) continue;
    playing.time += seconds;
    show(playing);
  }
  // One at a time, since a callback may start or stop any animation.
  const auto hasEnded = [frame](const Playing& playing) {
    // The frame test also keeps an animation of no length, restarted by its own callback, from
    // ending again and again within the loop below.
    return !playing.loops && playing.startFrame != frame && playing.time >= playing.length;
  };
  for (auto ended = std::ranges::find_if(mPlaying, hasEnded); ended != mPlaying.end();
       ended = std::ranges::find_if(mPlaying, hasEnded)) {
    // Removed before the call, so the callback sees the animation as over and may play it again.
    // The last pose stays, unlike after `stop`.
    const Callback onEnd = std::move(ended->onEnd);
    mPlaying.erase(ended);
    if (onEnd) onEnd();
  }
  setUpdating(!mPlaying.empty());
}

void LayoutRoot::onEnter() {
  // Looking for parts first avoids the fault that `play` logs.
  if (!isPlaying(kIdle) && !partsIn(kIdle).empty()) play(kIdle, {}, true);
}

void LayoutRoot::onCleanup() { mPlaying.clear(); }

std::shared_ptr<Widget> LayoutRoot::cloneKind() const {
  auto copy = create(mPath, mDocument);
  copy->fill = fill;
  return copy;
}

}  // namespace velk::widget
