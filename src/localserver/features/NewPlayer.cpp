// The tutorial fight and the naming.
#include <unicode/uchar.h>

#include "localserver/Commands.h"
#include "localserver/model/Fights.h"
#include "localserver/model/Names.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"
#include "platform/base/Utf8.h"

namespace velk::server {
namespace {

enum NameCode : int {
  RET_NAME_EMPTY = 100004,
  RET_NAME_TOO_LONG = 100005,
  RET_NAME_TAKEN = 100006,
  RET_NAME_FORBIDDEN = 100007,
};

constexpr int kMaxNameCharacters = 18;
constexpr int kGivenNames = 30;
// The colour markup of the chat, and the start of a text slot.
constexpr std::string_view kForbiddenInNames = "@#$^&*%";
// What stands between a name and the text in every chat line. It is judged by the key, so that no look-alike of it
// can make a name read as another's name and the start of a line.
constexpr char kChatSeparator = ':';

constexpr char32_t kZeroWidthNonJoiner = 0x200c;
constexpr char32_t kZeroWidthJoiner = 0x200d;
// Those that spell the region of a flag.
constexpr char32_t kFirstTag = 0xe0020;
constexpr char32_t kLastTag = 0xe007f;

// The script of the tutorial fight depends on who falls to which blow, so its cast has fixed values.
struct Actor {
  Hero hero;
  int place = 0;
  Stats stats;
  int spGain = 0;
  VELK_FIELDS(hero, place, stats, spGain)
};

struct Cast {
  std::vector<Actor> actors;
  VELK_FIELDS(actors)
};

struct TutorialTable {
  static constexpr char kFile[] = "server/tutorial.json";
  Cast heroes;
  std::vector<Cast> waves;
  Items medicine;
  VELK_FIELDS(heroes, waves, medicine)
};

struct Surname {
  std::string xing;
  VELK_FIELDS(xing)
};

struct SurnameTable {
  static constexpr char kFile[] = "excel/velk.name_xing.json";
  std::vector<Surname> rows;
  VELK_FIELDS(rows)
};

Party partyOf(const Cast& cast) {
  Party party;
  for (const Actor& actor : cast.actors) party.push_back({actor.hero, actor.place, actor.stats, 0, actor.spGain});
  return party;
}

// Without the blanks at either end, which would only push the name away from what stands before or after it.
std::string trimmed(std::string_view text) {
  std::size_t first = text.size();
  std::size_t end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, bytes] = firstCharacter(text.substr(at));
    if (!isBlank(code)) {
      first = std::min(first, at);
      end = at + bytes;
    }
    at += bytes;
  }
  return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

// What a name may not hold: the controls and the breaks of a line; code points that are no character yet or of private
// use, which may show as anything; and the format characters, which draw nothing and yet hide, part or turn around
// what is beside them. The joiners and the tags are kept, since emoji, flags and some scripts are made with them.
bool isForbiddenInName(char32_t code) {
  if (code < 0x80 && kForbiddenInNames.find(static_cast<char>(code)) != std::string_view::npos) return true;
  switch (u_charType(static_cast<UChar32>(code))) {
    case U_CONTROL_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR: return true;
    case U_FORMAT_CHAR:
      return code != kZeroWidthNonJoiner && code != kZeroWidthJoiner && (code < kFirstTag || code > kLastTag);
    default: return false;
  }
}

// A name that shows nothing has an empty key.
int nameRefusal(Game& game, const std::string& name) {
  const std::optional<std::u32string> characters = decodeWellFormedUtf8(name);
  if (!characters) return RET_NAME_FORBIDDEN;
  if (characters->empty()) return RET_NAME_EMPTY;
  if (characters->size() > kMaxNameCharacters) return RET_NAME_TOO_LONG;
  if (std::ranges::any_of(*characters, isForbiddenInName)) return RET_NAME_FORBIDDEN;
  if (const std::string key = keyOfName(name); key.empty() || key.find(kChatSeparator) != std::string::npos) {
    return RET_NAME_FORBIDDEN;
  }
  return game.isNameTaken(name) ? RET_NAME_TAKEN : int{RET_OK};
}

}  // namespace

// The steps inside the fight are the client's alone: a player who quits in the middle starts it again.
Reply teachFight(Request& request) {
  Account& me = request.me();
  if (request.number("p") == static_cast<int>(TeachStep::Naming)) {
    me.tutorial.advance(TeachStep::Fight, TeachStep::Naming);
  }
  const NetObjectPtr role = roleRecord(me);
  if (me.tutorial.step == TeachStep::Fight) {
    const auto& script = table<TutorialTable>();
    Fight fight{.medicine = script.medicine};
    for (const Cast& wave : script.waves) fight.enemies.push_back(partyOf(wave));
    role->put("TeamArr", npcEntries(partyOf(script.heroes))).put("DATA_FIGHT", fightData(fight));
  }
  return makeObject({{"role", role}});
}

// A number from 1 that stands for a row of each name table.
Reply suggestName(Request& request) {
  const int surnames = static_cast<int>(table<SurnameTable>().rows.size());
  return makeObject({{"Name", 1 + request.game.dice().below(surnames * kGivenNames)}});
}

Reply confirmName(Request& request) {
  const std::string name = trimmed(request.text("Name"));
  if (const int code = nameRefusal(request.game, name); code != RET_OK) return refuse(code);
  if (!request.me().tutorial.advance(TeachStep::Naming, TeachStep::Dungeon)) return refuse();
  request.me().name = name;
  return makeObject();
}

}  // namespace velk::server
