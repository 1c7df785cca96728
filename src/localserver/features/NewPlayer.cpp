// The tutorial fight and the naming.
#include "localserver/Commands.h"
#include "localserver/model/Fights.h"
#include "localserver/model/RoleRecord.h"
#include "localserver/save/Tables.h"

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

int nameRefusal(Game& game, const std::string& name) {
  const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
  const auto isForbidden = [](unsigned char byte) {
    return byte < ' ' || kForbiddenInNames.find(static_cast<char>(byte)) != std::string_view::npos;
  };
  const auto characters = std::ranges::count_if(name, startsCharacter);
  if (characters == 0) return RET_NAME_EMPTY;
  if (characters > kMaxNameCharacters || std::ssize(name) > 4 * characters) return RET_NAME_TOO_LONG;
  if (std::ranges::any_of(name, isForbidden)) return RET_NAME_FORBIDDEN;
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
