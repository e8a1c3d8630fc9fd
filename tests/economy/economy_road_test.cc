// The assembled client's economy against the devserver: a sale at the dump
// site walked into on the field, the bag and its upgrade, the energy refill from the HUD, the HUD's
// trade panel, which opens no box and spins no roulette, and the devserver's
// own answers to those two games. The devserver checks every price and
// balance itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "devserver/dev_tables.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/core/command_mgr.h"
#include "src/data/player_data.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/economy/pop_treasure_box.h"
#include "src/economy/ui_exchange.h"
#include "src/economy/ui_inventory.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::EconomyAnswers;
using Player::PlayerData;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kBag = "uiParentTop/UI_Inventory_new";
constexpr const char* kSale = "uiParentTop/UI_Exchange_new";
constexpr const char* kTrade = "uiParentTop/UI_Trade";
constexpr const char* kCost = "uiParentPopup/UI_Cost_Popup_new";
constexpr const char* kReward = "uiParentPopup/UI_Reward_Popup_2";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";
constexpr const char* kSlides = "uiParentPopup/Pop_Slider";

class EconomyRoadTest : public ClientRoadTest {
 protected:
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // In the world with the hub idle, the greeting slides it opens with put
  // away as a player would; `rocks` are bought for the account first.
  bool InWorld(std::int64_t rocks = 0) {
    if (!ReachLobby() || !SignInOnPage()) return false;
    if (rocks > 0) {
      const auto account = server().accounts.AccountById(kId);
      if (!account || !server().accounts.Earn(account->usn, devserver::kGoodsRocks, rocks)) return false;
    }
    const auto idle = [] { return !net::NetProtocolMgr::Instance().Mute; };
    if (!ReachWorld() || !WorldLoadEnded() || !RunUntil([&] { return Shown(kHud) && idle(); })) return false;
    if (Shown(kSlides) && !Tap(std::string(kSlides) + "/btn_Close")) return false;
    return RunUntil([&] { return !Shown(kSlides) && idle(); });
  }
  std::int64_t Usn() { return server().accounts.AccountById(kId)->usn; }
  std::int64_t ServerGoods(std::uint32_t goods_id) { return server().accounts.AccountById(kId)->goods[goods_id]; }
  bool Idle() {
    return RunUntil([] { return !net::NetProtocolMgr::Instance().Mute; });
  }
  // The HUD's last energy values, as the own actor's energy update sets them.
  static void HudEnergy(float now, float max) {
    brenn::system::CommandInfo cmd;
    cmd.command_type = brenn::system::CMD_ENERGY_UPDATE;
    cmd.param_1 = 1;
    cmd.param_3 = now;
    cmd.param_4 = max;
    brenn::system::CommandMgr::Instance().Invoke(cmd);
  }

  PlayerData& player = PlayerData::Instance();
};

