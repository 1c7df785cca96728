// What a hero or an enemy looks like on every screen: its movements, its shadow and dust, its portrait.
#pragma once

#include <memory>
#include <string>

namespace velk {

class Armature;
class Sprite;

// The models that the code has to know by name.
enum Model : int { kMonkeyKing = 0, kPigsy = 2, kTripitaka = 3, kGuanyin = 35 };

// The movements of a unit's body.
enum Movement : int { kStand = 0, kCheer = 1, kRun = 2, kReel = 3, kDie = 4, kAttack = 5, kCast1 = 6, kCast2 = 7 };

// The speed of armatures on maps and in panels. A fight sets its own.
inline constexpr float kArmatureSpeed = 1.2f;

std::shared_ptr<Sprite> makeShadow();

// The dust shows while the body runs. It takes the body's movement events.
void addDust(Armature& body);

std::string portraitOf(int npc);

}  // namespace velk
