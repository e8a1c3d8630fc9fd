/*
 * Checks which video addresses are picked for a screen place and in what order they play. The
 * fixture sets the engine clock to kNow and fills the shared address table with rows placed around
 * that moment, so a test must add its own rows before it asks the manager to play. A headless
 * player reports each start through its started signal, and the tests tick the engine and compare
 * the recorded addresses.
 */
#include "src/ui/picture_address_manager.h"

#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/video_player.h"
#include "src/core/singleton.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Common {
namespace {

using Urls = std::vector<std::string>;

class PictureAddressManagerTest : public ::testing::Test {
 protected:
  PictureAddressManagerTest() {
    engine.clock().SetUtcNow(kNow);
    AddRow("https://v.example/bank-event", "bank", "event", "2024-05-10T00:00:00", "2024-05-11T00:00:00");
    // The start of an event is inclusive: this row begins exactly at kNow and counts as current,
    // while the next one ended a second earlier and does not.
    AddRow("https://v.example/bank-starts-now", "bank", "event", "2024-05-10T12:00:00", "2024-05-12T00:00:00");
    AddRow("https://v.example/bank-ended", "bank", "event", "2024-05-09T00:00:00", "2024-05-10T11:59:59");
    AddRow("https://v.example/bank-a", "bank", "random");
    AddRow("https://v.example/bank-b", "bank", "random");
    AddRow("https://v.example/bank-other", "bank", "sponsored");
    AddRow("https://v.example/quest", "quest", "random", "", "", 95);
  }
  // The table lives in a process-wide singleton, so it is released after each test; otherwise the
  // rows would pile up. The destructor body runs before members are destroyed, so the engine still
  // exists here.
  ~PictureAddressManagerTest() override { Util::SingletonRegistry::ReleaseAll(); }

  void AddRow(std::string address, std::string location, std::string type, std::string start = "",
              std::string end = "", std::int32_t length = 0) {
    auto& table = Table::TableMgr::Instance().picture_address_local_table;
    // Keys run from 1 upwards, so right after a call the table's size is the key of the row just
    // added.
    const auto index = static_cast<std::int64_t>(table.size() + 1);
    table[index] = {index, std::move(address), std::move(location), std::move(type), std::move(start),
                    std::move(end), length};
  }

