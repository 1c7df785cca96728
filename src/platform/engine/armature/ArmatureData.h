// What all the instances of one armature share: its pictures, bones and movements.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Texture.h"

namespace velk {

// What a movement can change about a bone, in the order of the file's numbers.
enum Channel { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kPicture, kChannelCount };
using BonePose = std::array<float, kChannelCount>;

struct ArmatureData {
  struct Picture {
    Rect source;
    Rect target;
  };

  struct Bone {
    std::string name;
    // An earlier bone, or -1.
    int parent = -1;
    BonePose rest{};
    bool additive = false;
    std::vector<Picture> pictures;
  };

  // One channel of one bone, with a sample for every frame.
  struct Track {
    int bone = 0;
    Channel channel = kX;
    std::vector<float> samples;
    // The frames whose sample holds until the next, where the value jumps.
    std::vector<int> cuts;

    float at(float frame) const;
  };

  struct Event {
    int frame = 0;
    std::string name;
  };

  struct Movement {
    int frames = 1;
    bool loop = false;
    // By frame.
    std::vector<Event> events;
    std::vector<Track> tracks;
  };

  // From the cache, never null: bad files are a fault and give empty data.
  static std::shared_ptr<const ArmatureData> load(std::string_view folder);
  // Forgets the cached armatures that nothing else holds.
  static void releaseUnused();
  // Forgets those that nothing has held or asked for since the last call.
  static void releaseIdle();

  std::string folder;
  std::shared_ptr<Texture> atlas;
  Rect bounds;
  std::vector<Bone> bones;
  // Bone numbers from back to front.
  std::vector<int> drawOrder;
  std::vector<Movement> movements;
};

}  // namespace velk
