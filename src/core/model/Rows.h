// The rows of the item, skill and buff tables.
#pragma once

#include <string>

namespace velk {

struct CItem {
  int mId = 0;
  int mCategory = 0;
  std::string mName;
  std::string mDes;
  int mBuyPrice = 1;
  int mLevel = 1;
  int mWuXing = 0;
  int mAttType = 0;
  int mAttNum = 0;  // for a book, the buff kind that it applies
  int mPercent = 0;

  int GetId() const { return mId; }
  const std::string& GetName() const { return mName; }
  const std::string& GetDes() const { return mDes; }
  int GetBuyPrice() const { return mBuyPrice; }
  int GetAttNum() const { return mAttNum; }
};

struct CSkill {
  int mId = 0;
  std::string mName;
  std::string mDes;
  std::string mNext;  // what the next level gives
  std::string mQian;

  const std::string& GetName() const { return mName; }
  const std::string& GetDes() const { return mDes; }
  const std::string& GetNext() const { return mNext; }
};

struct CBuffInfo {
  int mId = 0;
  std::string mName;
  int mPercent = 0;
  std::string mCast;
  std::string mDes;
};

}  // namespace velk