TEST_F(EconomyRoadTest, SellingThreeOfTenTrashLeavesSevenAndEarnsTheirPrice) {
  ASSERT_TRUE(InWorld());
  ASSERT_EQ(player.items.at(EconomyAnswers::kTrash).count, EconomyAnswers::kNewTrash);
  // The dump site stands on the field; its icon opens its sale screen.
  const auto* site = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, devserver::kDumpSiteBuilding);
  ASSERT_NE(site, nullptr);
  ASSERT_TRUE(WalkIntoAndTap(*site));
  auto* sale = Ui::UiRoot::inst->UiGet<Ui::Common::UIExchange>(Common::Ui_Type::Ui_Store_Trash);
  ASSERT_TRUE(sale != nullptr && sale->gameObject().activeInHierarchy());
  const std::string at = kSale;
  EXPECT_EQ(TextAt(at + "/_txt_Title"), Text("Exchange_Title_Waste"));
  EXPECT_EQ(TextAt(at + "/_txt_Have_Item"), "10");
  EXPECT_EQ(TextAt(at + "/_txt_Current_Sell_Price_Num"), "5");
  ASSERT_TRUE(Tap(at + "/btn_Plus"));
  ASSERT_TRUE(Tap(at + "/btn_Plus"));
  EXPECT_EQ(TextAt(at + "/_txt_Expect_Gold"), "15");
  ASSERT_TRUE(Tap(at + "/btn_Sell"));
  ASSERT_TRUE(RunUntil([&] { return player.items.at(EconomyAnswers::kTrash).count == 7; }));
  EXPECT_EQ(player.GetQelCnt(), devserver::kNewAccountQel + 3 * EconomyAnswers::kTrashPrice);
  EXPECT_EQ(TextAt(at + "/_txt_Have_Item"), "7");
  EXPECT_EQ(sale->_input_Sell_Count->text(), "3");
  // The server's books agree.
  EXPECT_EQ(server().fishing_hub.Holding(Usn(), EconomyAnswers::kTrash), 7);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel), devserver::kNewAccountQel + 15);

  // Its back button leaves the site for the HUD.
  ASSERT_TRUE(Tap(at + "/btn_Back"));
  EXPECT_FALSE(Shown(at));
  EXPECT_TRUE(Shown(kHud));

  // More than is held is refused by the server, whatever the client sends.
  ASSERT_TRUE(Idle());
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Shop_TradeReq, Shared::Shop_TradeAck>(
      Shared::Shop_TradeReq(Shared::eTradeType::SELL, EconomyAnswers::kTrash, 8));
  ASSERT_TRUE(sent);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(server().fishing_hub.Holding(Usn(), EconomyAnswers::kTrash), 7);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel), devserver::kNewAccountQel + 15);
}

TEST_F(EconomyRoadTest, TheBagShowsItsCellsAndAnUpgradeAppliesTheLevelAndPaysForIt) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_InventoryViewOn"));
  const std::string bag = kBag;
  ASSERT_TRUE(Shown(bag));
  EXPECT_EQ(TextAt(bag + "/_text_BagSlider"), "35/100");  // 10 trash and 25 bottles of storage 1
  ASSERT_TRUE(Tap(bag + "/Tabs/_toggle_Inven_Bag"));
  std::vector<std::string> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(TextAt(bag + "/_group_Bag/_scroll_Bag/Viewport/Content/Cell_" + std::to_string(i) + "/_text_Item_Num"));
  EXPECT_EQ(cells, (std::vector<std::string>{"10 / 10", "10 / 10", "10 / 10", "5 / 10",
                                             "<no text at " + bag + "/_group_Bag/_scroll_Bag/Viewport/Content/Cell_4/_text_Item_Num>"}));

  ASSERT_TRUE(Tap(bag + "/btn_StoragePlus"));
  ASSERT_TRUE(Shown(kCost));
  EXPECT_EQ(TextAt(std::string(kCost) + "/obj_Cost0/txt_Cost"), std::to_string(EconomyAnswers::kSecondCost));
  ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  ASSERT_TRUE(RunUntil([&] { return player.inventory_Lv == 2; }));
  EXPECT_EQ(player.inventory_Size, EconomyAnswers::kSecondSize);
  EXPECT_EQ(player.GetQelCnt(), devserver::kNewAccountQel - EconomyAnswers::kSecondCost);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel), devserver::kNewAccountQel - EconomyAnswers::kSecondCost);
  EXPECT_EQ(OpenBoxText(), Text("Inventory_Extend_Popup_Ok"));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  // Reopened on the cabinet, with the new size.
  EXPECT_TRUE(Shown(bag + "/_group_Cabinet"));
  EXPECT_EQ(TextAt(bag + "/_text_BagSlider"), "35/120");

  // The next level is paid in Rocks, of which there are none: refused here.
  ASSERT_TRUE(Tap(bag + "/btn_StoragePlus"));
  ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  EXPECT_EQ(OpenBoxText(), Text("Inventory_Extend_Popup_Lack"));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  EXPECT_EQ(server().world.Calls("Inventory_LevelReq").size(), 1u);
}

