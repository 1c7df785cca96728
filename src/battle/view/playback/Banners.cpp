/*
 * Turns a skill's image or a text label into the content of one ribbon over a unit. The ribbon
 * plays and removes itself, so callers keep nothing.
 */
#include "battle/view/playback/Banners.h"

#include "battle/view/FightScreen.h"
#include "platform/engine/actions/Actions.h"

namespace velk {
namespace {

constexpr int kBannerZ = 40000;
constexpr float kOpeningScale = 1.5f;

void showBanner(FightScreen& screen, int slot, const Ui& content) {
  const UnitView& unit = screen.units[slot];
  const Ui banner = Ui::makeImage("img/ui_486.png").addTo(&screen.stage.scene(), kBannerZ, kBannerZ);
  banner.anchor(0.5f, 0).scale(kOpeningScale).cascadeOpacity().opacity(0);
  // The gap above the unit's top is 0.15 of the ribbon's height: 100 gives 15.
  banner.position(unit.position() + Vec2(0, unit.height() + banner.height() * kOpeningScale / 10));
  banner.add(content).position(banner.center());
  // The ribbon lasts 0.8 seconds: 0.1 to appear, 0.5 to stay, 0.2 to fade.
  banner.run(act::sequence(act::together(act::fadeIn(0.1f), act::scaleTo(0.1f, 1)), act::delay(0.5f),
                           act::fadeOut(0.2f), act::removeSelf()));
}

}  // namespace

void ShowSkillName(FightScreen& screen, int slot, int skill) {
  showBanner(screen, slot, Ui::makeImage(fmt::format("img/s{}.png", skill)));
}

void ShowSkillName(FightScreen& screen, int slot, std::string_view text) {
  showBanner(screen, slot, Ui::makeLabel(text, 32).outline(kBlack));
}

}  // namespace velk
