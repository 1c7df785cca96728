// Every panel of the hub, the buttons that open them and the replies that they take.
#pragma once

#include <memory>
#include <vector>

#include "net/Screens.h"

namespace velk {

// Owns the hub's panels, one object of each kind, for as long as the hub lives. VantoGUIWorld
// builds this struct once its join reply is accepted, calls wireButtons, and from then on hands
// each reply to route. The panel types are only declared here, so code that uses a panel has to
// include that panel's own header.
class AltarPanel;
class BagPanel;
class BowlPanel;
class CultivationPanel;
class DefensePanel;
class DungeonPanel;
class EditPanel;
class ExpeditionPanel;
class GiftPanel;
class Harvest;
class HeroDetailPanel;
class HintPanel;
class LineupPanel;
class MailPanel;
class MissionPanel;
class MoneyTreePanel;
class NoticePanel;
class Panel;
class PeachTreePanel;
class ScorePanel;
class ShopPanel;
class SignInPanel;
class SummonPanel;
class TowerPanel;
class VantoGUIWorld;

struct HubPanels {
  explicit HubPanels(VantoGUIWorld& world);
  // Defined out of line because unique_ptr needs the complete panel types to delete them.
  ~HubPanels();

  void wireButtons();
  void route(HubReply kind, const NetObjectPtr& reply);
  // While this is true the hub counts as covered, so DoLogic does not bring the bar back.
  bool anyOpen() const;

 private:
  template <class P>
  std::unique_ptr<P> make();

  VantoGUIWorld& mWorld;
  // Does not own the panels. Declared before them, so it is built first and destroyed last.
  std::vector<const Panel*> mAll;

 public:
  const std::unique_ptr<Harvest> harvest;
  const std::unique_ptr<AltarPanel> altar;
  const std::unique_ptr<PeachTreePanel> peachTree;
  const std::unique_ptr<MoneyTreePanel> moneyTree;
  const std::unique_ptr<EditPanel> edit;
  const std::unique_ptr<CultivationPanel> cultivation;
  const std::unique_ptr<HintPanel> hint;
  const std::unique_ptr<LineupPanel> lineup;
  const std::unique_ptr<HeroDetailPanel> heroDetail;
  const std::unique_ptr<SummonPanel> summon;
  const std::unique_ptr<DungeonPanel> dungeons;
  const std::unique_ptr<TowerPanel> tower;
  const std::unique_ptr<ShopPanel> shop;
  const std::unique_ptr<GiftPanel> gift;
  const std::unique_ptr<BowlPanel> bowl;
  const std::unique_ptr<ExpeditionPanel> expedition;
  const std::unique_ptr<SignInPanel> signIn;
  const std::unique_ptr<BagPanel> bag;
  const std::unique_ptr<MissionPanel> missions;
  const std::unique_ptr<DefensePanel> defense;
  const std::unique_ptr<ScorePanel> score;
  const std::unique_ptr<NoticePanel> notice;
  const std::unique_ptr<MailPanel> mail;
};

}  // namespace velk
