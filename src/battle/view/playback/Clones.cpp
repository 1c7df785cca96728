/*
 * Sends one clone for each errand, and each then runs by itself: it fades in, flies to its target,
 * takes shape in a puff, strikes, fades out and removes its body. Engine actions and frame events
 * call the steps in that order. No list of clones is kept; the callbacks on a clone's body and its
 * children hold the shared pointers that keep it alive. The last clone in the order of flight
 * times carries the step that reports the end.
 */
#include "battle/view/playback/Clones.h"

#include <algorithm>

#include "battle/view/FightScreen.h"
#include "battle/view/playback/Flight.h"
#include "battle/view/playback/SkillEffects.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/particles/Particles.h"

namespace velk::Clones {
namespace {

using namespace SkillEffects;

constexpr int kCloneTag = 23000;
constexpr float kStagger = 0.2f;
constexpr int kGhostOpacity = 168;

// A clone's steps are only ever called by its own body and that body's children, so they share this safely.
class Clone : public std::enable_shared_from_this<Clone> {
 public:
  Clone(FightScreen& screen, int attacker, Errand errand, Step onDone)
      : mScreen(screen), mAttacker(attacker), mErrand(std::move(errand)), mOnDone(std::move(onDone)) {}

  // Needs a clone that a shared pointer already owns, which is why this work is not done in the
  // constructor. The delay is also the length of the fade-in.
  void setOut(float delay) {
    create();
    const Vec2 goal = mScreen.units.GetAttackNpcPos(mAttacker, mErrand.target);
    // The way is split at its midpoint so that the z-order can change there, from that of setting
    // out to that of the target.
    const float half = 0.25f * mScreen.stage.mSpeedFactor;
    const auto self = shared_from_this();
    mBody->run(act::sequence(act::fadeTo(delay, kGhostOpacity), act::call([self] {
                               self->mBody->setZOrder(Flight::zSettingOut(self->mAttacker, self->mErrand.target));
                             }),
                             act::moveTo(half, (mBody->position() + goal) / 2),
                             act::call([self] { self->mBody->setZOrder(Flight::zAtTarget(self->mErrand.target)); }),
                             act::moveTo(half, goal), act::call([self] { self->arrive(); })));
  }

 private:
  void create() {
    // Enemies are mirrored by a negative horizontal scale.
    const float facing = isHero(mAttacker) ? 1 : -1;
    const float scale = mScreen.user.GetFightArmScale();
    mBody = mScreen.stage.scene().add(
        CUserData::ReadArmatureNpc(kMonkeyKing, mScreen.field().peek(mAttacker, NPC_ATT_STAR)),
        mScreen.units[mAttacker].body().zOrder(), kCloneTag);
    startRunning(*mBody, mScreen.stage.speed());
    mBody->setOpacity(0).setScale(scale * facing, scale).setPosition(mScreen.stage.GetNpcPos(mAttacker) + Vec2(70, 70));

    const Handle<Armature> hair = mBody->add(createGlowing(mScreen, "ani/aniRole0Skill2_0"), kFirstZ, kFirstTag);
    // The body is already mirrored for an enemy, and -1 times -1 turns the hair back. The growth
    // takes as long as the two halves of the flight, but starts with the fade-in.
    hair->play(0).run(act::scaleTo(0.5f * mScreen.stage.mSpeedFactor, facing, 1));
    hair->add(Particles::create("par/mao.plist"));
  }

  void arrive() {
    const auto self = shared_from_this();
    Audio::playEffect("sound/f4_2.mp3");
    mBody->removeChild(kFirstTag);
    Armature& puff = *mBody->add(createGlowing(mScreen, "ani/aniRole0Skill2_1"), kSecondZ, kSecondTag);
    // The puff drives the next two steps, taking shape and then striking.
    playOnce(
        puff, [self] { self->takeShape(); }, [self] { self->strike(); })
        .setPosition(0, -50);
  }

  void takeShape() {
    play(kStand);
    mBody->setCascadeOpacity(true).run(act::fadeTo(0.1f, 255));
  }

  void strike() {
    Audio::playEffect("sound/f2_1.mp3");
    play(kAttack);
    // The captured pointer keeps the clone alive while it waits for its own attack. The errand
    // lands at the hit, and the fade begins at the end of the movement.
    mBody->onFrameEvent([self = shared_from_this()](Armature&, const std::string& event) {
      if (event == "attack1hit") self->mErrand.land();
      if (event == "attack1end") self->fade();
    });
  }

  void fade() {
    play(kStand);
    mBody->run(act::sequence(act::fadeTo(mScreen.stage.mSpeedFactor, 0),
                             act::call([self = shared_from_this()] { self->callPlayFenshenEnd(); })));
  }

  void callPlayFenshenEnd() {
    mBody.remove();
    // Empty for all clones but the last, and calling an empty function would throw.
    if (mOnDone) mOnDone();
  }

  // The speed is read anew for each movement, so a change during the flight is picked up.
  void play(Movement movement) { mBody->setSpeed(mScreen.stage.speed()).play(movement); }

  FightScreen& mScreen;
  int mAttacker;
  Errand mErrand;
  Step mOnDone;
  Handle<Armature> mBody;
};

}  // namespace

void send(FightScreen& screen, int attacker, std::vector<Errand> errands, std::function<void()> onDone) {
  // Of two targets equally far, the later one counts as nearer.
  std::ranges::reverse(errands);
  // With flight times 3, 1 and 1 for A, B and C, the reversed list is C, B, A, and the stable sort
  // leaves it so.
  std::ranges::stable_sort(errands, {},
                           [&](const Errand& each) { return screen.units.GetFlyTime(attacker, each.target); });
  // Ranks start at 1, so the clones wait 0.2, 0.4, 0.6 seconds and so on. There must be at least
  // one errand, or `onDone` is never called.
  for (std::size_t rank = 1; rank <= errands.size(); ++rank) {
    std::make_shared<Clone>(screen, attacker, errands[rank - 1], rank == errands.size() ? onDone : Step())
        ->setOut(kStagger * static_cast<float>(rank));
  }
}

}  // namespace velk::Clones
