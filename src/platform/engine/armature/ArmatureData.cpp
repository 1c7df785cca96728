/*
 * Reads an armature's JSON, picture list and texture into one ArmatureData, which a cache shares
 * among its users. Checks made while reading uphold what playing relies on: parents come before
 * children, movements last at least a frame, events are sorted and tracks have samples. One bad
 * bone or movement rejects the whole armature, and the result is then empty data.
 */
#include "platform/engine/armature/ArmatureData.h"

#include <algorithm>
#include <numeric>

#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/engine/files/Cache.h"
#include "platform/engine/files/Plist.h"

namespace velk {
namespace {

Cache<const ArmatureData>& cache() {
  static Cache<const ArmatureData> armatures;
  return armatures;
}

bool within(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

std::vector<float> numbersOf(const Json& array) {
  std::vector<float> numbers;
  numbers.reserve(array.size());
  for (const Json& item : array.items()) numbers.push_back(item.asFloat());
  return numbers;
}

bool readBone(const Json& json, const Plist& atlas, ArmatureData& data) {
  // A missing parent reads as -1, which makes the bone a root.
  ArmatureData::Bone bone{json["name"].asString(), json["parent"].asInt(-1), {}, json["additive"].asBool()};
  const auto rest = numbersOf(json["rest"]);
  // Only bones already read can be parents: the third bone may name 0 or 1. This rules out cycles
  // and lets poseBones work in a single pass. The count of rest values must match exactly, as they
  // are copied into a fixed array.
  if (rest.size() != kChannelCount || (bone.parent != -1 && !within(bone.parent, data.bones.size()))) return false;
  std::ranges::copy(rest, bone.rest.begin());
  for (const Json& name : json["pictures"].items()) {
    const auto n = atlas.numbers(name.asString());
    // Four numbers for the source rectangle and four for the target.
    if (n.size() != 8) return false;
    bone.pictures.push_back({{n[0], n[1], n[2], n[3]}, {n[4], n[5], n[6], n[7]}});
  }
  data.bones.push_back(std::move(bone));
  return true;
}

bool readMovement(const Json& json, ArmatureData& data) {
  ArmatureData::Movement movement{json["frames"].asInt(), json["loop"].asBool()};
  if (movement.frames < 1) return false;
  for (const Json& event : json["events"].items()) {
    // An event beyond the end moves to the last frame, so it is still sent: 25 in a movement of 20
    // frames becomes 20.
    movement.events.push_back({std::clamp(event[0].asInt(), 0, movement.frames), event[1].asString()});
  }
  // gotoFrame searches this list by frame and needs it sorted. Events on the same frame keep the
  // file's order.
  std::ranges::stable_sort(movement.events, {}, &ArmatureData::Event::frame);
  for (const Json& row : json["tracks"].items()) {
    const int channel = row[1].asInt(-1);
    // Missing numbers read as -1 and fail the range check. An empty track is refused because
    // Track::at falls back on the last sample.
    if (!within(row[0].asInt(-1), data.bones.size()) || !within(channel, kChannelCount) || !row[2].size()) return false;
    auto& track = movement.tracks.emplace_back(
        ArmatureData::Track{row[0].asInt(), static_cast<Channel>(channel), numbersOf(row[2])});
    for (const Json& cut : row[3].items()) track.cuts.push_back(cut.asInt());
  }
  data.movements.push_back(std::move(movement));
  return true;
}

bool readArmature(const Json& json, const Plist& atlas, ArmatureData& data) {
  const auto bounds = numbersOf(json["bounds"]);
  const auto bones = json["bones"].items();
  // Bones are read before movements, whose tracks are checked against the number of bones.
  const bool sound = bounds.size() == 4 &&
                     std::ranges::all_of(bones, [&](const Json& bone) { return readBone(bone, atlas, data); }) &&
                     std::ranges::all_of(json["movements"].items(),
                                         [&](const Json& movement) { return readMovement(movement, data); });
  if (!sound) return false;
  data.bounds = {bounds[0], bounds[1], bounds[2], bounds[3]};
  data.drawOrder.resize(bones.size());
  std::iota(data.drawOrder.begin(), data.drawOrder.end(), 0);
  // Bones of equal z keep the file's order: z values of 2, 0, 2 draw as bones 1, 0, 2.
  std::ranges::stable_sort(data.drawOrder, {}, [&](int bone) { return bones[bone]["z"].asInt(); });
  return true;
}

ArmatureData read(std::string_view folder) {
  // The last part of the path names the files: "ani/aniHand" gives "ani/aniHand/aniHand". Without
  // a slash, rfind + 1 wraps to 0 and the whole name is used.
  const std::string stem = fmt::format("{}/{}", folder, folder.substr(folder.rfind('/') + 1));
  const Json json = Assets::readJson(stem + ".ExportJson");
  const auto atlas = json.isNull() ? std::nullopt : Plist::load(stem + "0.plist");
  if (!atlas) return {};

  ArmatureData data{std::string(folder)};
  if (!readArmature(json, *atlas, data)) {
    Log::fault("{}.ExportJson is not an armature", stem);
    // Drops whatever was read before the failure, so no half-filled armature gets out.
    return {};
  }
  data.atlas = Texture::load(stem + "0.png");
  return data;
}

}  // namespace

float ArmatureData::Track::at(float frame) const {
  const auto index = static_cast<std::size_t>(frame);
  // Also covers the frame equal to the movement's length, which has no next sample to blend with.
  if (index + 1 >= samples.size()) return samples.back();
  // Picture numbers are indices, and a blend of two would name an unrelated picture.
  if (channel == kPicture || std::ranges::count(cuts, static_cast<int>(index))) return samples[index];
  // Samples of 10 and 20 give 12.5 at frame 0.25; with a cut at frame 0 the result stays 10.
  return samples[index] + (samples[index + 1] - samples[index]) * (frame - static_cast<float>(index));
}

std::shared_ptr<const ArmatureData> ArmatureData::load(std::string_view folder) {
  return cache().get(folder, [&] { return std::make_shared<ArmatureData>(read(folder)); });
}

void ArmatureData::releaseUnused() { cache().releaseUnused(); }

void ArmatureData::releaseIdle() { cache().releaseIdle(); }

}  // namespace velk