// An upgrade pays the row it was asked with, whatever is asked while its
// reply is on the way; the second ask, of the same request, is refused.
TEST_F(EconomyRoadTest, AnUpgradePaysItsOwnRowWhateverIsAskedBeforeItsReply) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_InventoryViewOn"));
  auto* bag = Ui::UiRoot::inst->UiGet<Ui::Common::UIInventory>(Common::Ui_Type::Ui_Inven);
  ASSERT_NE(bag, nullptr);
  const auto levels = Table::TableMgr::Instance().game_table_mgr->Get<Table::Inventory_LevelTable>();
  ASSERT_TRUE(levels);
  const Shared::inventory_level_spec* next = levels->NextLevel(player.inventory_Lv);
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next->cost, EconomyAnswers::kSecondCost);
  Shared::inventory_level_spec dearer = *next;
  dearer.cost += 5;

  // The first ask as the player makes it; a dearer one, which no table of
  // the session offers, goes in before the reply.
  ASSERT_TRUE(Tap(std::string(kBag) + "/btn_StoragePlus"));
  ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  bag->ReqInvenUpgrade(dearer);
  ASSERT_TRUE(RunUntil([&] { return player.inventory_Lv == 2; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(server().world.Calls("Inventory_LevelReq").size(), 1u);
  EXPECT_EQ(player.GetQelCnt(), devserver::kNewAccountQel - EconomyAnswers::kSecondCost);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel), devserver::kNewAccountQel - EconomyAnswers::kSecondCost);
}

// A double tap on the refill's confirm buys once: no second trade, no error box.
TEST_F(EconomyRoadTest, ADoubleTapOnTheRefillBuysOnce) {
  ASSERT_TRUE(InWorld(50));
  HudEnergy(10, 100);
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(Tap(std::string(kHud) + "/_btnPowerEnergyShot"));
    ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  }
  ASSERT_TRUE(RunUntil([&] { return player.GetRocksCnt() == 50 - EconomyAnswers::kEnergyPrice; }));
  ASSERT_TRUE(Idle());
  RunFor(10);
  EXPECT_EQ(server().world.Calls("Shop_TradeReq").size(), 1u);
  EXPECT_EQ(ServerGoods(devserver::kGoodsRocks), 50 - EconomyAnswers::kEnergyPrice);
  EXPECT_EQ(player.GetRocksCnt(), 50 - EconomyAnswers::kEnergyPrice);
  EXPECT_EQ(OpenBoxText(), "");
}

TEST_F(EconomyRoadTest, TheRefillIsBoughtBelowNinetyPercentAndRefusedFromIt) {
  ASSERT_TRUE(InWorld(50));
  ASSERT_EQ(player.GetRocksCnt(), 50);
  World::WorldActorClient* me = GameManager::WorldActorMgr::Instance().world_user_actor;
  ASSERT_NE(me, nullptr);
  ASSERT_TRUE(me->actor_stat);
  me->actor_stat->curr_energy = 10;

  HudEnergy(89, 100);
  ASSERT_TRUE(Tap(std::string(kHud) + "/_btnPowerEnergyShot"));
  ASSERT_TRUE(Shown(kCost));
  EXPECT_EQ(TextAt(std::string(kCost) + "/obj_Cost0/txt_Cost"), std::to_string(EconomyAnswers::kEnergyPrice));
  ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  ASSERT_TRUE(RunUntil([&] { return player.GetRocksCnt() == 50 - EconomyAnswers::kEnergyPrice; }));
  EXPECT_EQ(me->actor_stat->curr_energy, me->actor_stat->max_energy);
  EXPECT_EQ(ServerGoods(devserver::kGoodsRocks), 50 - EconomyAnswers::kEnergyPrice);
  ASSERT_TRUE(Idle());

  HudEnergy(90, 100);
  ASSERT_TRUE(Tap(std::string(kHud) + "/_btnPowerEnergyShot"));
  ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  RunFor(10);
  EXPECT_EQ(server().world.Calls("Shop_TradeReq").size(), 1u);
  EXPECT_EQ(player.GetRocksCnt(), 50 - EconomyAnswers::kEnergyPrice);
}

