/*
 * Draws an armature frozen at one frame as SVG, and puts such stills in place of the pose elements
 * of ordinary pictures. withPoses calls draw for each pose; draw reads the member's skeleton,
 * turns the attributes into a Still and hands both to drawStill, which works out the bones' poses
 * and writes the shown pictures in z order. The defs travel with the still, so that one renaming
 * covers ids and references alike.
 */
#include "packer/armature/Cast.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <numeric>

#include "packer/Words.h"

namespace velk::packer {
namespace {

std::vector<Pose> posesOf(const Skeleton& skeleton, const Still& still) {
  std::vector<Pose> poses;
  for (const auto& bone : skeleton.bones) poses.push_back(bone.rest);
  if (still.movement >= 0 && still.movement < std::ssize(skeleton.movements)) {
    const auto& movement = skeleton.movements[still.movement];
    // Samples run from 0 to frames inclusive, so the clamped frame is a valid index.
    const int frame = std::clamp(still.frame, 0, movement.timing.frames);
    for (const auto& [target, curve] : movement.tracks) poses[target.first][target.second] = curve.samples[frame];
  }
  // Comes after the tracks, or an opacity track would bring the bone back.
  for (const int bone : still.without) poses[bone][kOpacity] = 0;
  return poses;
}

// In the armature's space, x as the real part; the origin for no bone.
std::complex<double> pivotOf(int bone, const Skeleton& skeleton, const std::vector<Pose>& poses) {
  std::complex<double> point;
  // Scale, rotation and shift follow the order of the transform text in drawStill. A child at 5, 0
  // under a parent at 10, 0 turned by 90 degrees ends at 10, 5.
  for (; bone >= 0; bone = skeleton.bones[bone].parent) {
    const Pose& pose = poses[bone];
    point = {point.real() * pose[kScaleX], point.imag() * pose[kScaleY]};
    point = point * std::polar(1.0, pose[kRotation] * std::numbers::pi / 180) + std::complex(pose[kX], pose[kY]);
  }
  return point;
}

// Keeps the ids of one still apart from those of the picture and of its other stills.
std::string withOwnIds(std::string svg, const std::string& prefix) {
  for (const std::string_view lead : {" id=\"", "url(#", "href=\"#"}) {
    // Stepping past the lead before the insertion keeps the search from finding the same place
    // again: url(#glow) becomes url(#pose1-glow).
    for (std::size_t at = 0; (at = svg.find(lead, at)) != std::string::npos;) svg.insert(at += lead.size(), prefix);
  }
  return svg;
}

}  // namespace

std::string drawStill(const Skeleton& skeleton, const Still& still) {
  auto poses = posesOf(skeleton, still);
  std::vector<std::string> transforms;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    Pose& pose = poses[i];
    const int parent = skeleton.bones[i].parent;
    // Parents precede their children, so the parent's product is final here: 0.5 under 0.5 gives
    // 0.25, and a hidden bone hides what hangs on it.
    if (parent >= 0) pose[kOpacity] *= poses[parent][kOpacity];
    if (pose[kScaleX] * pose[kScaleY] == 0) pose[kOpacity] = 0;
    transforms.push_back(fmt::format("{}translate({:g} {:g})rotate({:g})scale({:g} {:g})",
                                     parent < 0 ? "" : transforms[parent], pose[kX], pose[kY], pose[kRotation],
                                     pose[kScaleX], pose[kScaleY]));
  }
  const std::complex<double> focus = pivotOf(still.focus, skeleton, poses);

  std::vector<int> order(poses.size());
  std::iota(order.begin(), order.end(), 0);
  // Stable, so bones of equal z keep their order and the later one paints over the earlier.
  std::ranges::stable_sort(order, {}, [&](int bone) { return skeleton.bones[bone].z; });
  std::string svg;
  for (const int bone : order) {
    const auto& pictures = skeleton.bones[bone].pictures;
    const double shown = poses[bone][kPicture];
    // A picture number outside the bone's list, such as -1, shows nothing for that bone, though
    // its children still appear.
    if (poses[bone][kOpacity] <= 0 || shown < 0 || shown >= static_cast<double>(pictures.size())) continue;
    svg += fmt::format(R"svg(<g transform="translate({:g} {:g}){}" opacity="{:g}">{}</g>)svg", -focus.real(),
                       -focus.imag(), transforms[bone], poses[bone][kOpacity],
                       skeleton.parts[pictures[static_cast<std::size_t>(shown)]]);
  }
  return svg;
}

Cast::Cast(Plan& plan, Library shared) {
  shared.loadAll(plan, "armatures/shared");
  mMembers = shared.elements(plan, "armatures", "armature");
}

Result<std::string> Cast::draw(pugi::xml_node pose) const {
  const std::string folder = pose.attribute("armature").value();
  const auto member = std::ranges::find(mMembers, folder, &Element::file);
  if (member == mMembers.end()) return failure("there is no armature \"{}\"", folder);
  const auto skeleton = Skeleton::read(member->node());
  if (!skeleton) return skeleton.error();

  Still still{pose.attribute("movement").as_int(-1), pose.attribute("frame").as_int()};
  // An unknown name gives -1, which leaves the armature's own origin in place.
  if (pose.attribute("focus")) still.focus = skeleton->find(pose.attribute("focus").value());
  for (const std::string_view name : split(pose.attribute("without").value())) {
    if (const int bone = skeleton->find(name); bone >= 0) still.without.push_back(bone);
  }
  return skeleton->defs + drawStill(*skeleton, still);
}

Result<Drawing> Cast::withPoses(Drawing drawing) const {
  pugi::xml_document document;
  document.load_string(drawing.svg.c_str());
  int count = 0;
  for (const pugi::xpath_node& found : document.select_nodes("//pose")) {
    const auto still = draw(found.node());
    if (!still) return still.error();
    const std::string svg = withOwnIds(*still, fmt::format("pose{}-", ++count));
    // Renaming keeps the element's attributes, so a transform on the pose moves the still.
    found.node().set_name("g");
    found.node().append_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_fragment);
  }
  drawing.svg = textOf(document);
  return drawing;
}

}  // namespace velk::packer
