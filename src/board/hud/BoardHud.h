// The board's heads-up display: the party's figures, the controls and the notice strip.
#pragma once

#include <functional>

#include "core/ui/PartyBars.h"

namespace velk {

class BoardRun;

// The layout is made anew each time that it comes in. While it is absent only the cached figures change.
class BoardHud {
 public:
  using Callback = std::function<void()>;

  struct Handlers {
    std::function<void(const Touch&)> go;
    Callback cloud;
    std::function<void(int steps)> chosenSteps;
    Callback dig;
    Callback next;
    Callback quit;
  };

  BoardHud(const BoardRun& run, Handlers handlers);

  // Takes health, ingots and dice from the role record.
  void SetUserData();
  int hp() const { return mHp; }
  int dice() const { return mShaizi; }

  // Builds the layout and plays one of its entrances, with the controls off.
  Ui show(const Ui& group, std::string_view entrance, Callback onShown);
  void hide(Callback onHidden);
  void remove();
  bool isShown() const { return mHudShown; }
  // Empty while the layout is absent.
  Ui operator[](std::string_view widget) const { return mHudLayout[widget]; }

  void SetBtnGo(bool enable) const;
  // The hands of the first dungeon.
  void guideTutorial() const;
  void toggleStepChoice() const;
  void showChosenSteps(int steps) const;

  void SetShaizi(int dice);
  void SetHp(int hp);
  void SetYuanbao(int ingots);
  void addCoins(int coins) const;
  void showHpLoss(int amount) const;
  void restartCountdown(int seconds);

  void ShowNotice(int row, Callback onOk) const;

 private:
  void AddBtnGo(const Ui& group);
  void wireControls();
  void wireRaidChoice();
  void showFigures();
  void RemoveNotice() const;
  bool isPastFirstDungeon() const;
  int level() const;

  const BoardRun& mRun;
  Handlers mHandlers;
  Ui mHudLayout;
  bool mHudShown = false;
  int mHp = 0;
  int mYuanbao = 0;
  int mShaizi = 0;
  HpCountdown mCountdown;
};

}  // namespace velk