TEST_F(EconomyRoadTest, TooFewRocksForTheRefillAreToldWithTheShortfall) {
  ASSERT_TRUE(InWorld(5));
  HudEnergy(10, 100);
  ASSERT_TRUE(Tap(std::string(kHud) + "/_btnPowerEnergyShot"));
  ASSERT_TRUE(Tap(std::string(kCost) + "/btn_Confirm"));
  EXPECT_EQ(OpenBoxText(), Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
                               "Popup_Energy_Message_2", {std::to_string(EconomyAnswers::kEnergyPrice - 5)}));
  RunFor(10);
  EXPECT_TRUE(server().world.Calls("Shop_TradeReq").empty());
}

// The steps of scripts/run: the bag from the HUD, its bag tab with its cells,
// then the refill offered and declined, for want of Rocks.
TEST_F(EconomyRoadTest, TheHeadlessPlayerLooksInTheBagAndDeclinesTheRefill) {
  ASSERT_TRUE(InWorld());
  HudEnergy(10, 100);
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::EconomySteps(), printed)) << printed;
  EXPECT_NE(printed.find("cells 10 / 10, 10 / 10, 10 / 10, 5 / 10\n"), std::string::npos) << printed;
  EXPECT_FALSE(Shown(kBag));
  EXPECT_FALSE(Shown(kCost));
  EXPECT_TRUE(server().world.Calls("Shop_TradeReq").empty());
  EXPECT_EQ(player.GetQelCnt(), devserver::kNewAccountQel);
}

// The steps of scripts/run at the dump site: walked into from the square,
// every piece of rubbish sold, and left by the screen's back button.
TEST_F(EconomyRoadTest, TheHeadlessPlayerSellsItsRubbishAtTheDumpSiteAndLeavesByTheBack) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::DumpSiteSteps(), printed)) << printed;
  const std::int64_t paid = EconomyAnswers::kNewTrash * EconomyAnswers::kTrashPrice;
  EXPECT_NE(printed.find("\"" + Text("Exchange_Title_Waste") + "\": " + Text("Item_10000_name") + ", held 10, priced " +
                         std::to_string(EconomyAnswers::kTrashPrice)),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("selling 10 for " + std::to_string(paid)), std::string::npos) << printed;
  EXPECT_NE(printed.find("rubbish 0, the screen shows 0"), std::string::npos) << printed;
  EXPECT_NE(printed.find("the world HUD is back"), std::string::npos) << printed;
  EXPECT_FALSE(Shown(kSale));
  EXPECT_EQ(player.GetQelCnt(), devserver::kNewAccountQel + paid);
  EXPECT_EQ(server().fishing_hub.Holding(Usn(), EconomyAnswers::kTrash), 0);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel), devserver::kNewAccountQel + paid);
}

TEST_F(EconomyRoadTest, TheTradePanelOpensNoBoxAndSpinsNoRoulette) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_Trade"));
  const std::string trade = kTrade;
  ASSERT_TRUE(Shown(trade));
  // Its one control is the way out.
  std::vector<std::string> controls;
  for (const auto* button : engine::GameObject::Find(trade)->GetComponentsInChildren<engine::ui::Button>()) {
    controls.push_back(button->gameObject().name());
  }
  EXPECT_EQ(controls, std::vector<std::string>{"btn_Close"});
  ASSERT_TRUE(Tap(trade + "/btn_Close"));
  EXPECT_FALSE(Shown(trade));
  RunFor(10);
  EXPECT_TRUE(server().world.Calls("RandomBox_OpenReq").empty());
  EXPECT_TRUE(server().world.Calls("Roulette_UseReq").empty());
}

