// The expedition: the server plays a journey out, and the panel tells it in a log by a fixed timetable.
#pragma once

#include "core/ui/ScrollingLog.h"
#include "hub/frame/Panel.h"

namespace velk {

class ExpeditionPanel : public Panel {
 public:
  explicit ExpeditionPanel(VantoGUIWorld& world) : Panel(world, "ui/uiQuJing/uiQuJing.json") {}

  void menuQuJingCallback();
  void RecvQuJing(const NetObjectPtr& reply);

 private:
  using Step = void (ExpeditionPanel::*)();

  bool EnterQuJingMenu();
  void PlayQuJingAnimation() { mUi.play("Ani"); }
  void onClose() override;
  void callSendQuJingStartRequest();
  void callSendQuJingEventRequest();

  void setOut();
  void drawParty();
  void tellEvent();
  void tellMedicine();
  void tellFight();
  void schedule(std::string name, float delay, Step step);
  void askAgainAfter(float delay);

  // The steps of a fight. One whose keys are missing says nothing.
  void FightQuJingComeTo();
  void FightQuJingFightEnemyIn();
  void FightQuJingFightHeroIn();
  void FightQuJingFightRate();
  void FightQuJingFightDead();
  void FightQuJingFightHelp();
  void FightQuJingFightReward();
  void FightQuJingGoOn();

  void AddQuJingText(std::string_view text) { mLog.append(text); }
  bool has(std::initializer_list<std::string_view> keys) const;
  int number(std::string_view key) const;
  std::string countryText(std::string_view column) const;
  std::string introduce(std::string_view name, int star, int level) const;
  void addTo(std::string_view counter, int amount);
  void spend(std::string_view counter, int amount);

  NetObjectPtr mQuJingData;  // the "Data" of the last good reply
  ScrollingLog mLog;
};

}  // namespace velk
