/*
 * Owns the hub's panels, connects buttons to them and hands them the server's replies. make()
 * builds each panel and lists it in mAll, which anyOpen() searches. wireButtons() uses that to let
 * most buttons act only while no panel is open. route() sends a reply to its panel if that is
 * still open, and otherwise saves what the reply says about the role and refreshes the bar.
 */
#include "hub/HubPanels.h"

#include <algorithm>

#include "core/Sounds.h"
#include "hub/daily/BagPanel.h"
#include "hub/daily/DefensePanel.h"
#include "hub/daily/ExpeditionPanel.h"
#include "hub/daily/MailPanel.h"
#include "hub/daily/MissionPanel.h"
#include "hub/daily/NoticePanel.h"
#include "hub/daily/ScorePanel.h"
#include "hub/daily/SignInPanel.h"
#include "hub/dungeons/DungeonPanel.h"
#include "hub/dungeons/TowerPanel.h"
#include "hub/heroes/CultivationPanel.h"
#include "hub/heroes/HeroDetailPanel.h"
#include "hub/heroes/HintPanel.h"
#include "hub/heroes/LineupPanel.h"
#include "hub/heroes/SummonPanel.h"
#include "hub/shop/BowlPanel.h"
#include "hub/shop/GiftPanel.h"
#include "hub/shop/ShopPanel.h"
#include "hub/stronghold/AltarPanel.h"
#include "hub/stronghold/EditPanel.h"
#include "hub/stronghold/Harvest.h"
#include "hub/stronghold/StrongholdMap.h"
#include "hub/stronghold/TreePanel.h"
#include "net/RequestCodes.h"

