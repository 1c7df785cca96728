// The files whose names the client makes from the server's numbers. One that is missing is a fault, and fails the test.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "board/EventCodes.h"
#include "board/map/CellObject.h"
#include "core/CUserData.h"
#include "core/Sounds.h"
#include "localserver/model/Dungeons.h"
#include "localserver/save/Tables.h"
#include "platform/base/Assets.h"
#include "support/stage/Stage.h"

namespace velk {
namespace {

// The stage is declared first, so it stands before the constructor reads the tables and goes only
// after they do.
class Pack : public testing::Test {
 protected:
  Pack() {
    mTables.ReadStr();
    mTables.ReadItem();
    mTables.ReadSkill();
  }

  template <class... Args>
  static void expectFile(fmt::format_string<Args...> pattern, Args&&... args) {
    const std::string path = fmt::format(pattern, std::forward<Args>(args)...);
    // An expectation and not an assertion, so one run lists every missing path.
    EXPECT_TRUE(Assets::exists(path)) << path;
  }

  static bool hasStageRow(const Json& table, int stage) {
    // The fallback of -1 keeps a row without a number from passing for stage 0.
    return std::ranges::any_of(table.items(), [&](const Json& row) { return row["no"].asInt(-1) == stage; });
  }

  Stage mStage;
  GameTables mTables;
};

// Every member of every object in the server's tables.
void forEachServerEntry(const std::function<void(const std::string& key, const Json& value)>& visit) {
  // Held in a std::function so that it can call itself. Only members of objects are visited: a
  // list under "npcs" is one visit with the whole list as its value, and its numbers get none of
  // their own.
  const std::function<void(const Json&)> descend = [&](const Json& json) {
    for (const Json& element : json.items()) descend(element);
    for (const auto& [key, value] : json.members()) {
      visit(key, value);
      descend(value);
    }
  };
  // Listing the folder takes its full path, but readJson takes the name within the assets, so that
  // is put together again. Each entry here is read as JSON.
  for (const auto& file : std::filesystem::directory_iterator(*Assets::fullPath("server"))) {
    descend(Assets::readJson("server/" + file.path().filename().string()));
  }
}

TEST_F(Pack, HoldsEveryHeroOfTheServer) {
  const auto& species = server::table<server::HeroTable>().species;
  for (const auto& [npc, kind] : species) {
    EXPECT_NE(mTables.npcName(npc), "") << npc;
    expectFile("img/touxiang_{}.png", npc);
    // The results are not looked at: loading is the check, as a missing file is reported as a
    // fault.
    for (int star = 0; star <= server::kMaxStar; ++star) UnitArmatures::ReadArmatureNpc(npc, star);
    UnitArmatures().ReadArmatureNpcFightEffect(npc);
    // Skills are numbered in fours by hero, so hero 5 has 21, 22 and 23, and hero 6 starts at 25.
    for (const int skill : {4 * npc + 1, 4 * npc + 2, 4 * npc + 3}) {
      EXPECT_TRUE(mTables.skill(skill) && !mTables.skill(skill)->GetName().empty()) << skill;
      expectFile("img/skill_{}.png", skill);
    }
    // The talent between the two is never cast, so it has no banner.
    for (const int skill : {4 * npc + 1, 4 * npc + 3}) expectFile("img/s{}.png", skill);
  }
  // The other tables refer to heroes by number, and each number must be one of the species checked
  // above.
  forEachServerEntry([&](const std::string& key, const Json& value) {
    if (key != "npcs") return;
    for (const Json& npc : value.items()) EXPECT_TRUE(species.contains(npc.asInt())) << value.dump();
  });
}

TEST_F(Pack, HoldsEveryItemThatTheServerHandsOut) {
  constexpr std::size_t kDigitsOfAnItem = 5;
  std::set<int> items;
  forEachServerEntry([&](const std::string& key, const Json& value) {
    if (key == "item") items.insert(value.asInt());
    // Some tables use the item number itself as the key, such as "12000". Length alone is not
    // enough, since "level" has five characters too.
    if (key.size() == kDigitsOfAnItem && std::isdigit(key.front())) items.insert(std::stoi(key));
  });
  // Without one item that is known to be there, a search that found nothing would pass the loop
  // below.
  ASSERT_TRUE(items.contains(ITEM_TAOZI));
  for (const int item : items) EXPECT_TRUE(mTables.item(item)) << item;
  // The pictures are checked for every item the client knows, not just those found above.
  for (const auto& [item, row] : mTables.mItemMap) {
    expectFile("{}", GameTables::GetItemImgPath(item));
    expectFile("{}", GameTables::GetItemImgIcoPath(item));
  }
}

TEST_F(Pack, HoldsEveryEventOfABoardOrAStronghold) {
  std::set<int> codes;
  forEachServerEntry([&](const std::string& key, const Json& value) {
    if (key != "cells" && key != "pads") return;
    for (const Json& code : value.items()) codes.insert(code.asInt());
  });
  ASSERT_TRUE(codes.contains(EVENT_EFFECT_200));
  for (const int code : codes) {
    // Made only to load its files; the check below covers the one picture that is not part of it.
    makeEventArmature(code);
    const bool showsPicture = eventGroup(code) == EventGroup::EVENT_EFFECT && code != EVENT_EFFECT_601;
    if (showsPicture) expectFile("img/eventCg_{}.png", code);
  }
}

TEST_F(Pack, HoldsEveryChapterWithLinesThatItsCellsCallFor) {
  constexpr int kIntroCell = -2;
  for (int number = 0; const server::Chapter& chapter : server::chapters()) {
    SCOPED_TRACE(fmt::format("chapter {}", number));
    EXPECT_NE(mTables.mStrFbBig[number]["chn"].asString(), "");
    // The first chapter's picture lies with the world map's interface: ui/uiWorldFb/imgFbBig0.jpg,
    // but img/imgFbBig1.jpg for the next.
    expectFile("{}/imgFbBig{}.jpg", number == 0 ? "ui/uiWorldFb" : "img", number);
    expectFile("ui/uiFbMap{0}/uiFbMap{0}.json", number);
    expectFile("img/zbg_{}.jpg", chapter.scene);

    // The file numbers are shifted, and not alike: chapter 0 has map_2 and dialog_1.
    const Json map = Assets::readJson(fmt::format("excel/velk.map_{}.json", number + 2));
    // Gathers the cell and event pairs of all the chapter's stages, so a line below is good if any
    // one of them has its event on its cell.
    std::set<std::pair<int, int>> events;
    // Stage rows are numbered across chapters, each chapter starting at its own multiple of
    // kStagesPerIndex.
    for (int index = number * server::kStagesPerIndex; const server::Stage& stage : chapter.stages) {
      EXPECT_TRUE(hasStageRow(mTables.mStrFbSmall, index) && hasStageRow(mTables.mStrFbStory, index)) << index;
      EXPECT_EQ(std::ssize(stage.cells), map.size()) << index;
      for (int cell = 0; const int code : stage.cells) {
        // Holds both ways: a fight event needs a fight on its cell, and a fight needs its event.
        EXPECT_EQ(isFightEvent(code), stage.fights.contains(cell)) << index << ", cell " << cell;
        events.emplace(cell++, code);
      }
      ++index;
    }

    for (const Json& line : Assets::readJson(fmt::format("excel/velk.dialog_{}.json", number + 1)).items()) {
      const int cell = line["pos"].asInt();
      EXPECT_EQ(line["fb"].asInt(), number) << line.dump();
      // The intro belongs to no cell, so it is not looked up among the events.
      EXPECT_TRUE(cell == kIntroCell || events.contains({cell, line["e"].asInt()})) << line.dump();
      if (const int head = line["head"].asInt(); head >= 0) expectFile("img/cgr{}.png", head);
      if (const std::string voice = line["sound"].asString(); isSoundFile(voice)) expectFile("{}", voice);
    }
    ++number;
  }
}

TEST_F(Pack, HoldsTheVoicesTheTeamDungeonsAndTheDailyMissions) {
  for (const Json& row : mTables.mStrPath.items()) {
    if (const std::string voice = row["chn"].asString(); isSoundFile(voice)) expectFile("{}", voice);
  }
  // Compares the number of team dungeons only, not their contents.
  EXPECT_EQ(mTables.mStrFbTeam.size(), Assets::readJson("server/teams.json")["dungeons"].size());
  for (const Json& mission : Assets::readJson("server/missions.json")["daily"].items()) {
    expectFile("img/mis_{}.png", mission["id"].asInt());
  }
}

}  // namespace
}  // namespace velk
