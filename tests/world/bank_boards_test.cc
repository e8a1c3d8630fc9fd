/*
 * Checks which advert boards the bank puts up from its slot and object tables, and what a tap on a
 * board opens. The tables are filled directly in the shared TableMgr, and RoomInit or SetDatas
 * turns them into boards, so the rows have to be written first. Taps are judged by their effect: a
 * recording pop-up keeps the value it was handed, and a counter notes calls for the exchange page.
 * BankBoardsTest supplies the screens, templates and clock, and WorldBoardTest adds materials and
 * a world board on top of them.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_templates.h"
#include "src/world/bank_object_world.h"
#include "src/world/build_bank.h"
#include "src/world/build_bank_ads.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::World {
namespace {

using Common::Ui_Type;
using engine::DateTime;
using engine::TimeSpan;
using engine::Vector3;

// The advert pop-up as far as the boards rely on it: what it was given.
class AdsDetailStandIn : public Ui::Common::UiBase {
 public:
  // Keeps the value as a std::any, so a test can check its exact type as well as its contents; the
  // two kinds of board hand over different types.
  void SetDataValue(const std::any& data) override { given = data; }
  std::any given;
};

// The UI root's scene with the advert pop-up and the bank's board templates
// ("Board_Plain" has no board script), at 12:00 local time.
class BankBoardsTest : public testing::UiTest {
 protected:
  BankBoardsTest() : UiTest({"Pop_VqAds", "Board_A", "Board_B", "Board_C", "Board_Plain"}) {
    Ui::UiTemplates::RegisterUiScreen(Ui_Type::Ui_Pop_VQ_AdsDetail,
                                      [](engine::GameObject& screen) { screen.AddComponent<AdsDetailStandIn>(); });
    auto& templates = engine::TemplateRegistry::Instance();
    for (const char* name : {"Board_A", "Board_B", "Board_C"}) {
      templates.Register({name, [](engine::GameObject& board) { board.AddComponent<Build_Bank_Ads>(); }});
    }
    templates.Register({"Board_Plain", [](engine::GameObject&) {}});
    // With a zero offset, 12:00 UTC is also 12:00 on the local clock, and the calendar dates used
    // in the tests do not shift.
    engine.clock().SetTimeZone(TimeSpan());
    engine.clock().SetUtcNow(now);
  }

  // What the advert pop-up was given, when it was opened.
  std::any Given() const {
    // An empty result means either that the screen is not there or that it was handed nothing.
    auto* popup = root->UiGet<AdsDetailStandIn>(Ui_Type::Ui_Pop_VQ_AdsDetail);
    return popup != nullptr ? popup->given : std::any();
  }

  static Data::VqAdObjectData Board(std::int32_t id, std::string path, bool isEvent) {
    // Each row made here gets the same pose, so a test can expect one position and one scale for
    // whatever is placed.
    return {id, std::move(path), isEvent, Vector3(1, 2, 3), Vector3(0, 90, 0), Vector3(2, 2, 2), false};
  }

  Table::TableMgr& tables = Table::TableMgr::Instance();
  // Member initialisers run before the constructor body, so the clock can already be set from this
  // value there.
  const DateTime now = DateTime(2026, 5, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc);
};

TEST_F(BankBoardsTest, TheBankPlacesTheBoardsOfTheSlotsThatCountToday) {
  const DateTime longAgo = now - TimeSpan::FromDays(30);
  // Sixteen hours before noon on 10 May is 20:00 on 9 May, and forty hours before is 20:00 on 8
  // May, so the two end times fall on either side of the limit for an event slot that has run out.
  const DateTime yesterdayEvening = now - TimeSpan::FromHours(16);
  const DateTime twoDaysAgo = now - TimeSpan::FromHours(40);
  tables.listVqAdStates = {
      {1, 10, true, longAgo, yesterdayEvening},        // ended yesterday: still shown
      {2, 11, true, longAgo, twoDaysAgo},              // ended two days ago: gone
      {3, 12, false, longAgo, longAgo},                // a plain slot shows whatever its dates
      {1, 12, false, longAgo, now},                    // its id is taken
      {4, 11, true, now + TimeSpan::FromHours(1), now + TimeSpan::FromDays(3)},  // not started
      {5, 12, false, longAgo, now},
      {5, 11, true, longAgo, now},  // a current event slot replaces the plain one
      {6, 13, false, longAgo, now},
      {7, 99, false, longAgo, now},  // no board row
  };
  // Id 12 occurs twice: the first row has to win, or slot 3 would bring Board_Plain in place of
  // Board_C.
  tables.listVqAdsObjects = {Board(10, "Board_A", true), Board(11, "Board_B", false), Board(12, "Board_C", true),
                             Board(13, "Board_Plain", true), Board(12, "Board_Plain", true)};

  auto& bank = engine::GameObject::Create("BankRoom").AddComponent<Build_Bank>();
  bank.RoomInit();

  std::vector<std::string> placed;
  for (engine::Transform* child : bank.transform().children()) {
    placed.push_back(child->gameObject().name());
    EXPECT_EQ(child->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(child->localScale(), Vector3(2, 2, 2));
  }
  // Slots 1, 3 and 5 remain: slot 1 gives id 10 and Board_A, slot 3 gives id 12 and Board_C, and
  // slot 5 gives id 11 and Board_B once its event entry has taken over. Without that replacement
  // the last name would be Board_C again.
  EXPECT_EQ(placed, (std::vector<std::string>{"Board_A", "Board_C", "Board_B"}));
  // The board without a script is made but stays where it was made.
  engine::GameObject* plain = engine::GameObject::Find("Board_Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->transform().parent(), nullptr);
}

TEST_F(BankBoardsTest, OnlyAnEventBoardOpensThePopupWithItsRow) {
  auto& parent = engine::GameObject::Create("BankRoom");
  auto& eventBoard = engine::GameObject::Create("Event").AddComponent<Build_Bank_Ads>();
  auto& plainBoard = engine::GameObject::Create("Plain").AddComponent<Build_Bank_Ads>();
  auto& unset = engine::GameObject::Create("Unset").AddComponent<Build_Bank_Ads>();

  // No SetInit has run on this board, so a tap that comes before its row must not hand anything to
  // the pop-up.
  unset.OnTouchAction();
  plainBoard.SetInit(parent.transform(), Board(11, "Plain", false));
  plainBoard.OnTouchAction();
  EXPECT_FALSE(Given().has_value());

  eventBoard.SetInit(parent.transform(), Board(10, "Event", true));
  eventBoard.OnTouchAction();
  const std::any given = Given();
  // The pointer form of any_cast gives null when the stored type differs, so the next check also
  // proves that a whole row was handed over. The pointer refers into the local copy, which must
  // outlive it.
  const auto* row = std::any_cast<Data::VqAdObjectData>(&given);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 10);
}

class WorldBoardTest : public BankBoardsTest {
 protected:
  WorldBoardTest() {
    engine::AssetBundleWriter writer("materials");
    // The rows name only the advert material and the board asks for the bezel itself, so both must
    // be in a loaded bundle before SetDatas runs.
    writer.Add(engine::Material("M_Bezel_3"));
    writer.Add(engine::Material("M_Ad_Exchange"));
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
    engine::GameObject& object = engine::GameObject::Create("WorldBoard");
    board = &object.AddComponent<BankObject_World>();
    board->meshRenderer = &object.AddComponent<engine::MeshRenderer>();
    board->showExchangePage = [this] { ++exchangePages; };
  }

  static Data::VqAdWorldObjectData Row(std::int32_t id, bool activation, std::int32_t adType) {
    return {id, activation, "M_Ad_Exchange", adType, Vector3(4, 5, 6), Vector3(0, 0, 0), Vector3(3, 3, 3)};
  }

  BankObject_World* board = nullptr;
  int exchangePages = 0;
};

TEST_F(WorldBoardTest, ABoardWithoutAnActiveRowHidesAndIgnoresTaps) {
  // The first set has no row for id 1, the one this board answers to. The second has two, with the
  // inactive one in front: the board goes by the first row with its id and does not search on for
  // an active one.
  for (const auto& rows : {std::vector<Data::VqAdWorldObjectData>{Row(2, true, 5)},
                           std::vector<Data::VqAdWorldObjectData>{Row(1, false, 5), Row(1, true, 5)}}) {
    tables.listVqAdWorldObj = rows;
    board->SetDatas();
    EXPECT_FALSE(board->gameObject().activeSelf());
    EXPECT_EQ(board->cur_adType, -1);
    EXPECT_TRUE(board->materials.empty());
    board->OnClickObject();
  }
  EXPECT_FALSE(Given().has_value());
  EXPECT_EQ(exchangePages, 0);
}

TEST_F(WorldBoardTest, TheExchangeTypeOpensTheExchangePageAndAnyOtherThePopup) {
  tables.listVqAdWorldObj = {Row(1, true, BankObject_World::kExchangeAdType), Row(1, true, 5)};
  // Hidden beforehand, so that finding the board active afterwards is the work of SetDatas.
  board->gameObject().SetActive(false);
  board->SetDatas();
  EXPECT_TRUE(board->gameObject().activeSelf());
  EXPECT_EQ(board->transform().localPosition(), Vector3(4, 5, 6));
  EXPECT_EQ(board->transform().localScale(), Vector3(3, 3, 3));
  const auto& materials = board->meshRenderer->sharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  ASSERT_NE(materials[0], nullptr);
  ASSERT_NE(materials[1], nullptr);
  EXPECT_EQ(materials[0]->name(), "M_Bezel_3");
  EXPECT_EQ(materials[1]->name(), "M_Ad_Exchange");

  board->OnClickObject();
  EXPECT_EQ(exchangePages, 1);
  EXPECT_FALSE(Given().has_value());

  // Refreshing the same board with type 5 must change where a tap leads: the counter stays at 1
  // and the pop-up receives the bare type number, not a row.
  tables.listVqAdWorldObj = {Row(1, true, 5)};
  board->SetDatas();
  board->OnClickObject();
  EXPECT_EQ(exchangePages, 1);
  const std::any given = Given();
  const auto* type = std::any_cast<std::int32_t>(&given);
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(*type, 5);
}

}  // namespace
}  // namespace zarvo::vrell::World
