/*
 * Makes three files for each armature: a JSON text of its bones and movements, a property list of
 * the atlas's frames, and the atlas as a PNG. Planning adds one job for each armature, and the job
 * reads the skeleton, lays out its parts and writes the texts, stopping at the first failure. The
 * sources have y going down and the game has it going up, so heights change sign on their way out.
 * Frames and the bones' pictures are both named by number.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "packer/Steps.h"
#include "packer/armature/Atlas.h"
#include "packer/armature/Cast.h"
#include "packer/armature/PlistWriter.h"

namespace velk::packer {
namespace {

// The game's y goes up.
double forGame(double value, int channel) { return std::round((channel == kY ? -value : value) * 1000) / 1000 + 0.0; }

// `write` must return finished JSON, as the pieces are joined as they are. No items give "[]".
template <class Items, class Write>
std::string arrayOf(const Items& items, Write write) {
  std::vector<std::string> texts;
  for (const auto& item : items) texts.push_back(write(item));
  return fmt::format("[{}]", fmt::join(texts, ","));
}

std::string boneJson(const Skeleton::Bone& bone) {
  Pose rest = bone.rest;
  // Turns 12.3456 into -12.346. A y of 0 would become -0, which the added 0.0 makes a plain 0
  // again.
  rest[kY] = forGame(rest[kY], kY);
  return fmt::format(R"({{"name":"{}","parent":{},"z":{},"additive":{},"rest":[{}],"pictures":{}}})", bone.name,
                     bone.parent, bone.z, bone.additive, fmt::join(rest, ","),
                     arrayOf(bone.pictures, [](int part) { return fmt::format("\"{}\"", part); }));
}

std::string trackJson(int bone, Curve curve) {
  auto& samples = curve.samples;
  // Rounding comes before the trimming below, so that samples which differ by less than the output
  // shows count as equal: 1, 2, 2.0001 is written as 1, 2. One sample is always kept.
  for (double& sample : samples) sample = forGame(sample, curve.channel);
  // The last sample holds.
  while (samples.size() > 1 && samples.back() == samples[samples.size() - 2]) samples.pop_back();
  return fmt::format("[{},{},[{}],[{}]]", bone, static_cast<int>(curve.channel), fmt::join(samples, ","),
                     fmt::join(curve.cuts, ","));
}

std::string movementJson(const Skeleton::Movement& movement) {
  return fmt::format(
      R"({{"frames":{},"loop":{},"events":{},"tracks":{}}})", movement.timing.frames, movement.timing.loop,
      arrayOf(movement.events,
              [](const auto& event) { return fmt::format(R"([{},"{}"])", event.first, event.second); }),
      arrayOf(movement.tracks, [](const auto& track) { return trackJson(track.first.first, track.second); }));
}

Result<std::vector<double>> boundsOf(const Skeleton& skeleton) {
  // Bounds given in the source win, and only without them is the skeleton drawn and measured.
  if (!skeleton.bounds.empty()) return skeleton.bounds;
  const auto box = measure(drawStill(skeleton, {}), skeleton.defs);
  if (!box) return box.error();
  return std::vector<double>{1.0 * box->x, 1.0 * box->y, 1.0 * box->width, 1.0 * box->height};
}

std::string atlasPlist(const Atlas& atlas, double resolution) {
  PlistWriter plist;
  for (std::size_t i = 0; i < atlas.frames.size(); ++i) {
    // `source` is the place in the atlas, in its pixels, while `target` is divided by the
    // resolution to get back to the skeleton's units. With y 10, height 30 and resolution 2 the
    // frame's lower edge is at -(10 + 30) / 2 = -20.
    const auto& [source, target] = atlas.frames[i];
    plist.add(std::to_string(i),
              {1.0 * source.x, 1.0 * source.y, 1.0 * source.width, 1.0 * source.height, target.x / resolution,
               -(target.y + target.height) / resolution, target.width / resolution, target.height / resolution});
  }
  return plist.text();
}

Result<Files> makeArmature(pugi::xml_node element) {
  const auto skeleton = Skeleton::read(element);
  if (!skeleton) return skeleton.error();
  const auto atlas = Atlas::make(skeleton->parts, skeleton->defs, skeleton->resolution);
  if (!atlas) return atlas.error();
  const auto png = encodePng(atlas->pixels);
  if (!png) return png.error();
  const auto bounds = boundsOf(*skeleton);
  if (!bounds) return bounds.error();

  const auto& box = *bounds;
  // The game's box starts at its lower edge: y -50 and height 60 give 50 - 60 = -10. The three
  // files must stay in the order in which `planArmatures` names the outputs.
  return Files{fmt::format(R"({{"bounds":[{},{},{},{}],"bones":{},"movements":{}}})", box[0], -box[1] - box[3], box[2],
                           box[3], arrayOf(skeleton->bones, boneJson), arrayOf(skeleton->movements, movementJson)),
               atlasPlist(*atlas, skeleton->resolution), *png};
}

}  // namespace

void planArmatures(Plan& plan) {
  const Cast cast(plan, Library::shared(plan));
  for (const Element& armature : cast.members()) {
    const std::string folder = armature.file();
    // The last part of the folder is repeated as the file name: "foes/wolf" gives
    // "foes/wolf/wolf", and "wolf" without a slash gives "wolf/wolf".
    const std::string stem = fmt::format("{}/{}", folder, folder.substr(folder.rfind('/') + 1));
    // The element's text is the job's input, so a change to it makes all three files again. The
    // lambda holds its own copy of `armature`, as it runs when `cast` is gone.
    plan.add({armature.source,
              {stem + ".ExportJson", stem + "0.plist", stem + "0.png"},
              textOf(armature.node()),
              [armature] { return makeArmature(armature.node()); }});
  }
}

}  // namespace velk::packer
