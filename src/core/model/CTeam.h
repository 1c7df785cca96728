// A party lineup, its members and their units.
#pragma once

#include <string>
#include <vector>

#include "core/model/CNpc.h"

namespace velk {

struct CRole {
  int mId = 0;
  int mFbIndex = 0;
  std::string mName;
  std::vector<CNpc> mUnits;  // rebuilt from each role record that has "TeamArr": keep copies, not pointers

  void AddNpc(const NetObjectPtr& entry, const GameTables* tables) { mUnits.emplace_back(entry, tables); }
  void ClearNpcList() { mUnits.clear(); }
  int GetNpcCount() const { return static_cast<int>(mUnits.size()); }

  // Null when there is no such unit.
  CNpc* GetNpc(int index) { return index >= 0 && index < GetNpcCount() ? &mUnits[index] : nullptr; }
};

class CTeam {
 public:
  void AddMember(CRole member) {
    if (mMembers.empty()) mHero = 0;
    mMembers.push_back(std::move(member));
  }
  int GetMemberCount() const { return static_cast<int>(mMembers.size()); }

  void SetHero(int index) { mHero = index; }
  // Null when the lineup has no such member.
  CRole* GetHero() { return mHero >= 0 && mHero < GetMemberCount() ? &mMembers[mHero] : nullptr; }

 private:
  std::vector<CRole> mMembers;
  int mHero = -1;
};

}  // namespace velk
