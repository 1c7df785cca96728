/*
 * Builds a Skeleton from an armature element in passes. Reader::read first gathers bones, parts
 * and movements from the tree, then gives each bone its pictures, then samples the keys of each
 * movement. This order lets a bone name a part that stands after it, and lets keys name any bone.
 * mBones and mSkeleton.bones grow together, so one index serves both.
 */
#include "packer/armature/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "packer/Words.h"
#include "packer/art/Library.h"

namespace velk::packer {
namespace {

constexpr int kMaxMovements = 32;
constexpr int kMaxFrames = 3600;

bool isStructure(pugi::xml_node node) { return is(node, "bone") || is(node, "part") || is(node, "movement"); }

// A template leaves a group around what it holds; such groups are looked through.
void forEachChild(pugi::xml_node parent, const std::function<void(pugi::xml_node)>& visit) {
  for (const pugi::xml_node child : parent.children()) {
    // find_node looks at all depths, so a group is opened when a bone, part or movement lies
    // anywhere in it; a group of mere drawing is visited whole.
    is(child, "g") && child.find_node(isStructure) ? forEachChild(child, visit) : visit(child);
  }
}

std::string svgOf(pugi::xml_node parent) {
  std::string svg;
  // Leaves out nested bones, whose drawings become pictures of their own.
  forEachChild(parent, [&](pugi::xml_node child) { svg += isStructure(child) ? "" : textOf(child); });
  return svg;
}

// It keeps the first failure and carries on, so that its steps stay plain.
class Reader {
 public:
  Result<Skeleton> read(pugi::xml_node armature) {
    mSkeleton.defs = textOf(armature.child("defs"));
    mSkeleton.resolution = std::clamp(armature.attribute("resolution").as_double(1), 0.05, 4.0);
    mSkeleton.bounds = numbers(armature, "bounds", "");
    if (!mSkeleton.bounds.empty() && mSkeleton.bounds.size() != 4) fail(failure("the bounds are not four numbers"));
    gather(armature, -1);
    for (std::size_t i = 0; i < mBones.size(); ++i) readPictures(mBones[i], mSkeleton.bones[i]);
    // An armature without movement elements still gets one, for the keys on its bones.
    if (mMovements.empty()) mMovements.resize(1);
    for (std::size_t i = 0; i < mMovements.size(); ++i) readMovement(i);
    if (mFailed) return *mFailed;
    return std::move(mSkeleton);
  }

 private:
  void fail(Failure reason) {
    if (!mFailed) mFailed = std::move(reason);
  }

  std::vector<double> numbers(pugi::xml_node node, const char* name, const char* fallback) {
    const std::string_view given = node.attribute(name).value();
    // Blank or missing text takes the fallback. After a failure, the 0 returned below keeps front
    // and back valid for the callers.
    const auto parsed = parseNumbers(split(given, " ,").empty() ? fallback : given);
    if (parsed) return *parsed;
    fail(parsed.error());
    return {0};
  }

  int boneNamed(std::string_view name) {
    const int bone = mSkeleton.find(name);
    if (bone < 0) fail(failure("there is no bone \"{}\"", name));
    return bone;
  }

  void gather(pugi::xml_node parent, int parentBone) {
    forEachChild(parent, [&](pugi::xml_node node) {
      if (is(node, "bone")) {
        // The bone is added before its children are gathered, so that a parent's index is lower
        // than its child's.
        gather(node, addBone(node, parentBone));
      } else if (is(node, "part")) {
        mParts[node.attribute("name").value()] = svgOf(node);
      } else if (is(node, "movement")) {
        addMovement(node);
      } else if (parentBone < 0 && !is(node, "defs") && !is(node, "g")) {
        fail(failure("<{}> stands outside any bone", node.name()));
      }
    });
  }

  int addBone(pugi::xml_node node, int parent) {
    // A parent attribute overrides the nesting, and must name a bone read before this one;
    // drawStill relies on that order.
    if (node.attribute("parent")) parent = boneNamed(node.attribute("parent").value());
    Skeleton::Bone bone{node.attribute("name").value(), parent};
    if (!bone.name.empty() && mSkeleton.find(bone.name) >= 0) fail(failure("two bones are named \"{}\"", bone.name));
    const auto at = numbers(node, "at", "0");
    const auto scale = numbers(node, "scale", "1");
    // In the order of Channel. A single number serves both axes, and the last 0 shows the first
    // picture.
    bone.rest = {at.front(),
                 at.back(),
                 numbers(node, "rotate", "0").front(),
                 scale.front(),
                 scale.back(),
                 numbers(node, "opacity", "1").front(),
                 0};
    // z and additive come from the parent unless the bone gives its own.
    bone.z = node.attribute("z").as_int(parent < 0 ? 0 : mSkeleton.bones[parent].z);
    bone.additive = node.attribute("additive").as_bool(parent >= 0 && mSkeleton.bones[parent].additive);
    mSkeleton.bones.push_back(std::move(bone));
    mBones.push_back(node);
    return static_cast<int>(mBones.size()) - 1;
  }

  void addMovement(pugi::xml_node node) {
    for (const double index : numbers(node, "index", "0")) {
      if (index < 0 || index >= kMaxMovements) return fail(failure("there can be no movement {}", index));
      // Index 2 alone makes three movements; the two empty ones get the default timing and the
      // bones' common keys.
      mMovements.resize(std::max(mMovements.size(), static_cast<std::size_t>(index) + 1));
      mMovements[static_cast<std::size_t>(index)].push_back(node);
    }
  }

