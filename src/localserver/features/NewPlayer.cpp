// The tutorial fight and the naming.
#include <span>

#include "localserver/Commands.h"
#include "localserver/model/Fights.h"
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

struct CodeRange {
  char32_t first;
  char32_t last;
};

// What a name may not hold, because it draws nothing and yet changes the text: the controls, the breaks of a line
// and the format characters, which join, part, turn around or tag what is beside them. With one, a name passes for
// another or reorders the row that shows it.
constexpr CodeRange kHiddenCharacters[] = {
    {0x0000, 0x001f},   {0x007f, 0x009f},   {0x00ad, 0x00ad},   {0x0600, 0x0605},   {0x061c, 0x061c},
    {0x06dd, 0x06dd},   {0x070f, 0x070f},   {0x0890, 0x0891},   {0x08e2, 0x08e2},   {0x180e, 0x180e},
    {0x200b, 0x200f},   {0x2028, 0x202e},   {0x2060, 0x2064},   {0x2066, 0x206f},   {0xfeff, 0xfeff},
    {0xfff9, 0xfffb},   {0x110bd, 0x110bd}, {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3},
    {0x1d173, 0x1d17a}, {0xe0001, 0xe0001}, {0xe0020, 0xe007f},
};

// What a name may hold but not consist of, because it shows as nothing: the spaces, the fillers of Hangul and
// braille, and the marks that only choose how the character before them looks. A combining accent counts as seen,
// since it draws even alone.
constexpr CodeRange kBlankCharacters[] = {
    {0x0020, 0x0020}, {0x00a0, 0x00a0}, {0x034f, 0x034f}, {0x115f, 0x1160}, {0x1680, 0x1680},   {0x17b4, 0x17b5},
    {0x180b, 0x180d}, {0x180f, 0x180f}, {0x2000, 0x200a}, {0x202f, 0x202f}, {0x205f, 0x205f},   {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164}, {0xfe00, 0xfe0f}, {0xffa0, 0xffa0}, {0xe0100, 0xe01ef},
};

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

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

bool isIn(std::span<const CodeRange> ranges, char32_t code) {
  return std::ranges::any_of(ranges,
                             [code](const CodeRange& range) { return range.first <= code && code <= range.last; });
}

int nameRefusal(Game& game, const std::string& name) {
  const auto isForbidden = [](char32_t code) {
    return isIn(kHiddenCharacters, code) ||
           (code < 0x80 && kForbiddenInNames.find(static_cast<char>(code)) != std::string_view::npos);
  };
  const auto isBlank = [](char32_t code) { return isIn(kBlankCharacters, code); };
  const std::optional<std::u32string> characters = decodeWellFormedUtf8(name);
  if (!characters) return RET_NAME_FORBIDDEN;
  if (characters->empty()) return RET_NAME_EMPTY;
  if (characters->size() > kMaxNameCharacters) return RET_NAME_TOO_LONG;
  if (std::ranges::any_of(*characters, isForbidden) || std::ranges::all_of(*characters, isBlank)) {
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
