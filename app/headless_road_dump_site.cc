/*
 * Builds the road through the dump site: walk in, sell all the rubbish held, see the sale go
 * through and leave. The sale is known by its effect, a changed balance, so the selling act stores
 * the balance in a shared value that the next step's ready test compares. Texts and buttons are
 * looked up under the sale screen's path, while the balance comes from PlayerData.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "src/analytics/e_ui_exchange_kind.h"
#include "src/data/player_data.h"
#include "src/economy/ui_exchange.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

using Ui::Common::UIExchange;

constexpr std::int64_t kDumpSiteBuilding = 34;
// What the dump site buys: the rubbish of the streets.
constexpr auto kRubbish = static_cast<std::uint32_t>(Common::E_UI_Exchange_Kind::E_UI_Exchange_Trash);

const World::WorldTemplates::FieldTrigger& DumpSiteSpot() {
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kDumpSiteBuilding);
}

UIExchange* Sale() { return OpenScreen<UIExchange>(Common::Ui_Type::Ui_Store_Trash); }
std::string SalePart(const std::string& part) { return Sale() ? Sale()->transform().Path() + "/" + part : part; }

bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }
std::string Qel() { return "Qel " + std::to_string(Player::PlayerData::Instance().GetQelCnt()); }
// Counted by Holding, apart from the amount on the screen, so that the step after the sale can
// print both side by side.
std::string RubbishHeld() { return "rubbish " + std::to_string(Holding(kRubbish)); }

}  // namespace

// The dump site east of the square: walked into, all the rubbish held sold
// on its screen, and left by the screen's back button.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::DumpSiteSteps() {
  // The balance before the sale, to tell its reply.
  auto qel_was = std::make_shared<std::int64_t>(0);
  return {
      WalkIntoStep("walk to the dump site", &DumpSiteSpot),
      {
          .name = "sell the rubbish",
          .ready = [] { return Sale() != nullptr && Idle(); },
          .act = [qel_was] {
            *qel_was = Player::PlayerData::Instance().GetQelCnt();
            // Read before btn_Max and btn_Sell are tapped, so the line shows the offer as it stood
            // when the screen opened.
            const std::string offer = "\"" + TextAt(SalePart("_txt_Title")) + "\": " +
                                      TextAt(SalePart("_txt_Item_Name")) + ", held " +
                                      TextAt(SalePart("_txt_Have_Item")) + ", priced " +
                                      TextAt(SalePart("_txt_Current_Sell_Price_Num"));
            // Separate statements keep the order: fill in the count, read it with the expected
            // price, and only then sell.
            const std::string all = Tap(SalePart("btn_Max"));
            const std::string count =
                "selling " + Sale()->_input_Sell_Count->text() + " for " + TextAt(SalePart("_txt_Expect_Gold"));
            // With 500 stored above, the next step keeps waiting at 500 and goes on at 560,
            // provided the screen is open and Idle holds.
            return offer + ", " + all + ", " + count + ", " + Tap(SalePart("btn_Sell"));
          },
          .passed = nullptr,
      },
      {
          .name = "see the rubbish sold",
          .ready = [qel_was] { return Sale() && Idle() && Player::PlayerData::Instance().GetQelCnt() != *qel_was; },
          .act = [] { return Qel() + ", " + RubbishHeld() + ", the screen shows " + TextAt(SalePart("_txt_Have_Item")); },
          .passed = nullptr,
      },
      {
          .name = "leave the dump site",
          .ready = [] { return Sale() != nullptr; },
          .act = [] {
            const std::string tapped = Tap(SalePart("btn_Back"));
            return tapped + (Shown(kHud) ? ", the world HUD is back" : ", no HUD");
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
