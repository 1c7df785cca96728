/*
 * Fills the list of allies to take into a dungeon: friends' heroes, or open teams in team mode.
 * callFriendIn builds the rows from the reply and slides them in. A tap on a row, or on the button
 * that creates a team, ends in confirm, which clears the screen and hands the request to the panel
 * to wait for.
 */
#include "hub/dungeons/AllyList.h"

#include <algorithm>

#include "hub/HubPanels.h"
#include "hub/dungeons/DungeonPanel.h"
#include "hub/guide/HubTutorial.h"
#include "hub/heroes/HeroDetailPanel.h"
#include "hub/heroes/HeroViews.h"

namespace velk {

using namespace GameTools;

void AllyList::callFriendIn(const NetObjectPtr& reply) {
  const std::vector<NetObjectPtr> entries = GetSfsObjects(reply, isTeamMode() ? "TeamList" : "FbFriend");
  const int count = static_cast<int>(entries.size());
  showTitle(isTeamMode() ? "img/ui_923.png" : "img/ui_604.png");
  showBackButton([this] { menuFuBenBackToBigFbCallback(); });

  beginRows(count);
  if (isTeamMode()) {
    for (int i = 0; i < count; ++i) addTeamRow(i, entries[i]);
    ui()["paneTeamFbCreate"].active(true);
    // The dungeon's number is taken out of the reply now, as the tap comes later.
    ui()["btnTeamFbCreate"].onClick([this, dungeon = reply->getInt("p1")] { menuTeamFbCreateCallback(dungeon); });
  } else {
    for (int i = 0; i < count; ++i) addFriendRow(i, entries[i]);
  }
  slideRowsIn();
}

Ui AllyList::addPlayerRow(int index, const std::string& name, const CNpc& hero) const {
  const Ui row = addHeroRow(index);
  row["imgJqFbHeroHead"].picture(portraitOf(hero.GetTemplate().GetAtt(TMPL_ATT_ID))).visible(true);
  row["labelJqFbHeroName"].text(name).visible(true);
  row["labelJqFbHeroLv"].text("Lv:{}", hero.GetAtt(NPC_ATT_LEVEL)).visible(true);
  const Ui stars = row["paneJqFbHeroStar"].visible(true);
  // The width is a whole number of squares as high as the pane: a starOf of 2 gives three.
  stars.size(static_cast<float>(starOf(hero) + 1) * stars.height(), stars.height());
  // The tutorial's hand points at the first row only.
  if (index == 0 && isLesson()) pointAt(row, Hand::Centred);
  return row;
}

void AllyList::addFriendRow(int index, const NetObjectPtr& entry) {
  const CNpc hero(entry->getObject("LeadHero"), &user());
  const Ui row = addPlayerRow(index, entry->getString("Name"), hero);
  // The id is copied into the callback, since hero ends with this method.
  row.onClick([this, id = hero.GetAtt(NPC_ATT_HERO_ID)] { menuFuBenConfirmFriendCallback(id); });
  // Keeps just the index; the friend's data is looked up in the user's data when the button is
  // tapped.
  row["btnJqFbDetail"].active(true).onClick([this, index] { menuFuBenShowFriendDetailCallback(index); });
}

void AllyList::addTeamRow(int index, const NetObjectPtr& team) {
  // The places count free seats as well, and the members only those that are taken.
  const std::vector<int> players = StrToVector(team->getString("Player"));
  // Turns the leader's seat into an index among the members. For the places 7, -1, 9 and the
  // leader 9, the seat is 2, but only one taken seat comes before it, so the leader is member 1. A
  // leader who isn't among the places falls back to member 0.
  const auto found = std::ranges::find(players, team->getInt("Leader"));
  const auto seatedBefore = std::count_if(players.begin(), found, [](int player) { return player >= 0; });
  const int member = found == players.end() ? 0 : static_cast<int>(seatedBefore);
  const NetObjectPtr leader = team->getArray("PlayerArray")->at(member);

  const Ui row = addPlayerRow(index, leader->getString("Name"), CNpc(leader->getObject("LeadHero"), &user()));
  row.onClick([this, team] { joinTeam(team->getInt("Target"), team->getInt("Id"), team->getInt("Leader")); });
  row["btnJqFbDetail"].active(false);
  for (const Ui& seat : row.all({"imgJqFbTeamPos1", "imgJqFbTeamPos2"})) seat.visible(true);
}

void AllyList::menuFuBenShowFriendDetailCallback(int index) const {
  const NetObjectPtr entry = GetSfsObject(GetSfsArray(user().GetFriendHeroData(), "FbFriend"), index);
  // The user's data may have no entry at this index, and then the tap does nothing.
  if (!entry) return;
  const CNpc hero(entry->getObject("LeadHero"), &user());
  mPanel.world().panels().heroDetail->ShowNpcDetail(&hero);
}

void AllyList::menuFuBenConfirmFriendCallback(int heroId) {
  confirm("ChangeTN", mPanel.server().sendFbConfirmTeamFriend(heroId));
}

void AllyList::joinTeam(int dungeon, int team, int leader) {
  // The panel learns the leader before the request goes out.
  mPanel.joiningTeam(leader);
  confirm("GetFbTeam", mPanel.server().sendTeamFbEnterRequest(dungeon, team));
}

void AllyList::menuTeamFbCreateCallback(int dungeon) {
  // Whoever creates a team leads it, so the player's own id is passed.
  mPanel.joiningTeam(user().roleInt("Id"));
  confirm("GetFbTeam", mPanel.server().sendTeamFbCreateRequest(dungeon));
}

// The request has already gone out on entry, as callers send it while passing the arguments;
// `sent` carries the outcome on to the panel.
void AllyList::confirm(std::string command, bool sent) {
  for (const Ui& widget : ui().all({"paneTeamFbCreate", "btnUiWorldFbBack"})) widget.active(false);
  slideRowsOut();
  // A refusal means that the list was out of date.
  mPanel.ask(WORLD_STAT_WAIT_FRIEND_CONFIRM, std::move(command), sent,
             [this] { mPanel.turnAfter(slideRowsOut(), [this] { mPanel.SendGetFriendHeroList(); }); });
}

void AllyList::menuFuBenBackToBigFbCallback() {
  ui()["paneTeamFbCreate"].active(false);
  // The dungeons are asked for through turnAfter, which gets the result of sliding the rows out.
  mPanel.turnAfter(slideRowsOut(), [this] { mPanel.callSendGetFbRequest(); });
}

}  // namespace velk
