// The showing of summoned heroes, one after another, on the summon panel's stage.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/ui/Ui.h"

namespace velk {

class Armature;
class CUserData;

class SummonReveal {
 public:
  // `summoned` is "npc,star,npc,star".
  void start(const Ui& panel, const CUserData& user, std::string_view summoned);
  // Empties the stage and the row of portraits.
  void clear();

 private:
  struct Arrival {
    int npc;
    int star;
    std::string name;
    Ui glow;
    Ui body;
  };

  void onSceneEvent(Armature& scene, const std::string& event);
  void revealNext();
  void menuQingshenShowNpcAtt(const Arrival& arrival) const;
  void callQingHeadFunc(int index) const;
  void spotlight(const Arrival& arrival) const;

  Ui mPanel;
  std::vector<Arrival> mArrivals;
  int mCurrent = 0;
};

}  // namespace velk