// The lucky box's view puts every other screen away, the HUD too; when the
// day's box is spent its tap only brings the notice back, and its close is
// the way back to the HUD.
TEST_F(EconomyRoadTest, ASpentLuckyBoxsViewIsLeftByItsCloseBackToTheHud) {
  ASSERT_TRUE(InWorld());
  player.blessbox_dic[devserver::kLuckyBoxBuilding] =
      Shared::Bless_BoxStateData(devserver::kLuckyBoxBuilding, 1, engine::Engine::Current().clock().UtcNow());
  auto* notice = Ui::UiRoot::inst->UiOpen<Ui::Popup::PopTreasureBox>(Common::Ui_Type::UI_Pop_TreasureBox);
  ASSERT_NE(notice, nullptr);
  notice->SetData(Ui::Popup::TreasureType::TreasureType_LuckyBox, devserver::kLuckyBoxBuilding, true);
  const std::string get = notice->transform().Path() + "/_objTextInfoPop/_btnTextInfoPopButtonConfirm";
  ASSERT_TRUE(Tap(get));
  const Ui::Common::UiBase* view = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_Pop_ObjectView);
  ASSERT_NE(view, nullptr);
  const std::string at = view->transform().Path();
  ASSERT_TRUE(Shown(at));
  EXPECT_FALSE(Shown(kHud));
  ASSERT_TRUE(Tap(at + "/_btnTouch"));
  EXPECT_TRUE(Shown(notice->transform().Path())) << "the spent box asks nothing of the server";
  ASSERT_TRUE(Tap(get));
  ASSERT_TRUE(Tap(at + "/btn_Close"));
  EXPECT_FALSE(Shown(at));
  EXPECT_TRUE(Shown(kHud));
  EXPECT_TRUE(server().world.Calls("Bless_TempleReq").empty());
}

// The boxes and the roulette are the servers' games; the devserver plays
// them against the balances it keeps when asked on the hub.
TEST_F(EconomyRoadTest, TheDevserverOpensABoxAndSpinsTheRouletteAgainstItsBalances) {
  ASSERT_TRUE(InWorld());
  std::optional<Shared::eError> answer;
  std::vector<std::uint32_t> prizes;
  const auto open = [&] {
    answer.reset();
    prizes.clear();
    return net::NetProtocolMgr::Instance().Send<Shared::RandomBox_OpenReq, Shared::RandomBox_OpenAck>(
        Shared::RandomBox_OpenReq(EconomyAnswers::kBoxItem, 1), [&](Shared::ActionResultBase& ack) {
          answer = ack.error;
          if (const auto* opened = dynamic_cast<const Shared::RandomBox_OpenAck*>(&ack); opened && opened->ui_results) {
            for (const auto& prize : *opened->ui_results) prizes.push_back(prize.id);
          }
        });
  };
  const auto spin = [&] {
    answer.reset();
    prizes.clear();
    return net::NetProtocolMgr::Instance().Send<Shared::Roulette_UseReq, Shared::Roulette_UseAck>(
        Shared::Roulette_UseReq(EconomyAnswers::kRoulette), [&](Shared::ActionResultBase& ack) {
          answer = ack.error;
          if (const auto* spun = dynamic_cast<const Shared::Roulette_UseAck*>(&ack); spun && spun->ui_results) {
            for (const auto& prize : *spun->ui_results) prizes.push_back(prize.id);
          }
        });
  };

  ASSERT_TRUE(open());
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, Shared::eError::None);
  EXPECT_EQ(prizes, std::vector<std::uint32_t>{devserver::kGoodsRocks});
  EXPECT_EQ(ServerGoods(devserver::kGoodsRocks), EconomyAnswers::kBoxRocks);

  ASSERT_TRUE(Idle());
  ASSERT_TRUE(spin());
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(*answer, Shared::eError::None);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel), devserver::kNewAccountQel - EconomyAnswers::kSpinPrice);
  EXPECT_EQ(ServerGoods(devserver::kGoodsRocks), EconomyAnswers::kBoxRocks + EconomyAnswers::kPrizeRocks);

  // The daily cap is the server's: the fourth spin of the day is refused
  // and costs nothing.
  for (int turn = 2; turn <= EconomyAnswers::kSpinsPerDay; ++turn) {
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(spin());
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    ASSERT_EQ(*answer, Shared::eError::None) << turn;
  }
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(spin());
  ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
  EXPECT_NE(*answer, Shared::eError::None);
  EXPECT_EQ(ServerGoods(devserver::kGoodsQel),
            devserver::kNewAccountQel - EconomyAnswers::kSpinsPerDay * EconomyAnswers::kSpinPrice);
}

}  // namespace
}  // namespace zarvo::vrell::testing
