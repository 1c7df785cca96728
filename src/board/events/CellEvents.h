// What happens on a cell: first its picture, then its event. Fights themselves are BoardFight's.
#pragma once

#include "board/events/Pickups.h"
#include "board/events/TreasureBox.h"

namespace velk {

class Armature;
class BoardCamera;

class CellEvents {
 public:
  using Callback = std::function<void()>;

  // `group` is the board's touch group.
  CellEvents(Layer& board, const Ui& group, const BoardRun& run, const BoardMap& map, BoardCells& cells,
             const BoardParty& party, const BoardCamera& camera, const BoardHud& hud);

  // Both call back when they are over, which may be at once.
  void CallEventCg(int cell, int code, Callback callCgEnd);
  void CallEvent(int cell, int code, Callback onDone);

  void EatBall(int cell) { mPickups.EatBall(cell); }
  void removePanel() { mEventLayout.remove(); }
  // Tints the map and every layout that is on screen by now.
  void SetBgColor(Color colour) const;

 private:
  Ui showPanel();
  void showPicture(Callback callCgEnd);
  void showFightLoading(Callback callCgEnd);
  void openBox(int cell, Callback onDone);
  void playEffect(int cell, int code, Callback onDone);
  Handle<Armature> startEffect(int cell, int code, Armature& hero);

  Ui mGroup;
  const BoardRun& mRun;
  const BoardMap& mMap;
  BoardCells& mCells;
  const BoardParty& mParty;
  const BoardCamera& mCamera;
  Pickups mPickups;
  TreasureBox mBox;
  Ui mEventLayout;
};

}  // namespace velk
