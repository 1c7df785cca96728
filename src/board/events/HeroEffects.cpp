/*
 * Puts the lasting look of an event on a hero and announces it. SetBuffAnimation() first picks the
 * look by code, an aura, particles, a new size or a glow, and then searches a table for the sign
 * and the sound. Nothing is remembered here: everything hangs on the hero that is passed in, and
 * codes known to neither step do nothing.
 */
#include "board/events/HeroEffects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "board/EventCodes.h"
#include "core/CUserData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/armature/Armature.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/particles/Particles.h"

namespace velk {
namespace {

// Depths among the hero's children: a negative one is drawn before the hero, a large one over its
// other parts.
constexpr int kBehind = -1;
constexpr int kInFront = 20000;
constexpr int kTagEffect = 1;
constexpr int kShrinkPictureRow = 1;
// Shared by the change of size and by the wait before the glow.
constexpr float kChangeSeconds = 2;

// An empty sign or sound means that there is none.
struct Announcement {
  int code;
  std::string_view sign;
  std::string_view sound;
};

// The search stops at the first match, so list a code once. EVENT_EFFECT_202 is absent because its
// sign comes from the game tables instead.
constexpr Announcement kAnnouncements[] = {
    {EVENT_EFFECT_200, "img/ui_632.png", ""},
    {EVENT_EFFECT_210, "img/ui_633.png", ""},
    {EVENT_EFFECT_241, "", "sound/e42.mp3"},
    {EVENT_EFFECT_600, "img/ui_634.png", "sound/e43.mp3"},
    {EVENT_EFFECT_601, "img/ui_635.png", ""},
    {EVENT_EFFECT_602, "img/ui_636.png", "sound/e45.mp3"},
    {EVENT_EFFECT_604, "img/ui_637.png", "sound/e46.mp3"},
};

// Finds the top of the head in the parent's coordinates: a hero 200 high at scale 0.5 gets its
// sign 100 above its position. The hero must have a parent. scaleY is used since scaleX turns
// negative when the hero faces the other way.
void showSign(Armature& hero, std::string_view picture) {
  const Vec2 head = hero.position() + Vec2(0, hero.contentSize().height * hero.scaleY());
  CUserData::ShowUpper(*hero.parent(), head, picture, 0);
}

void addAura(Armature& hero, int code, int z, Blend blend = kBlendScreen) {
  const auto aura = hero.add(Armature::create(fmt::format("ani/aniRoleEvent{}", code)), z, kTagEffect);
  aura->play(0, Armature::Loop::Forever).setBlend(blend);
}

void addParticles(Armature& hero, std::string_view file, int tag) {
  hero.add(Particles::create(file), kInFront, tag)->setPositions(Particles::Positions::Grouped).setScale(2);
}

// The hero may turn round meanwhile.
void resize(Armature& hero, float newScale) {
  hero.run(act::tween(kChangeSeconds, [from = hero.scaleY(), newScale](Node& body, float progress) {
    const float scale = std::lerp(from, newScale, progress);
    // Takes the sign of scaleX afresh at each step. At size 0.45 a hero with a negative scaleX
    // gets -0.45 across and 0.45 up.
    body.setScale(std::copysign(scale, body.scaleX()), scale);
  }));
}

// Starts at the dark tint, so that the first half second visibly brightens; a full pulse takes one
// second and repeats without end.
void CallStartArmParticle(Node& hero) {
  constexpr Color kEmbers{160, 160, 160};
  hero.setColor(kEmbers).setShader(shaderNamed("ShaderPositionTextureLight"));
  hero.run(act::forever(
      act::sequence(act::sineInOut(act::tintTo(0.5f, kWhite)), act::sineInOut(act::tintTo(0.5f, kEmbers)))));
}

}  // namespace

void SetBuffAnimation(Armature& hero, int code, const GameTables& tables) {
  switch (code) {
    case EVENT_EFFECT_200: addAura(hero, code, kBehind); break;
    case EVENT_EFFECT_220: addAura(hero, code, kInFront, kBlendNormal); break;
    case EVENT_EFFECT_210:
    case EVENT_EFFECT_241:
    case EVENT_EFFECT_604: addAura(hero, code, kInFront); break;
    case EVENT_EFFECT_202:
      // Works from the present size, so repeats add up: 1, then 0.8, then 0.64. EVENT_EFFECT_602
      // adds a fixed 0.2 instead.
      resize(hero, hero.scaleY() * 0.8f);
      showSign(hero, tables.mStrPath[kShrinkPictureRow]["chn"].asString());
      break;
    case EVENT_EFFECT_600:
      addParticles(hero, "par/e201fire.plist", kInFront);
      // Lets the fire burn for two seconds before the hero starts to glow.
      hero.run(act::sequence(act::delay(kChangeSeconds), act::call(CallStartArmParticle)));
      break;
    case EVENT_EFFECT_602:
      resize(hero, hero.scaleY() + 0.2f);
      addParticles(hero, "par/par202.plist", kTagEffect);
      break;
    default: break;
  }

  const auto* told = std::ranges::find(kAnnouncements, code, &Announcement::code);
  if (told == std::end(kAnnouncements)) return;
  if (!told->sign.empty()) showSign(hero, told->sign);
  if (!told->sound.empty()) Audio::playEffect(told->sound);
}

}  // namespace velk
