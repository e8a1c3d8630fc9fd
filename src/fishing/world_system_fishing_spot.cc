/*
 * Gates the request to fish behind three client-side checks and turns the server's reply into the
 * fishing screen. The checks run from the contest rule to the daily count to the bag, and the
 * first refusal ends the chain, so the player sees one message at most. They keep no state of
 * their own: player data, tables and the clock are read afresh on each attempt. The reply handler
 * is static and looks up the UI root again when it runs.
 */
#include "src/fishing/world_system_fishing_spot.h"

#include "platform/engine/date_time.h"
#include "platform/engine/engine.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_time.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::World {

namespace {

using Player::PlayerData;
using Ui::UiRoot;

std::string TextOf(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }
engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

void Warn(std::string_view title, std::string_view message) {
  if (UiRoot::inst) UiRoot::inst->ShowSingleWarringPop(TextOf(title), TextOf(message));
}

}  // namespace

bool WorldSystem_FishingSpot::CheckFishTournament(std::uint32_t building_id) {
  // The contest ticket and the closed season concern these two holes alone; any other building
  // passes at once.
  if (building_id != _hole_Ice && building_id != _hole_Cat) return true;
  PlayerData& player = PlayerData::Instance();
  if (player.GetEventPeriod(Shared::eEventType::FishingContest)) {
    const auto contest = static_cast<std::int32_t>(player.GetFishingContestID());
    // While the contest runs, its entry in event_state decides alone, and the closed season below
    // is not consulted.
    if (player.event_state.contains(contest)) return true;
    if (UiRoot::inst) UiRoot::inst->ShowToast(TextOf("fee_winter_fishing"));
    return false;
  }
  const auto& config = Table::TableMgr::Instance().configData;
  const engine::DateTime now = UtcNow();
  // Both ends of the closed season are inside it. Without config data the hole counts as open.
  if (config && config->timeWinterFishingBlockStart <= now && now <= config->timeWinterFishingBlockEnd) {
    Warn("fishhole", "popup_fishchamp_text");
    return false;
  }
  return true;
}

bool WorldSystem_FishingSpot::CheckMaximumCount() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto config = registry ? registry->Get<Table::ConfigTable>() : nullptr;
  // A missing table or spec gives a cap of 0, which refuses even a count of 0. With a cap of 5,
  // counts 0 to 4 pass and 5 is refused.
  const std::int64_t cap = config && config->Spec() ? config->Spec()->fishing_max_cnt : 0;
  if (PlayerData::Instance().GetTodayFishingCount() < cap) return true;
  if (UiRoot::inst) {
    // Midnight UTC of the next day, whatever the device's time zone: at 23:30 UTC it is half an
    // hour away.
    const engine::DateTime tomorrow = UtcNow().Date().AddDays(1);
    UiRoot::inst->ShowTimePopup(Ui::Common::PopTime_Type::Check_Date, tomorrow, "Popup_fish_limit_text_1", "", nullptr);
  }
  return false;
}

bool WorldSystem_FishingSpot::CheckAvailabilityInventory() {
  PlayerData& player = PlayerData::Instance();
  if (player.GetCurrentCapacity() < static_cast<std::int64_t>(player.inventory_Size)) return true;
  Warn("fishhole", "Toastmessage_Inventory_full");
  return false;
}

bool WorldSystem_FishingSpot::SendFishEnter(std::uint32_t obj_id, std::uint32_t building_id) {
  if (!CheckFishTournament(building_id) || !CheckMaximumCount() || !CheckAvailabilityInventory()) return false;
  return net::NetProtocolMgr::Instance().Send<Shared::Fishing_EnterReq, Shared::Fishing_EnterAck>(
      Shared::Fishing_EnterReq(obj_id, building_id), &OnEnterAck);
}

void WorldSystem_FishingSpot::OnEnterAck(Shared::ActionResultBase& ack) {
  UiRoot* ui = UiRoot::inst.get();
  if (ui == nullptr) return;
  // The server can also refuse over the event period; this shows the same text as the local closed
  // season check.
  if (ack.error == Shared::eError::Not_Event_Period) {
    Warn("fishhole", "popup_fishchamp_text");
    return;
  }
  if (ack.error != Shared::eError::None) {
    ui->ShowNetErrorPopup(ack.error);
    return;
  }
  ui->CloseAllUi();
  auto* hole = ui->UiOpen<Ui::Common::UIFishingHole>(Common::Ui_Type::UI_FishingHole);
  if (hole == nullptr) return;
  hole->SetCloseCallBack([] {
    // Runs when the screen closes, so the root is checked again rather than captured.
    if (UiRoot::inst) UiRoot::inst->UiOpen(Common::Ui_Type::Ui_MainHud);
  });
  hole->InitData(dynamic_cast<const Shared::Fishing_EnterAck*>(&ack));
}

}  // namespace zarvo::vrell::World