  void readPictures(pugi::xml_node node, Skeleton::Bone& bone) {
    // The bone's own drawing comes before its parts: with the parts a and b, picture 0 is its own,
    // 1 is a and 2 is b.
    if (const std::string own = svgOf(node); !own.empty()) bone.pictures.push_back(placeOf(own));
    for (const std::string_view name : split(node.attribute("part").value())) {
      const auto part = mParts.find(name);
      part == mParts.end() ? fail(failure("there is no part \"{}\"", name))
                           : bone.pictures.push_back(placeOf(part->second));
    }
  }

  // Bones that show the same drawing share one place in the atlas.
  int placeOf(const std::string& svg) {
    auto& parts = mSkeleton.parts;
    // Compared by text, so two parts of different names but equal content share a place too.
    const auto place = std::ranges::find(parts, svg) - parts.begin();
    if (place == std::ssize(parts)) parts.push_back(svg);
    return static_cast<int>(place);
  }

  // Later elements of one index change the earlier ones: attribute by attribute, and channel by channel.
  void readMovement(std::size_t index) {
    Skeleton::Movement& movement = mSkeleton.movements.emplace_back();
    Timing& timing = movement.timing = {.frames = 30};
    std::string_view events;
    for (const pugi::xml_node node : mMovements[index]) {
      timing.frames = std::clamp(node.attribute("frames").as_int(timing.frames), 1, kMaxFrames);
      timing.loop = node.attribute("loop").as_bool(timing.loop);
      timing.ease = node.attribute("ease").as_string(timing.ease.c_str());
      // The last list given replaces an earlier one whole.
      if (node.attribute("events")) events = node.attribute("events").value();
    }
    // The frame count is final by now; events are checked against it and keys are sampled up to
    // it. The bones' own keys go first, so that the movement's text can replace their channels.
    for (const std::string_view event : split(events)) readEvent(event, movement);
    for (std::size_t bone = 0; bone < mBones.size(); ++bone) readOwnKeys(static_cast<int>(bone), index, movement);
    for (const pugi::xml_node node : mMovements[index]) readKeys(node.text().get(), movement);
  }

  void readEvent(std::string_view event, Skeleton::Movement& movement) {
    const auto sides = split(event, ":");
    const auto frame = parseNumbers(sides.size() == 2 ? sides[0] : "");
    if (!frame || frame->size() != 1 || frame->front() < 0 || frame->front() > movement.timing.frames) {
      return fail(failure("event \"{}\" is not frame:name within its movement", event));
    }
    movement.events.emplace_back(static_cast<int>(frame->front()), sides[1]);
  }

  void readOwnKeys(int bone, std::size_t index, Skeleton::Movement& movement) {
    const pugi::xml_node node = mBones[bone];
    Timing timing = movement.timing;
    // Delay and cycle apply to the bone's own keys, not to those in the movement's text; a cycle
    // of 0 or less means none.
    timing.delay = std::clamp(node.attribute("delay").as_int(), -kMaxFrames, kMaxFrames);
    timing.cycle = std::min(node.attribute("cycle").as_int(), kMaxFrames);
    // keys serves every movement and keys2 movement 2 alone; the numbered one comes second, to win
    // where both set a channel.
    for (const std::string& name : {std::string("keys"), fmt::format("keys{}", index)}) {
      for (const auto line : split(node.attribute(name.c_str()).value(), ";")) addTracks(bone, line, timing, movement);
    }
  }

  void readKeys(std::string_view text, Skeleton::Movement& movement) {
    for (const std::string_view line : split(text, ";\n")) {
      const auto words = split(line, " \t\r.");
      if (words.empty()) continue;
      // arm.r 0:0 10:90 gives the bone arm and the line r 0:0 10:90. Without a dot, npos + 1 is 0
      // and the whole line goes on.
      addTracks(boneNamed(words.front()), line.substr(line.find('.') + 1), movement.timing, movement);
    }
  }

  void addTracks(int bone, std::string_view line, const Timing& timing, Skeleton::Movement& movement) {
    // A missing bone has failed already, and empty text between semicolons is allowed.
    if (bone < 0 || split(line).empty()) return;
    auto curves = sampleKeys(line, timing);
    if (!curves) return fail(curves.error());
    for (Curve& curve : *curves) {
      // Shifts and turns add to the rest pose and scales multiply it: rest x 10 with key -40 gives
      // -30, rest scale 2 with key 1.5 gives 3. Opacity and picture replace it.
      const double rest = mSkeleton.bones[bone].rest[curve.channel];
      for (double& sample : curve.samples) {
        if (curve.channel == kX || curve.channel == kY || curve.channel == kRotation) sample += rest;
        if (curve.channel == kScaleX || curve.channel == kScaleY) sample *= rest;
      }
      movement.tracks[{bone, curve.channel}] = curve;
    }
  }

  Skeleton mSkeleton;
  std::vector<pugi::xml_node> mBones;
  std::map<std::string, std::string, std::less<>> mParts;
  std::vector<std::vector<pugi::xml_node>> mMovements;
  std::optional<Failure> mFailed;
};

}  // namespace

Result<Skeleton> Skeleton::read(pugi::xml_node armature) { return Reader().read(armature); }

int Skeleton::find(std::string_view bone) const {
  // Takes the first match; in a skeleton that read has returned, only unnamed bones can share a
  // name.
  const auto found = std::ranges::find(bones, bone, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace velk::packer
