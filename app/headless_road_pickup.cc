/*
 * Builds the steps that spot an item on the ground, walk into it and wait until it is in the bag.
 * The first step stores the item and the amount held beforehand, and the later steps work from
 * those stored values even after the item has left the scene. The steps must therefore run in
 * order.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/vector3.h"
#include "src/data/player_data.h"
#include "src/world/coll_form_type.h"
#include "src/world/nc_pawn.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kToast = "uiParentToast/Ui_ToastLayerBack/objBack";

// The first item the scene shows lying on the ground, as the volume a walk
// heads for; none while the scene shows none.
std::optional<World::WorldTemplates::FieldTrigger> ItemOnTheGround() {
  // Without a player in the scene no item is reported, even if some are listed.
  if (Me() == nullptr) return std::nullopt;
  const auto& items = GameManager::WorldActorMgr::Instance().dic_item;
  if (items.empty()) return std::nullopt;
  // First means first in the container's own order, not nearest to the player.
  const auto& [obj_id, pawn] = *items.begin();
  // The volume keeps both ids: obj_id names this one object on the ground, form_id the kind of
  // item, which is what the bag is counted by.
  return World::WorldTemplates::FieldTrigger{
      "Item", World::CollFormType::Item, obj_id, pawn->item_id, pawn->pos().x, pawn->pos().z, 1, 1};
}

}  // namespace

// The item lying south of the square: walked into, its icon tapped, and the
// toast of the pick-up, with the item in the bag.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::PickUpSteps() {
  // Shared pointers let the separate lambdas, copied into the list, read and write the same
  // values.
  auto item = std::make_shared<std::optional<World::WorldTemplates::FieldTrigger>>();
  auto held = std::make_shared<std::int64_t>(0);
  // Starts empty and is kept outside the walking lambda, so every call to WalkInto gets the same
  // optional.
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  return {
      {
          .name = "see an item on the ground",
          .ready = [item] {
            *item = ItemOnTheGround();
            // While this is false the search runs again at the next test, so an item that appears
            // later is still found.
            return item->has_value();
          },
          .act = [item, held] {
            *held = Holding(static_cast<std::uint32_t>((*item)->form_id));
            return "item " + std::to_string((*item)->form_id) + " lies at " + Where({(*item)->x, 0, (*item)->z}) +
                   ", holding " + std::to_string(*held);
          },
          .passed = nullptr,
      },
      {
          .name = "walk to the item",
          .ready = [item, camera_was] { return WalkInto(**item, *camera_was); },
          .act = [] { return "at " + Where(Me()->curr_pos) + ", " + Tap(std::string(kTargetIcon) + "/_btnAction"); },
          .passed = nullptr,
      },
      {
          .name = "pick the item up",
          .ready = [item, held] {
            // The toast alone is not enough: with 2 held before, the count must reach at least 3.
            return Shown(kToast) && Holding(static_cast<std::uint32_t>((*item)->form_id)) > *held;
          },
          .act = [item] {
            const std::uint32_t id = static_cast<std::uint32_t>((*item)->form_id);
            // Looked up by obj_id, so another item of the same kind still lying about does not
            // count as this one.
            const bool gone = !GameManager::WorldActorMgr::Instance().dic_item.contains((*item)->obj_id);
            return "the toast says \"" + TextAt(std::string(kToast) + "/txtMessage") + "\", holding " +
                   std::to_string(Holding(id)) + (gone ? ", gone from the ground" : ", still on the ground");
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
