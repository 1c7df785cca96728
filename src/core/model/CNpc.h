// A hero or monster: its attributes, its buffs and the chances that its books give it.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/model/Codes.h"
#include "core/model/ServerData.h"

namespace velk {

class GameTables;

// What all units of one kind have in common.
class CNpcTemplate {
 public:
  CNpcTemplate() = default;
  // From an entry's "Npc" object. Without a "Name" there, the unit table gives it.
  CNpcTemplate(const NetObjectPtr& npc, const GameTables* tables);

  // 0 for an index that does not exist.
  int GetAtt(int index) const;
  const std::string& GetName() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }

  std::string mName;
  std::array<int, TMPL_ATT_COUNT> mAtt{};
};

struct CBuff {
  static constexpr int kPermanent = -1;
  static constexpr int kSpent = -2;  // kept only as a marker

  int mKind = BUFF_NONE;
  int mValue = 0;
  int mFrom = -1;  // the slot that caused it
  int mRounds = 0;
  int mTotal = 0;      // the damage that BUFF_TIANLEI has collected
  bool mAnim = false;  // its effect animation has yet to finish
  bool mNew = true;    // its name has yet to be shown
};

// Reads of an attribute that does not exist give 0; writes to one do nothing.
class CNpc {
 public:
  CNpc() = default;
  // From the server's {"Npc": {...}, "Hero": {...}}. `tables` may be null.
  CNpc(const NetObjectPtr& entry, const GameTables* tables) { SetNpc(entry, tables); }

  // Becomes another unit, but keeps its buffs.
  void SetNpc(const NetObjectPtr& entry, const GameTables* tables);

  const CNpcTemplate& GetTemplate() const { return mTemplate; }

  // The current and the base value, with talent and buffs applied.
  int GetAtt(int type) const;
  int GetMaxAtt(int type) const;
  void SetAtt(int index, int value);
  void AddAtt(int index, int change);

  void SetActive(bool active) { mAtt[NPC_ATT_ACTIVE] = active; }
  bool GetActive() const;
  bool GetLive() const;

  // Pointers into the list last until it is changed.
  std::vector<CBuff>& GetBuffList() { return mBuffList; }
  const std::vector<CBuff>& GetBuffList() const { return mBuffList; }
  bool CheckBuff(int kind) const;
  CBuff* GetBuff(int kind);
  // True when the unit already held the kind, which is then only refreshed.
  bool AddBuff(int kind, int from, int rounds, int value);

  // Each rolls the unit's books with `r` and gives the buff kind that fired, or BUFF_NONE.
  int GetQiJingShiDun(const GameTables* tables, int r) const;
  int GetQiJingMuDun(const GameTables* tables, int r) const;
  int GetQiJingFuhuo(const GameTables* tables, int r) const;
  int GetQiJingWudi(const GameTables* tables, int r) const;
  int GetQiJingFront(const GameTables* tables, int r) const;
  // Picks one of seven places; the kind of the book that is there, with the books closed up in slot order.
  int GetQiJingAttackSkillBuff(const GameTables* tables, int r = -1) const;

  std::array<int, NPC_ATT_COUNT> mAtt{};
  std::array<int, NPC_ATT_COUNT> mMaxAtt{};
  std::vector<CBuff> mBuffList;
  CNpcTemplate mTemplate;

 private:
  struct Book {
    int item;
    int kind;
  };

  int modified(int type, int value) const;
  std::vector<Book> books(const GameTables& tables) const;
  int rollBooks(const GameTables* tables, std::initializer_list<int> kinds, int perMille, int r) const;
  int withHotBlood(int perMille) const { return CheckBuff(BUFF_REXUE) ? 2 * perMille : perMille; }
};

}  // namespace velk
