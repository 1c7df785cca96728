#include "support/player/Routines.h"

namespace velk {

server::Preset traveller(int coins) {
  return {.level = 6, .coins = coins, .heroes = {{0}, {2}, {3}, {6}}, .items = {{kStarterBook, 0}, {ITEM_TAOZI, 0}}};
}

Player& dismissHint(Player& player) {
  return player.shown("btnHintGo") ? player.tapAt({320, 1000}).waitGone("btnHintGo") : player;
}

Player inQuietHub(const server::Preset& preset) {
  auto player = Player::inHub(preset);
  dismissHint(player);
  return player;
}

void expectInside(const Ui& widget, const Ui& outer) {
  constexpr float kSlack = 0.5f;
  const Rect inner = widget.worldBounds(), room = outer.worldBounds();
  EXPECT_TRUE(inner.x >= room.x - kSlack && inner.y >= room.y - kSlack && inner.right() <= room.right() + kSlack &&
              inner.top() <= room.top() + kSlack)
      << "\"" << widget.text() << "\" reaches out of " << outer.name();
}

void expectApart(const Ui& row) {
  const std::vector<Ui> parts = row.children();
  for (auto part = parts.begin(); part != parts.end(); ++part) {
    expectInside(*part, row);
    for (auto other = parts.begin(); other != part; ++other) {
      EXPECT_TRUE(part->worldBounds().intersection(other->worldBounds()).empty())
          << "\"" << part->text() << "\" covers \"" << other->text() << "\"";
    }
  }
}

void closeIntoHub(Player& player, const Target& button, Where where) {
  const auto barWorks = [&] {
    return player.canTap("btnFuben") && player.canTap("btnMail") && player.canTap("btnLong");
  };
  player.tap(button, where).waitGone(button, Player::kPatience, where).waitUntil(barWorks, Player::kPatience, where);
}

Ui underHand() {
  for (const Finger::Spot& spot : Finger::touchable()) {
    if (spot.widget.child(TAG_HAND)) return spot.widget;
  }
  return {};
}

}  // namespace velk
