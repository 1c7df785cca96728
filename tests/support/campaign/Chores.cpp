/*
 * Does the hub's routine work by touching its panels. Most chores ask the player's current data or
 * the screen for the next useful action, carry it out and ask again, so they stop when nothing is
 * left and not after a planned count. That only ends if each touch changes what the next look
 * finds. closePanel returns to a settled hub, from which the next chore can open its own panel,
 * while the raising helpers and readBooks share the one panel that cultivateParty opens and
 * closes.
 */
#include "support/campaign/Chores.h"

#include <algorithm>

#include "hub/heroes/HeroViews.h"
#include "support/player/Routines.h"

namespace velk {
namespace {

constexpr int kTenSummonsPrice = 1440;
// A better hero is not worth more peaches than this.
constexpr int kMostLevelsBehind = 3;
// Books are numbered from ITEM_CLASS_BOOK * 1000; this is the upper bound that cultivateParty
// gives when it looks for one in the bag.
constexpr int kLastBook = ITEM_CLASS_BOOK * 1000 + 22;

// The matches are collected before the caller taps any of them, so a tap that changes the screen
// does not disturb the search.
std::vector<Ui> touchableNamed(std::string_view prefix) {
  std::vector<Ui> widgets;
  for (const auto& spot : Finger::touchable()) {
    if (spot.widget.name().starts_with(prefix)) widgets.push_back(spot.widget);
  }
  return widgets;
}

IdCountList bagOf(const Player& player) { return GameTools::StrToIdCounts(player.user().roleString("BagList")); }

// A copy, which does not follow later changes. Code that has raised or moved a hero must call this
// again to see the result.
std::vector<CNpc> partyOf(const Player& player) { return player.user().hero()->mUnits; }

void harvest(Player& player) {
  for (const char* bubble : {"btnTaozi", "btnTongqian"}) {
    if (player.shown(bubble)) player.tap(bubble);
  }
}

void signIn(Player& player) {
  // touchableNamed looks once without waiting, so days that are not touchable yet would be missed
  // without this pause.
  player.tap("btnQiandao").wait(0.5f);
  for (const Ui& day : touchableNamed("cbQiandaoReward_")) player.tap(day);
  closePanel(player, "btnQiandaoClose");
}

void readMail(Player& player) {
  player.tap("btnMail").wait(1);
  // Looks through the rows afresh for each letter instead of keeping widgets across taps. The
  // picture marks a letter still to be opened, and an empty Ui ends the loop.
  const auto firstSealed = [&] {
    const std::vector<Ui> rows = player.widget("svMail").children();
    const auto sealed = std::ranges::find(rows, "img/ui_912.png", [](Ui row) { return row["imgMailState"].picture(); });
    return sealed == rows.end() ? Ui() : *sealed;
  };
  while (const Ui letter = firstSealed()) player.tap(letter).tap("btnMailDetailGet");
  closePanel(player, "btnMailClose");
}

void claimMissions(Player& player) {
  // Searches again after each claim, as the cards may have changed. The first match in the order
  // of the cards is enough.
  const auto firstReward = [&] {
    for (const Ui& card : player.widget("svMissions").children()) {
      for (const Ui& part : card.children()) {
        if (part.name().starts_with("btnMissionReward")) return part;
      }
    }
    return Ui();
  };
  player.tap("btnMission").wait(1);
  for (const char* tab : {"cbMission0", "cbMission1"}) {
    player.tap(tab);
    while (const Ui reward = firstReward()) player.tap(reward);
  }
  closePanel(player, "btnMissionClose");
}

std::optional<int> somethingToJoin(const Player& player) {
  for (const auto& [item, count] : bagOf(player)) {
    const int kind = GameTables::GetItemType(item);
    // A stack of 19 souls is passed over and one of 20 is returned. Scraps need 10, and a pouch
    // qualifies at any count. joinPieces ends once every stack is below its limit.
    const bool pieces = (kind == ITEM_CLASS_PIECE || kind == ITEM_CLASS_SOUL) && count >= 20;
    if (pieces || (item == ITEM_TALISMAN_SCRAP && count >= 10) || item == ITEM_LUCKY_POUCH) return item;
  }
  return std::nullopt;
}

void joinPieces(Player& player) {
  player.tap("btnBag");
  while (const auto item = somethingToJoin(player)) player.tap(fmt::format("btnItem{}", *item)).tap("btnUseItem");
  closePanel(player, "btnBagClose");
}

// The growths are multiplied, so balance counts: 10 and 10 beat 14 and 6, by 100 to 84. Each star
// adds an eighth of the starless value: growths of 10 and 12 give 960 without stars and 1440 with
// four. The hero's level plays no part here and is checked apart.
int promiseOf(const CNpc& hero) {
  const CNpcTemplate& kind = hero.GetTemplate();
  return kind.GetAtt(TMPL_ATT_LI_GROWTH) * kind.GetAtt(TMPL_ATT_TI_GROWTH) * (8 + starOf(hero));
}

// The place is a position in the lineup, while reserveIndex counts only the heroes outside it.
// gatherHeroes builds the names of the two panes to tap from them.
struct Substitution {
  int place;
  int reserveIndex;
};

// An empty place gets the best of the reserve; the weakest of the party gives way to one who is better and not far
// behind.
std::optional<Substitution> nextSubstitution(const Player& player) {
  std::vector<CNpc> reserve = heroListOf(player.user().GetRoleData(), player.user());
  // A position of zero or more means that the hero already stands in the lineup. Erasing keeps the
  // order of the rest, on which the numbers of the pick panes depend.
  std::erase_if(reserve, [](const CNpc& hero) { return hero.GetAtt(NPC_ATT_POS) >= 0; });
  const std::vector<CNpc> party = partyOf(player);
  const auto bestFor = [&](int place, int leastLevel, int leastPromise) -> std::optional<Substitution> {
    // A hero below the least level is worth 0 and so cannot exceed a least promise of 0 or more.
    const auto worth = [&](const CNpc& hero) { return hero.GetAtt(NPC_ATT_LEVEL) >= leastLevel ? promiseOf(hero) : 0; };
    const auto best = std::ranges::max_element(reserve, {}, worth);
    // The end check comes first because an empty reserve has no best hero to look at. An equal
    // hero is refused too; otherwise two equals could replace each other without end in
    // gatherHeroes.
    if (best == reserve.end() || worth(*best) <= leastPromise) return std::nullopt;
    return Substitution{place, static_cast<int>(best - reserve.begin())};
  };
  for (int place = 0; place < kPartySize && player.user().GetTeamUnLock(place); ++place) {
    const auto standsThere = [&](const CNpc& hero) { return hero.GetAtt(NPC_ATT_POS) == place; };
    // Gaps are filled before anyone is replaced, and here any level will do. The search stops at
    // the first locked place.
    if (std::ranges::none_of(party, standsThere)) return bestFor(place, 0, 0);
  }
  // Every open place is filled by now, so the party has a weakest member provided that the first
  // place is open. If that hero has level 20 and promise 960, a reserve hero of level 17 with 1080
  // takes over, but one of level 16 does not, whatever the promise.
  const CNpc& weakest = *std::ranges::min_element(party, {}, promiseOf);
  return bestFor(weakest.GetAtt(NPC_ATT_POS), weakest.GetAtt(NPC_ATT_LEVEL) - kMostLevelsBehind, promiseOf(weakest));
}

// The cultivation panel's row of a hero, in the order of the last list that the server sent it.
std::string rowOf(const Player& player, const CNpc& hero) {
  // The rows follow the server's list and not the lineup, so the hero is found by id. The reply
  // must have arrived before this is called.
  const NetObjectPtr list = player.wire().lastReplyWith("XiuXian", "HeroList");
  const int id = hero.GetAtt(NPC_ATT_HERO_ID);
  const std::vector<CNpc> listed = list ? heroListOf(list, player.user()) : std::vector<CNpc>();
  const auto row =
      std::ranges::find(listed, id, [](const CNpc& listedHero) { return listedHero.GetAtt(NPC_ATT_HERO_ID); });
  EXPECT_NE(row, listed.end()) << "hero " << id << " is not listed";
  return fmt::format("paneNpcListOne{}", row - listed.begin());
}

// The callback gets a function instead of a hero, because a hero read before a tap would still
// show the old level, points or books. The row is also looked up anew for each hero, in case a
// newer list has another order.
void forEachHero(Player& player, const char* tab, const std::function<void(const std::function<CNpc()>&)>& raise) {
  player.tap(tab);
  for (int index = 0; index < std::ssize(partyOf(player)); ++index) {
    player.tap(rowOf(player, partyOf(player)[index]));
    raise([&] { return partyOf(player)[index]; });
  }
}

void raiseLevels(Player& player) {
  forEachHero(player, "btnXiuxian0", [&](const auto& hero) {
    // A hero is raised only while below the player's own level, and by one tap per visit.
    const bool lags = hero().GetAtt(NPC_ATT_LEVEL) < player.user().roleInt("Lv");
    if (lags && player.canTap("btnXiuxianUpgrade")) player.tap("btnXiuxianUpgrade");
    // Read after the upgrade, so that points which came with it are seen as well.
    if (hero().GetAtt(NPC_ATT_FREE_POINTS) == 0) return;
    // The lower of the two attributes gets the points, and a tie goes to the first: 30 and 30
    // choose btnMaxAtt0, 31 and 30 choose btnMaxAtt1.
    const bool toAttack = hero().GetAtt(NPC_ATT_LI) <= hero().GetAtt(NPC_ATT_TI);
    player.tap(toAttack ? "btnMaxAtt0" : "btnMaxAtt1").tap("btnConfrimAdd");
  });
}

void raiseStars(Player& player) {
  forEachHero(player, "btnXiuxian3", [&](const auto& hero) {
    // The button does nothing while stones are lacking.
    if (starOf(hero()) < kLastStar) player.tap("btnJin");
  });
}

struct Training {
  int price;
  int hero;
  int skill;
};

// The cheapest first, so that one hero does not spend everybody's coins.
std::optional<Training> nextTraining(const Player& player) {
  std::optional<Training> cheapest;
  for (int index = 0; const CNpc& hero : partyOf(player)) {
    for (int skill = 0; const SkillSlot& slot : kSkillSlots) {
      const int next = hero.GetAtt(slot.level) + 1;
      // The skill number goes up for slots that are not ready too, because it names the slot's
      // button.
      const Training training{CUserData::GetSkillUpgradePrice(next), index, skill++};
      // The new level must stay below the hero's. At hero level 10 a skill goes from 8 to 9 and
      // then stops, since 10 is not less than 10.
      const bool isReady = starOf(hero) >= slot.opensAtStar && next < hero.GetAtt(NPC_ATT_LEVEL);
      const bool isAffordable = training.price <= player.user().GetItemNum(ITEM_TONGQIAN);
      // Between equal prices the earlier hero and slot win.
      if (isReady && isAffordable && (!cheapest || training.price < cheapest->price)) cheapest = training;
    }
    ++index;
  }
  return cheapest;
}

void raiseSkills(Player& player) {
  player.tap("btnXiuxian1");
  // Chosen again after each upgrade, against the coins that are left and the new price of the
  // skill just raised.
  while (const auto training = nextTraining(player)) {
    player.tap(rowOf(player, partyOf(player)[training->hero])).tap(fmt::format("btnSkill{}Upgrade", training->skill));
  }
}

// One book each at a visit, which shares them out.
void readBooks(Player& player) {
  forEachHero(player, "btnXiuxian2", [&](const auto& hero) {
    std::vector<int> books;
    for (int slot = NPC_ATT_DOT0; slot <= NPC_ATT_DOT6; ++slot) books.push_back(hero().GetAtt(slot));
    // A slot holding -1 is free. With the first two taken, the book goes to cbDot2; with none free
    // the hero is passed over.
    const auto empty = std::ranges::find(books, -1);
    if (empty == books.end()) return;
    for (const auto& [item, count] : bagOf(player)) {
      // A book that the hero already carries is skipped, so a visit never adds a second copy.
      if (GameTables::GetItemType(item) != ITEM_CLASS_BOOK || std::ranges::count(books, item) > 0) continue;
      player.tap(fmt::format("paneBook{}", item)).tap(fmt::format("cbDot{}", empty - books.begin()));
      return;
    }
  });
}

}  // namespace

void settleInHub(Player& player) {
  player.waitForHub();
  dismissHint(player);
}

void closePanel(Player& player, const char* closeButton) { settleInHub(player.tap(closeButton).waitGone(closeButton)); }

void collectGifts(Player& player) {
  harvest(player);
  signIn(player);
  if (player.shown("imgMailDot")) readMail(player);
  if (player.shown("imgMissionDot")) claimMissions(player);
  if (somethingToJoin(player)) joinPieces(player);
}

void gatherHeroes(Player& player) {
  // Summoning comes before the lineup so that new heroes are already in the reserve when it is
  // searched. 1440 ingots are enough and 1439 are not.
  if (player.user().GetItemNum(ITEM_YUANBAO) >= kTenSummonsPrice) {
    player.tap("btnChou").tap("btnQingshen10").tap("btnQingshenResultOk");
    closePanel(player, "btnQingshenClose");
  }
  // Asked before the panel is opened, which saves opening it for nothing.
  if (!nextSubstitution(player)) return;
  player.tap("btnTeam");
  while (const auto change = nextSubstitution(player)) {
    player.tap(fmt::format("paneTeam{}", change->place)).tap(fmt::format("panePick{}", change->reserveIndex));
  }
  closePanel(player, "paneTeamClose");
}

void cultivateParty(Player& player) {
  // The first row shows that the list has arrived, which rowOf needs for every hero.
  player.tap("btnXiuxian").waitFor("paneNpcListOne0");
  raiseLevels(player);
  raiseStars(player);
  raiseSkills(player);
  if (player.user().holdsAnyOf(ITEM_CLASS_BOOK * 1000, kLastBook)) readBooks(player);
  closePanel(player, "btnXiuxianClose");
}

}  // namespace velk