  static inline const engine::DateTime kNow{2024, 5, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::Engine engine;
};

TEST_F(PictureAddressManagerTest, ThePlayListPlaysCurrentEventsFirstThenTheOthersAndStartsOver) {
  engine::GameObject& screen = engine::GameObject::Create("BankScreen");
  auto& player = screen.AddComponent<engine::VideoPlayer>();
  player.set_playOnAwake(false);
  player.set_headless({.length = 10});
  Urls played;
  player.started.Add([&played](engine::VideoPlayer& p) { played.push_back(p.url()); });

  PictureAddressManager::Instance().PlayYoutubePlayer(E_PICTURE_ADDRESS_LOCATION::bank, player);
  // The sixth start needs five clips of length 10 to end, about 50 in all. The limit of 4000 ticks
  // of 0.02 allows 80, so a stalled list fails the size check below instead of looping for ever.
  for (int frame = 0; frame < 4000 && played.size() < 6; ++frame) engine.Tick(0.02f);
  ASSERT_EQ(played.size(), 6u);
  const std::set<std::string> events{"https://v.example/bank-event", "https://v.example/bank-starts-now"};
  const std::set<std::string> others{"https://v.example/bank-a", "https://v.example/bank-b"};
  // The order within a group is left open, hence the sets. Two starts that equal a set of two also
  // show that neither address was repeated.
  EXPECT_EQ(std::set(played.begin(), played.begin() + 2), events);
  EXPECT_EQ(std::set(played.begin() + 2, played.begin() + 4), others);
  EXPECT_EQ(std::set(played.begin() + 4, played.end()), events) << "a fresh pass begins with the events again";

  PictureAddressManager::Instance().StopYoutubePlayer();
  EXPECT_FALSE(player.isPlaying());
  // Twice the length of a clip, long enough for the next start to show up if the list were still
  // running.
  engine.Tick(20);
  EXPECT_EQ(played.size(), 6u);
}

// The table writes its dates with a blank or a 'T', with or without seconds;
// an event whose dates do not read is told in the log and not played.
TEST_F(PictureAddressManagerTest, EventsPlayInEveryDateFormOfTheTableAndUnreadableOnesAreLogged) {
  AddRow("https://v.example/blank", "square", "event", "2024-05-10 11:00", "2024-05-10 13:00");
  AddRow("https://v.example/t", "square", "event", "2024-05-10T11:00", "2024-05-10T12:00");
  AddRow("https://v.example/blank-seconds", "square", "event", "2024-05-10 12:00:00", "2024-05-11 00:00:00");
  // The end is inclusive as well: this row ends exactly at kNow and is still expected to play.
  AddRow("https://v.example/t-seconds", "square", "event", "2024-05-09T00:00:00", "2024-05-10T12:00:00");
  AddRow("https://v.example/unreadable", "square", "event", "2024-05-10 11:00", "tomorrow");
  // Seven fixture rows and five from this test make 12, which is the row number the log must name.
  const auto unreadable = Table::TableMgr::Instance().picture_address_local_table.size();
  AddRow("https://v.example/square-ordinary", "square", "random");

  engine::GameObject& screen = engine::GameObject::Create("SquareScreen");
  auto& player = screen.AddComponent<engine::VideoPlayer>();
  player.set_playOnAwake(false);
  player.set_headless({.length = 10});
  Urls played;
  player.started.Add([&played](engine::VideoPlayer& p) { played.push_back(p.url()); });

  std::ostringstream log;
  std::streambuf* const clog = std::clog.rdbuf(log.rdbuf());
  PictureAddressManager::Instance().PlayYoutubePlayer(E_PICTURE_ADDRESS_LOCATION::square, player);
  // The buffer is put back before the ASSERT below, which can leave the test early while std::clog
  // would still point into the local log.
  std::clog.rdbuf(clog);
  for (int frame = 0; frame < 4000 && played.size() < 5; ++frame) engine.Tick(0.02f);

  ASSERT_EQ(played.size(), 5u);
  EXPECT_EQ(std::set(played.begin(), played.begin() + 4),
            (std::set<std::string>{"https://v.example/blank", "https://v.example/t", "https://v.example/blank-seconds",
                                   "https://v.example/t-seconds"}));
  EXPECT_EQ(played[4], "https://v.example/square-ordinary");
  EXPECT_EQ(log.str(), "picture_address_local: row " + std::to_string(unreadable) +
                           ": dates \"2024-05-10 11:00\" to \"tomorrow\" do not read; the event is not shown\n");
}

TEST_F(PictureAddressManagerTest, AnAddressComesFromTheEventsFirstAndOnlyFromItsPlace) {
  auto& manager = PictureAddressManager::Instance();
  for (int i = 0; i < 10; ++i) {
    const auto url = manager.GetURL(E_PICTURE_ADDRESS_LOCATION::bank);
    ASSERT_TRUE(url);
    EXPECT_TRUE(*url == "https://v.example/bank-event" || *url == "https://v.example/bank-starts-now") << *url;
  }
  EXPECT_EQ(manager.GetURL(E_PICTURE_ADDRESS_LOCATION::quest), "https://v.example/quest");
  EXPECT_EQ(manager.GetURL(E_PICTURE_ADDRESS_LOCATION::title1), std::nullopt);
  EXPECT_EQ(manager.GetLength("https://v.example/quest", E_PICTURE_ADDRESS_LOCATION::quest), 95);
  // The length depends on address and place together: 95 at quest, but 0 for the same address at
  // square.
  EXPECT_EQ(manager.GetLength("https://v.example/quest", E_PICTURE_ADDRESS_LOCATION::square), 0);
}

}  // namespace
}  // namespace zarvo::vrell::Common
