// One unit on the scene: its body, and what that body is doing.
#pragma once

#include <functional>
#include <string>

#include "core/UnitLooks.h"
#include "platform/engine/armature/Armature.h"

namespace velk {

class FightScreen;

// Sets a body running, unless it already is.
void startRunning(Armature& body, float speed);

class UnitView {
 public:
  // An acting unit is not interrupted: the round waits for the events of its movements.
  enum class Pose { Standing, Acting, Reeling, Dying, Reviving, Down };
  using EventHandler = std::function<void(const std::string& event)>;

  UnitView(FightScreen& screen, int slot);
  UnitView(const UnitView&) = delete;
  UnitView& operator=(const UnitView&) = delete;

  Armature& body() const { return *mBody; }
  Pose pose() const { return mPose; }
  bool hasFallen() const { return mPose == Pose::Dying || mPose == Pose::Reviving || mPose == Pose::Down; }
  bool canPlay(Movement movement) const { return movement < mBody->movementCount(); }
  Vec2 position() const { return mBody->position(); }
  // As drawn on the scene.
  float width() const;
  float height() const { return mBody->contentSize().height * mBody->scaleY(); }
  bool facesLeft() const { return mBody->scaleX() < 0; }

  void play(Movement movement);
  void faceEnemies();
  void turnAbout() { mBody->setScaleX(-mBody->scaleX()); }
  // These two take an enemy's floating bar along.
  void setZOrder(int z);
  void travel(float delay, Vec2 destination, float halfSeconds, std::function<void()> onHalfway,
              std::function<void()> onArrival);

  void walkIn(std::function<void()> onArrival);
  // Runs off the field, and goes on running when the next wave takes its slot.
  void flee();
  // Takes the body off the scene, unless it is fleeing.
  void leave();

  // Between these, the body's frame events go to the handler.
  void beginAction(EventHandler handler);
  void endAction();

  void dodge();
  void reel();
  void fall();
  // Breaks off a death: the unit has turned invincible.
  void rally();
  void rise();
  void showHealing();

 private:
  void OnArmAniEnd(const std::string& event);
  void playUntil(Movement movement, const char* endEvent);
  void recover();
  void finishDying();

  FightScreen& mScreen;
  const int mSlot;
  Handle<Armature> mBody;
  Handle<Node> mShadow;
  Pose mPose = Pose::Standing;
  EventHandler mActionHandler;
  bool mFleeing = false;
  bool mDropChecked = false;
};

}  // namespace velk
