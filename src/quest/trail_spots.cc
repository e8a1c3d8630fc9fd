/*
 * Builds a fixed set of inactive trail slots under a root, then fills them from the player's
 * trails. The three lists run in parallel, so one index means one marker, its trigger volume and
 * its figure. Each placement hides the old slots first and hands out slots from 0 upwards, joining
 * trails to quest rows by group and quest rows to positions by quest_type_2.
 */
#include "src/quest/trail_spots.h"

#include <string>

#include "platform/engine/collider.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/renderer.h"
#include "platform/engine/rigidbody.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/world/coll_form_type.h"

namespace zarvo::vrell::World {

namespace {

constexpr std::int32_t kBankTrailGroup = 102;
constexpr float kMarkerSize = 2.0f;

}  // namespace

TrailSpots& TrailSpots::Build(engine::GameObject& root, int slots) {
  auto& spots = root.AddComponent<TrailSpots>();
  for (int i = 0; i < slots; ++i) {
    engine::GameObject& marker = engine::GameObject::Create("Trail_Spot_" + std::to_string(i), &root.transform());
    auto& box = marker.AddComponent<engine::BoxCollider>();
    box.set_isTrigger(true);
    box.set_size({kMarkerSize, kMarkerSize, kMarkerSize});
    // A contact needs a body on one side, and the walking avatars carry none.
    marker.AddComponent<engine::Rigidbody>().set_isKinematic(true);
    auto& volume = marker.AddComponent<CollisionModel>();
    volume.coll_form_type = CollFormType::Trail_Spot;
    spots._trans_Trail_Spots.emplace_back(&marker.transform());
    spots._cm_Trail_Spots.emplace_back(&volume);
    engine::GameObject& figure = engine::GameObject::Create("Trail_QuestMan_" + std::to_string(i), &root.transform());
    engine::GameObject::Create("Body", &figure.transform()).AddComponent<engine::MeshRenderer>();
    spots._trans_QuestMan.emplace_back(&figure.transform());
    // A slot stays out of the scene until a trail is placed on it: one left
    // at the origin would meet every avatar standing there.
    marker.SetActive(false);
    figure.SetActive(false);
  }
  return spots;
}

void TrailSpots::SetTrailSpots() {
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto quests = tables ? tables->Get<Table::QuestTable>() : nullptr;
  const auto places = tables ? tables->Get<Table::TrailSpotTable>() : nullptr;
  // Without the quest table the slots stay as they were; without the spot table they are hidden
  // and none is placed.
  if (!quests) return;
  const std::size_t slots = _trans_QuestMan.size();
  std::size_t i = 0;
  // Hidden before placing, so a trail that has ended, or a slot past the last one filled, shows
  // nothing.
  for (std::size_t k = 0; k < slots; ++k) {
    if (k < _trans_Trail_Spots.size() && _trans_Trail_Spots[k]) _trans_Trail_Spots[k]->gameObject().SetActive(false);
    if (_trans_QuestMan[k]) _trans_QuestMan[k]->gameObject().SetActive(false);
  }
  for (const auto& [group, trail] : Player::PlayerData::Instance()._trail_dic) {
    // This group gets no marker here and takes no slot.
    if (trail.group_id == kBankTrailGroup) continue;
    for (const Shared::quest_spec& row : quests->List()) {
      // Slots can run out before trails do: with two slots, a third matching row ends the
      // placement.
      if (i >= slots) return;
      if (row.quest_group != trail.group_id) continue;
      const Shared::trail_spot_spec* spot = places ? places->TryGet(row.quest_type_2) : nullptr;
      // A row without a known spot uses up no slot, so the next row takes the same index.
      if (spot == nullptr) continue;
      if (i < _trans_Trail_Spots.size() && _trans_Trail_Spots[i]) {
        _trans_Trail_Spots[i]->set_position({spot->x, spot->y, spot->z});
        _trans_Trail_Spots[i]->gameObject().SetActive(true);
      }
      if (i < _cm_Trail_Spots.size() && _cm_Trail_Spots[i]) {
        // The volume carries the group, so a contact can be traced back to its trail.
        _cm_Trail_Spots[i]->form_id = row.quest_group;
        _cm_Trail_Spots[i]->coll_form_type = CollFormType::Trail_Spot;
      }
      if (engine::Transform* figure = _trans_QuestMan[i].get()) {
        // With the default offsets a spot at x 10 puts its figure at x 11.5, beside the marker.
        figure->set_position({spot->x + move_x, spot->y + move_y, spot->z + move_z});
        // Set outright: turning by the angle on every placement would spin
        // the figure a little more with each quest-info reply.
        figure->set_rotation(engine::Quaternion::Euler(0, rotaion_y, 0));
        figure->gameObject().SetActive(true);
      }
      ++i;
    }
  }
}

}  // namespace zarvo::vrell::World
