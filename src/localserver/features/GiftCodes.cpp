// Codes that each account can exchange for items once.
#include <cctype>

#include "localserver/Commands.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

namespace velk::server {
namespace {

// The values count up from the first, so a used code is answered with 800001 and an expired one
// with 800002.
enum CodeRefusal : int { RET_CODE_UNKNOWN = 800000, RET_CODE_USED, RET_CODE_EXPIRED };

struct GiftCode {
  std::string code;  // in capitals
  Items items;
  bool expired = false;
  VELK_FIELDS(code, items, expired)
};

struct CodeTable {
  static constexpr char kFile[] = "server/codes.json";
  std::vector<GiftCode> codes;
  VELK_FIELDS(codes)
};

// Holds the codes as the table spells them, not as the player typed them, so one code typed in two
// ways is still found here.
struct UsedCodes {
  static constexpr char kKey[] = "giftCodes";
  StringArray codes;
  VELK_FIELDS(codes)
};

// "ab c1" becomes "ABC1", the form that the table's codes need to be found. The cast to unsigned
// char is needed because `toupper` is undefined for a negative char.
std::string normalised(std::string typed) {
  std::erase(typed, ' ');
  for (char& letter : typed) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return typed;
}

}  // namespace

Reply redeemCode(Request& request) {
  const auto& codes = table<CodeTable>().codes;
  const auto gift = std::ranges::find(codes, normalised(request.text("p")), &GiftCode::code);
  if (gift == codes.end()) return refuse(RET_CODE_UNKNOWN);
  Account& me = request.me();
  StringArray& used = me.state<UsedCodes>().codes;
  // Comes before the expiry, so a player who has had the gift is told so even after the code has
  // run out.
  if (std::ranges::count(used, gift->code) > 0) return refuse(RET_CODE_USED);
  if (gift->expired) return refuse(RET_CODE_EXPIRED);
  used.push_back(gift->code);
  me.give(gift->items);
  return withRole(me, {{"Reward", idCountList(gift->items)}});
}

}  // namespace velk::server
