// The party's six places: a tap puts another hero in, a drag swaps two.
#pragma once

#include <array>

#include "hub/frame/Panel.h"
#include "hub/heroes/HeroPicker.h"

namespace velk {

class LineupPanel : public Panel {
 public:
  explicit LineupPanel(VantoGUIWorld& world) : Panel(world, "ui/uiTeam/uiTeam.json") {}

  void menuTeamCallback();
  void RecvTeam(const NetObjectPtr& reply);

 private:
  static constexpr int kNobody = -1;

  struct Slot {
    int heroId = kNobody;
    bool isFriend = false;
  };

  void EnterTeamMenu();
  void menuTeamIndexCallback(int page);
  void SetTeamPage(int page);
  void menuTeamCloseCallback();
  void send(NetEntries params);

  void readCandidates(const NetObjectPtr& reply);
  void clearSlots();
  void showHero(const CNpc& hero, bool isFriend, int arrivedAt);
  void greet(const CNpc& hero, const Ui& pedestal) const;

  void menuTeamPressOpenNpcList(int slot, const Touch& touch);
  void drop(int from, Vec2 point);
  void openPicker(int slot);
  void menuTeamNpcSelectedNpc(int slot, int heroId);
  void menuXiuxianJinjieCailiaoClose();

  bool isInLesson() const;
  void guide() const;

  std::array<Slot, kPartySize> mSlots;
  std::vector<Candidate> mHeroList;
  std::vector<Candidate> mFbFriendList;
  // Whether the panel was opened for the tutorial's lesson, and the place at which the hand points in it.
  bool mTeaching = false;
  Ui mLessonSlot;
};

}  // namespace velk
