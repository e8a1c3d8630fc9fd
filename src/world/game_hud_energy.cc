/*
 * Sells the energy refill: ConfirmEnergeCharge checks the player's Rocks and then the energy share
 * before SendBuyEnergePacket asks the server. Nothing changes locally until OnBuyEnergy gets a
 * good answer, which fills the avatar's energy and takes the Rocks. The energy share comes from
 * the values the HUD last received.
 */
#include "src/world/game_hud_energy.h"

#include <string>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::Ui::Common {

namespace {

std::string TextOf(const char* key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

std::int32_t Game_Hud_Energy::GetEnergeChargeItemPrice() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto prices = registry ? registry->Get<Table::Item_PriceTable>() : nullptr;
  // The default of 10 covers a missing registry or table here, and is also handed to PriceOf.
  return prices ? prices->PriceOf<std::int32_t>(kEnergyItem, kDefaultPrice) : kDefaultPrice;
}

void Game_Hud_Energy::ConfirmEnergeCharge() {
  UiRoot* ui = UiRoot::inst.get();
  const std::int64_t price = GetEnergeChargeItemPrice();
  const std::int64_t rocks = Player::PlayerData::Instance().GetRocksCnt();
  // With a price of 10 and 7 Rocks held, the pop-up is given the shortfall, 3, and no request is
  // sent.
  if (rocks < price) {
    if (ui) {
      ui->ShowPopup(zarvo::vrell::Common::E_Popup_Single_Button_Warring, TextOf("Popup_Energy_Title"),
                    zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
                        "Popup_Energy_Message_2", {std::to_string(price - rocks)}),
                    "", "", "", nullptr, nullptr, 0, false);
    }
    return;
  }
  // Before any energy value both are 0: the share is no number and the
  // purchase goes out.
  const Game_Hud* hud = Game_Hud::inst.get();
  const float now = hud ? hud->_fNowEnergy : 0.0f;
  const float max = hud ? hud->_fMaxEnergy : 0.0f;
  // At 90 of 100 the share reaches the limit and the refill is refused; at 89 it goes ahead.
  if (now / max >= kFullShare) {
    if (ui) ui->ShowToast(TextOf("Toastmessage_Energy_period"));
    return;
  }
  SendBuyEnergePacket();
}

void Game_Hud_Energy::SendBuyEnergePacket() {
  net::NetProtocolMgr::Instance().Send<Shared::Shop_TradeReq, Shared::Shop_TradeAck>(
      Shared::Shop_TradeReq(Shared::eTradeType::BUY, kEnergyItem, 1),
      [self = engine::Handle<Game_Hud_Energy>(this)](Shared::ActionResultBase& ack) {
        if (self) self->OnBuyEnergy(ack);
      });
}

void Game_Hud_Energy::OnBuyEnergy(Shared::ActionResultBase& ack) {
  if (UiRoot::inst && UiRoot::inst->IsErrorPopOn(ack.error)) return;
  // Still stops a failed answer when there is no UiRoot or it did not take the error.
  if (ack.error != Shared::eError::None) return;
  const auto* trade = dynamic_cast<const Shared::Shop_TradeAck*>(&ack);
  if (trade == nullptr || trade->item_type != Shared::eItemType::Energy) return;
  if (GameManager::WorldActorMgr::Exists()) {
    World::WorldActorClient* actor = GameManager::WorldActorMgr::Instance().world_user_actor;
    if (actor != nullptr && actor->actor_stat) actor->actor_stat->curr_energy = actor->actor_stat->max_energy;
  }
  // The price is looked up again rather than carried over from the check, so both places must keep
  // using the same function.
  Player::PlayerData::Instance().MinusRocks(GetEnergeChargeItemPrice());
  GameManager::AdBrixManager::Instance().CallCustomEvent("Buy_Kinetic_Energe");
}

}  // namespace zarvo::vrell::Ui::Common
