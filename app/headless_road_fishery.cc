/*
 * Sells one fish at the agro-fishery centre and, in a second list of steps, goes through the
 * fishing contest from its ticket to its rankings. Helpers look the open screen up anew at each
 * call, so no step keeps a screen pointer that a close could leave dangling. What one step must
 * remember for another travels in a shared counter captured by the lambdas. Ready tests hold an
 * action back until its screen is there and, where a request may still be running, until the
 * network manager is no longer muted.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/vector3.h"
#include "src/data/player_data.h"
#include "src/fishing/pop_fish_sell.h"
#include "src/fishing/ui_agro_fishery_center.h"
#include "src/fishing/ui_fish_ranking.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

using Ui::Common::UIAgroFisheryCenter;

constexpr std::int64_t kCentreBuilding = 24;
constexpr const char* kContest = "uiParentTop/UI_FishTournament_new";

// The lookup result is dereferenced directly, so the world templates must hold a Building trigger
// under this id by the time the walking step asks for the spot.
const World::WorldTemplates::FieldTrigger& CentreSpot() {
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kCentreBuilding);
}

UIAgroFisheryCenter* Centre() { return OpenScreen<UIAgroFisheryCenter>(Common::Ui_Type::UI_AgroFisheryCenter); }
// Builds a full path from the open screen's own transform. With the centre closed the bare part
// comes back instead, so a ready test may call this at any time without touching a null screen.
// SalePart and RankingsPart follow the same rule.
std::string CentrePart(const std::string& part) { return Centre() ? Centre()->transform().Path() + "/" + part : part; }
Ui::Common::PopFishSell* Sale() { return OpenScreen<Ui::Common::PopFishSell>(Common::Ui_Type::UI_Pop_FishSell); }
std::string SalePart(const std::string& part) { return Sale() ? Sale()->transform().Path() + "/" + part : part; }
Ui::Common::UIFishRanking* Rankings() {
  return OpenScreen<Ui::Common::UIFishRanking>(Common::Ui_Type::UI_FishRanking);
}
std::string RankingsPart(const std::string& part) {
  return Rankings() ? Rankings()->transform().Path() + "/" + part : part;
}

// Part of the ready tests, so that a step does not act or read a result while the network
// manager's Mute is set.
bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }
std::string Qel() { return "Qel " + std::to_string(Player::PlayerData::Instance().GetQelCnt()); }

// The fish the player holds, as "id x count" for each.
std::string FishHeld() {
  std::string held;
  // A closed centre gives an empty string, while an open one without fish gives "none", so the two
  // cases can be told apart in a report.
  if (Centre() == nullptr) return held;
  for (const Shared::ItemData& fish : Centre()->fishShopEntries()) {
    // Entries can be listed with nothing held. Fish 7 with count 0 and fish 9 with count 2 come
    // out as "9 x2".
    if (fish.count <= 0) continue;
    held += (held.empty() ? "" : ", ") + std::to_string(fish.id) + " x" + std::to_string(fish.count);
  }
  return held.empty() ? std::string("none") : held;
}

std::int64_t Hooks() {
  const auto& items = Player::PlayerData::Instance().items;
  const auto held = items.find(UIAgroFisheryCenter::kCommonHook);
  // No entry for the common hook means none held, so a player who never had one is reported with
  // 0.
  return held == items.end() ? 0 : held->second.count;
}

}  // namespace

// The square's agro-fishery centre: walked into, one fish of the catch sold
// in its fish shop, and left.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::FisheryCentreSteps() {
  // The balance before the sale, to tell its reply.
  auto qel_was = std::make_shared<std::int64_t>(0);
  // The lambdas copy the shared_ptr, not the number. The value the selling step writes is
  // therefore the one the payment step compares with, and it outlives the return of this function.
  return {
      WalkIntoStep("walk to the agro-fishery centre", &CentreSpot),
      {
          .name = "open the fish shop",
          .ready = [] { return Centre() != nullptr; },
          .act = [] {
            // The tab is tapped before the fish and the balance are read, so the report describes
            // the shop after it was chosen and before anything is sold.
            const std::string tapped = Tap(CentrePart("Tabs/_tg_Fish_Shop"));
            return tapped + ": holding " + FishHeld() + ", " + Qel();
          },
          .passed = nullptr,
      },
      {
          .name = "offer a fish",
          .ready = [] { return Shown(CentrePart("_obj_Fish_Shop/_scroll_FishShop/Viewport/Content/Cell_0")); },
          .act = [] { return Tap(CentrePart("_obj_Fish_Shop/_scroll_FishShop/Viewport/Content/Cell_0")); },
          .passed = nullptr,
      },
      {
          .name = "sell the fish",
          .ready = [] { return Sale() != nullptr && Idle(); },
          .act = [qel_was] {
            *qel_was = Player::PlayerData::Instance().GetQelCnt();
            // The balance is stored and the popup's texts are read before the sell tap. The next
            // step recognises the reply only by a changed balance: with 500 stored, 620 lets it go
            // on, while 500 keeps it waiting.
            const std::string offer = TextAt(SalePart("_txt_TradePop_ItemName")) + ", held " +
                                      TextAt(SalePart("_txt_TradePop_HoldCnt")) + ", priced " +
                                      TextAt(SalePart("_txt_TradePop_Price"));
            return offer + ", " + Tap(SalePart("_btn_Sell"));
          },
          .passed = nullptr,
      },
      {
          .name = "see the sale paid",
          .ready = [qel_was] { return Centre() && Idle() && Player::PlayerData::Instance().GetQelCnt() != *qel_was; },
          .act = [] { return Qel() + ", holding " + FishHeld(); },
          .passed = nullptr,
      },
      {
          .name = "leave the centre",
          .ready = [] { return Centre() && Sale() == nullptr; },
          .act = [] {
            // The step waits for the sale popup to be gone before it closes the centre beneath.
            // The HUD is tested straight after the tap, within the same action, so the report
            // tells what was shown at that moment.
            const std::string tapped = Tap(CentrePart("_btn_Close"));
            return tapped + (Shown(kHud) ? ", the world HUD is back" : ", no HUD");
          },
          .passed = nullptr,
      },
  };
}

// The fishing contest from the HUD's button while it runs: its ticket paid,
// the day's free hook taken, then the rankings and one fish's board.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::ContestSteps() {
  const std::string hud = kHud;
  const std::string contest = kContest;
  const std::string state = contest + "/_obj_StateGroup";
  auto hooks_were = std::make_shared<std::int64_t>(0);
  return {
      {
          .name = "open the fishing contest",
          .ready = [hud] { return Shown(hud + "/_obj_FishButton") && Idle(); },
          .act = [hud, contest] {
            // The fee text belongs to the contest screen, so it is read only after the tap that
            // opens it. The balance beside it is the one before the ticket is paid.
            const std::string tapped = Tap(hud + "/_obj_FishButton");
            return tapped + ": fee \"" + TextAt(contest + "/_obj_InfoGroup/_txt_PayFee") + "\", " + Qel();
          },
          .passed = nullptr,
      },
      {
          .name = "pay the contest's ticket",
          .ready = [contest] { return Shown(contest); },
          .act = [contest, state] {
            // Three taps make up the payment: the state toggle, the fee button and the popup's
            // confirm button. The first two are stored in strings so that they surely come before
            // the last. The next step then waits for the fee's complete button to show that the
            // ticket is held.
            const std::string page = Tap(contest + "/_toggle_State");
            const std::string asked = Tap(state + "/_obj_Fee_Button");
            return page + ", " + asked + ", " + Tap(contest + "/_obj_Popup/_btn_Confirm");
          },
          .passed = nullptr,
      },
      {
          .name = "hold the ticket",
          .ready = [state] { return Shown(state + "/_obj_Fee_Complete_Button") && Idle(); },
          .act = [] { return "the ticket is paid, " + Qel(); },
          .passed = nullptr,
      },
      {
          .name = "take the day's free hook",
          .ready = [state] { return Shown(state + "/_obj_Hook_Button") && Idle(); },
          .act = [state, hooks_were] {
            *hooks_were = Hooks();
            // The count was taken before this tap, and the next step reports it again once the
            // complete button shows. A player without hooks who is given one reads 0 here and 1
            // there.
            return "common hooks " + std::to_string(*hooks_were) + ", " + Tap(state + "/_obj_Hook_Button");
          },
          .passed = nullptr,
      },
      {
          .name = "hold the free hook",
          .ready = [state] { return Shown(state + "/_obj_Hook_Complete_Button") && Idle(); },
          .act = [] { return "common hooks " + std::to_string(Hooks()); },
          .passed = nullptr,
      },
      {
          .name = "open the rankings",
          .ready = [contest] { return Shown(contest + "/_btn_Rank"); },
          .act = [contest] {
            const std::string tapped = Tap(contest + "/_btn_Rank");
            // The screen is looked up within the action that tapped the button. If it is not open
            // by then, the report says so, and the next step's ready test still waits for the
            // first ranking item.
            if (Rankings() == nullptr) return tapped + ", no rankings";
            std::string fish;
            // Ranking items count from 1, unlike the fish shop's cells, which start at 0. The
            // first number not shown ends the list.
            for (int k = 1; Shown(RankingsPart("_obj_Fish_Panel/_rankingItem_" + std::to_string(k))); ++k) {
              fish += (k == 1 ? "" : ", ") +
                      TextAt(RankingsPart("_obj_Fish_Panel/_rankingItem_" + std::to_string(k) + "/_text_Item"));
            }
            return tapped + ": " + fish;
          },
          .passed = nullptr,
      },
      {
          .name = "look at the first fish's board",
          .ready = [] { return Rankings() && Shown(RankingsPart("_obj_Fish_Panel/_rankingItem_1")); },
          .act = [] { return Tap(RankingsPart("_obj_Fish_Panel/_rankingItem_1")); },
          .passed = nullptr,
      },
      {
          .name = "read the board",
          .ready = [] { return Rankings() && Shown(RankingsPart("_obj_Board_Panel")); },
          .act = [] {
            const std::string board = "_obj_Board_Panel/";
            engine::GameObject* list = Find(RankingsPart(board + "_scroll/Viewport/Content"));
            // Counts the direct children of the list's content without asking whether they are
            // shown. A missing list gives 0 lines.
            const std::size_t rows = list ? list->transform().children().size() : 0;
            return TextAt(RankingsPart(board + "_txt_Board_Title")) + ": " + std::to_string(rows) +
                   " lines, the own rank " + TextAt(RankingsPart(board + "_txt_MyRank")) + " with " +
                   TextAt(RankingsPart(board + "_txt_MyAmount"));
          },
          .passed = nullptr,
      },
      {
          .name = "close the rankings",
          .ready = [] { return Rankings() != nullptr; },
          .act = [] {
            // The path is worked out while the rankings are still open. After the tap RankingsPart
            // could fall back to the bare part, so only the HUD is tested from here on.
            const std::string tapped = Tap(RankingsPart("_btn_Close"));
            return tapped + (Shown(kHud) ? ", the world HUD is back" : ", no HUD");
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