namespace velk {

// mAll gets a plain pointer while the caller gets the ownership. A panel must therefore not be
// replaced later without updating mAll, or anyOpen() would read a destroyed object.
template <class P>
std::unique_ptr<P> HubPanels::make() {
  auto panel = std::make_unique<P>(mWorld);
  mAll.push_back(panel.get());
  return panel;
}

// Members are built in the order in which the class declares them, not the order written here.
// mWorld and mAll must be declared before the panels, since make() uses both. The harvest does not
// go through make(), so it never counts as an open panel.
HubPanels::HubPanels(VantoGUIWorld& world)
    : mWorld(world),
      harvest(std::make_unique<Harvest>(world)),
      altar(make<AltarPanel>()),
      peachTree(make<PeachTreePanel>()),
      moneyTree(make<MoneyTreePanel>()),
      edit(make<EditPanel>()),
      cultivation(make<CultivationPanel>()),
      hint(make<HintPanel>()),
      lineup(make<LineupPanel>()),
      heroDetail(make<HeroDetailPanel>()),
      summon(make<SummonPanel>()),
      dungeons(make<DungeonPanel>()),
      tower(make<TowerPanel>()),
      shop(make<ShopPanel>()),
      gift(make<GiftPanel>()),
      bowl(make<BowlPanel>()),
      expedition(make<ExpeditionPanel>()),
      signIn(make<SignInPanel>()),
      bag(make<BagPanel>()),
      missions(make<MissionPanel>()),
      defense(make<DefensePanel>()),
      score(make<ScorePanel>()),
      notice(make<NoticePanel>()),
      mail(make<MailPanel>()) {}

// Defined here because destroying the unique_ptr members needs the complete panel types, which the
// includes above supply.
HubPanels::~HubPanels() = default;

bool HubPanels::anyOpen() const { return std::ranges::any_of(mAll, &Panel::isOpen); }

void HubPanels::wireButtons() {
  Ui holder = mWorld.bar().ui();
  // Takes holder by reference, so assigning another group to it below changes where later calls
  // look for their buttons. The target may be a unique_ptr or a plain pointer, as &* turns either
  // into a plain one.
  const auto opens = [this, &holder](std::string_view button, const auto& target, auto handler) {
    // The click handler outlives this call, so it copies the object's address and the handler and
    // keeps no reference to the locals. The object must live for as long as its button can be
    // clicked.
    holder[button].pressEffect().onClick([this, object = &*target, handler] {
      // While a panel waits for a reply its touches are off, and fall through to the map.
      if (!anyOpen()) (object->*handler)();
    });
  };
  opens("btnAddHp", shop, &ShopPanel::menuPressAddHpCallback);
  opens("btnAddTongqian", shop, &ShopPanel::menuPressAddTongqianCallback);
  opens("btnAddYuanbao", shop, &ShopPanel::menuPressAddYuanbaoCallback);
  opens("btnQiandao", signIn, &SignInPanel::menuQiandaoCallback);
  opens("btnMission", missions, &MissionPanel::menuMissionCallback);
  opens("btnJu", bowl, &BowlPanel::menuJuCallback);
  opens("btnDefense", defense, &DefensePanel::menuDefenseCallback);
  opens("btnScore", score, &ScorePanel::menuScoreCallback);
  opens("btnGongGao", notice, &NoticePanel::menuGongGaoCallback);
  opens("btnMail", mail, &MailPanel::menuMailCallback);
  opens("btnLong", shop, &ShopPanel::menuShopCallback);
  opens("btnHuodong", gift, &GiftPanel::menuGiftCallback);
  opens("btnFuben", dungeons, &DungeonPanel::menuFuBenCallback);
  opens("btnShanzhai", edit, &EditPanel::menuEnterShanzhaiDetailCallback);
  opens("btnQuJing", expedition, &ExpeditionPanel::menuQuJingCallback);
  opens("btnXiangyao", &mWorld, &VantoGUIWorld::menuXiangyaoCallback);
  opens("btnTeam", lineup, &LineupPanel::menuTeamCallback);
  opens("btnBag", bag, &BagPanel::menuOpenBagCallback);
  opens("btnChou", summon, &SummonPanel::menuQingshenCallback);
  // These four buttons all lead to the cultivation panel.
  for (const char* button : {"btnXiuxian", "btnBangpai", "btnJjc", "btnFriend"}) {
    opens(button, cultivation, &CultivationPanel::menuXiuxianCallback);
  }
  // Not wired through opens(), so the chat can be opened while a panel is open. It acts on the
  // press, not on the click.
  holder["btnOpenChat"].pressEffect().onPress([this] {
    playClick();
    mWorld.menuOpenChatCallback();
  });

  // From here on the names are looked up among the map's widgets.
  holder = mWorld.map().group();
  opens("btnJitan", altar, &AltarPanel::menuWorldPressJitanCallback);
  opens("btnKd", &mWorld.map(), &StrongholdMap::menuWorldPressKDCallback);
  opens("btnWdd", tower, &TowerPanel::menuWorldPressWDDCallback);
  opens("btnTaoshu", peachTree, &PeachTreePanel::menuWorldPressTaoshuCallback);
  opens("btnYaoqian", moneyTree, &MoneyTreePanel::menuWorldPressYaoqianshuCallback);
}

// Most kinds need their panel open. RecvMail, for example, reaches the mail panel only while that
// is open; after it has closed, only the role data in the reply is used.
void HubPanels::route(HubReply kind, const NetObjectPtr& reply) {
  // A panel that has closed meanwhile no longer wants its reply, but what the server did stands.
  const auto toOpen = [&](const auto& panel, auto handler) {
    if (panel->isOpen()) {
      (*panel.*handler)(reply);
    } else if (mWorld.user().saveRoleOf(reply)) {
      // Redrawn only if saveRoleOf returns true.
      mWorld.bar().showValues();
    }
  };
  // The shop opens over these two panels, and changes what their purses show.
  const auto showPurses = [this] {
    cultivation->showCoins();
    summon->showIngots();
  };
  switch (kind) {
    case HubReply::RecvJitan: return toOpen(altar, &AltarPanel::RecvJitan);
    case HubReply::RecvTaoshu: return toOpen(peachTree, &PeachTreePanel::RecvTaoshu);
    case HubReply::RecvYaoqianshu: return toOpen(moneyTree, &MoneyTreePanel::RecvYaoqianshu);
    case HubReply::RecvShanzhaiBuyItem: return toOpen(edit, &EditPanel::RecvShanzhaiBuyItem);
    case HubReply::RecvXiuxian: return toOpen(cultivation, &CultivationPanel::RecvXiuxian);
    case HubReply::RecvTeam: return toOpen(lineup, &LineupPanel::RecvTeam);
    case HubReply::RecvQing1: return toOpen(summon, &SummonPanel::RecvQing1);
    case HubReply::RecvFbDrop: return toOpen(dungeons, &DungeonPanel::RecvFbDrop);
    case HubReply::RecvNotTeamHeroes: return toOpen(dungeons, &DungeonPanel::RecvNotTeamHeroes);
    case HubReply::RecvRemoveTeam: return toOpen(dungeons, &DungeonPanel::RecvRemoveTeam);
    case HubReply::RefreshFbArray: return toOpen(dungeons, &DungeonPanel::RefreshFbArray);
    case HubReply::RecvWdd: return toOpen(tower, &TowerPanel::RecvWdd);
    // The purses are refreshed even if the shop has closed and the reply only went into the saved
    // role.
    case HubReply::RecvDui: toOpen(shop, &ShopPanel::RecvDui); return showPurses();
    case HubReply::RecvJu: return toOpen(bowl, &BowlPanel::RecvJu);
    case HubReply::RecvQuJing: return toOpen(expedition, &ExpeditionPanel::RecvQuJing);
    case HubReply::RecvQiandao: return toOpen(signIn, &SignInPanel::RecvQiandao);
    case HubReply::RecvMission: return toOpen(missions, &MissionPanel::RecvMission);
    case HubReply::RecvDefense: return toOpen(defense, &DefensePanel::RecvDefense);
    case HubReply::RecvScore: return toOpen(score, &ScorePanel::RecvScore);
    case HubReply::RecvGongGao: return toOpen(notice, &NoticePanel::RecvGongGao);
    case HubReply::RecvMail: return toOpen(mail, &MailPanel::RecvMail);
    case HubReply::RecvItems:
      // One kind of reply serves two requests, and "p" tells them apart: health asked for by the
      // hub goes to the bar, whether or not the bag is open, and the rest to the bag.
      if (reply->getInt("p") == kHealthForHub) return mWorld.bar().recvHealth(reply);
      return toOpen(bag, &BagPanel::RecvItems);

    // These need no open panel.
    case HubReply::RecvHarvest: return harvest->RecvHarvest(reply);
    // The panel is told only that the reply came; its content is not passed on.
    case HubReply::RecvEnterFb: return dungeons->RecvEnterFb();
    case HubReply::RecvShop: shop->RecvShop(reply); return showPurses();
    case HubReply::RecvChongzhi: shop->RecvChongzhi(reply); return showPurses();

    // Nothing in the hub reacts to these two. They are listed so that the switch names them
    // instead of hiding them behind a default.
    case HubReply::RecvJoinRoom:
    case HubReply::RecvHeroes: return;
  }
}

}  // namespace velk
