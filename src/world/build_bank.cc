/*
 * Chooses the advert slots that count now, creates a board for each, and starts or stops the
 * screen's video as the room is entered or left.
 */
#include "src/world/build_bank.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "src/core/game_resource_manager.h"
#include "src/data/table_mgr.h"
#include "src/ui/picture_address_manager.h"
#include "src/world/build_bank_ads.h"

namespace zarvo::vrell::World {

void Build_Bank::RoomInit() {
  const auto& tables = Table::TableMgr::Instance();
  const engine::DateTime now = engine::Engine::Current().clock().Now();
  // An event slot still shows on the day after its end date.
  const engine::TimeSpan grace = engine::TimeSpan::FromHours(24);
  // Keyed by slot id, so an id yields at most one board and boards are created in ascending id
  // order. The pointers refer into listVqAdStates, which must not change while this method runs.
  std::map<std::int32_t, const Data::VqAdState*> slots;
  for (const Data::VqAdState& state : tables.listVqAdStates) {
    if (state.isEvent) {
      // An end time of 18:00 keeps the slot until just before 18:00 the next day. Assignment
      // replaces an earlier row of this id, while try_emplace below keeps it.
      if (state.startTime <= now && state.endTime + grace > now) slots[state.id] = &state;
    } else {
      slots.try_emplace(state.id, &state);
    }
  }
  const auto& boards = tables.listVqAdsObjects;
  for (const auto& [id, state] : slots) {
    const auto board = std::ranges::find(boards, state->banner, &Data::VqAdObjectData::id);
    if (board == boards.end()) continue;
    engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(board->strPath);
    if (object == nullptr) continue;
    if (auto* ads = object->GetComponent<Build_Bank_Ads>()) ads->SetInit(transform(), *board);
  }
}

void Build_Bank::RoomEnter() {
  RoomResetInit();
  if (!_vq_Add) return;
  Common::PictureAddressManager::Instance().PlayYoutubePlayer(Common::E_PICTURE_ADDRESS_LOCATION::bank, *_vq_Add);
}

void Build_Bank::RoomExit() {
  if (_vq_Add) _vq_Add->Stop();
}

}  // namespace zarvo::vrell::World
