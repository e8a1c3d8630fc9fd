/*
 * Shows an action button over a target in the world and turns a press into a command on the bus.
 * The three show methods differ in the icon and the command they choose, then share Show, which
 * keeps the incoming command in _recData. UpDatePos reads the world position from that copy, and
 * Raise takes the target's ids from it when the button is pressed.
 */
#include "src/world/game_hud_item_target.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/engine/camera.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/coll_form_type.h"

namespace zarvo::vrell::Ui {

namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandType;
using Util::StringFormat;
using World::CollFormType;

// Names of the trigger kinds, as their icons are named.
constexpr std::array<std::string_view, static_cast<std::size_t>(CollFormType::Max) + 1> kCollFormNames = {
    "None",         "Item",       "Player",     "Building",     "Gate",
    "Npc",          "Quest_Man",  "Trail_Spot", "Random_Box",   "Fishing_Spot",
    "Area_Gate",    "EBike_Spot", "EBike_Screen", "Fishing_Screen", "Max"};

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// A missing registry, table or row gives None, which ShowBuildTarget treats as an ordinary
// building with an icon named by its id.
Shared::eBuildingType BuildingType(std::int64_t building_id) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::BuildingInfoTable>() : nullptr;
  const Shared::building_info_spec* row = table ? table->TryGet(static_cast<std::uint32_t>(building_id)) : nullptr;
  return row ? row->type : Shared::eBuildingType::None;
}

std::string EventObjectSprite(const CommandInfo& cmd) {
  const auto kind = static_cast<CollFormType>(cmd.param_6);
  if (kind == CollFormType::Fishing_Spot) {
    const auto& player = Player::PlayerData::Instance();
    constexpr auto kContest = Shared::eEventType::FishingContest;
    // The contest icon needs both a running contest and this spot's building id in it; otherwise a
    // fishing spot gets the ordinary icon.
    const bool contest = player.GetEventPeriod(kContest) &&
                         player.CheckEventBuilindID(kContest, static_cast<std::int32_t>(cmd.param_2));
    return contest ? "btn_FishTm_img" : "icon_building_22";
  }
  const auto index = static_cast<std::size_t>(cmd.param_6);
  // The kind indexes the name table, so 5 gives "UI_Icon_Npc". A negative kind turns into a huge
  // index in the cast, and the same bound catches it, leaving the name part empty.
  const std::string_view name = index < kCollFormNames.size() ? kCollFormNames[index] : std::string_view();
  return "UI_Icon_" + std::string(name);
}

}  // namespace

void Game_Hud_ItemTarget::Build(engine::GameObject& root) {
  auto& icon = root.AddComponent<Game_Hud_ItemTarget>();
  icon._rectTransform = static_cast<engine::ui::RectTransform*>(&root.transform());
  icon._btnAction = &WidgetBuilder::Button(root, "_btnAction");
  icon._imgICon = icon._btnAction->GetComponent<engine::ui::Image>();
  icon._txtItemName = &WidgetBuilder::Text(root, "_txtItemName");
}

void Game_Hud_ItemTarget::ShowTarget(const CommandInfo& cmd) {
  // The id kept here is param_1, while the icon is named after param_2: a value of 7 there gives
  // "Item_7_name_Icon".
  targetItemId = cmd.param_1;
  Show(cmd, StringFormat::Format("Item_{0}_name_Icon", cmd.param_2),
       [this] { Raise(brenn::system::CMD_ITEM_TARGET_GET, false); });
}

void Game_Hud_ItemTarget::ShowBuildTarget(const CommandInfo& cmd) {
  const Shared::eBuildingType type = BuildingType(cmd.param_2);
  std::string sprite;
  if (type == Shared::eBuildingType::AgroFisheryMarket) {
    sprite = "icon_building_24";
  } else {
    // Temples share one picture whatever their id: id 31 gives icon_building_10 for a BlessTemple
    // and icon_building_31 for a plain building.
    const std::int64_t shown = type == Shared::eBuildingType::BlessTemple ? 10 : cmd.param_2;
    sprite = StringFormat::Format("icon_building_{0}", shown);
  }
  Show(cmd, sprite, [this, type] {
    // A plot owner has a home of their own and no room at the hotel.
    if (type == Shared::eBuildingType::Hotel && Player::PlayerData::Instance()._tonw_Data) {
      if (UiRoot::inst) {
        UiRoot::inst->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("CommonHotel_NoEnter_Notice"));
      }
      // Returning before Raise leaves the icon up, so it can be pressed again.
      return;
    }
    Raise(brenn::system::CMD_BUILDING_ENTER, false);
  });
}

void Game_Hud_ItemTarget::ShowBuildingOnTarget(const CommandInfo& cmd) {
  // Passing true sends param_6 along, so the command also tells which kind of object was
  // triggered.
  Show(cmd, EventObjectSprite(cmd), [this] { Raise(brenn::system::CMD_EVENTOBJ_TRIGGEROFF, true); });
}

void Game_Hud_ItemTarget::CloseIcon() {
  targetItemId = -1;
  gameObject().SetActive(false);
}

void Game_Hud_ItemTarget::UpDatePos() {
  const engine::Camera* camera = engine::Camera::main();
  // The canvas is looked up on first need and then kept, as UiRoot may not exist at an earlier
  // call.
  if (!_canvasRectTransform && UiRoot::inst) {
    _canvasRectTransform = static_cast<engine::ui::RectTransform*>(&UiRoot::inst->transform());
  }
  if (camera == nullptr || !_canvasRectTransform || !_rectTransform) return;
  const engine::Vector3 view = camera->WorldToViewportPoint({_recData.param_3, _recData.param_4, _recData.param_5});
  const engine::Vector2 size = _canvasRectTransform->rect().size();
  // The viewport runs from 0 to 1 from the lower left, while the position is counted from the
  // canvas centre, hence the half size taken off. On a canvas 1920 wide, 0.75 gives 1440 - 960 =
  // 480.
  _rectTransform->set_anchoredPosition({view.x * size.x - size.x / 2, view.y * size.y - size.y / 2});
}

void Game_Hud_ItemTarget::Show(const CommandInfo& cmd, const std::string& sprite, std::function<void()> action) {
  // Must come before UpDatePos, which reads the position from _recData. Show does not activate the
  // object, so after CloseIcon or Raise the caller has to turn it on.
  _recData = cmd;
  UpDatePos();
  transform().set_localScale(engine::Vector3::one());
  // One button serves all three kinds of target; without the clearing, a press would also run the
  // action of the previous target.
  _btnAction->onClick.Clear();
  _btnAction->onClick.Add(std::move(action));
  auto& resources = Util::GameResourceManager::Instance();
  auto picture = resources.GetSpriteDirect(sprite);
  _imgICon->set_sprite(picture ? std::move(picture) : resources.GetSpriteDirect(kMissingSprite));
  _txtItemName->gameObject().SetActive(false);
}

void Game_Hud_ItemTarget::Raise(CommandType type, bool withKind) const {
  CommandInfo command;
  command.command_type = type;
  command.param_1 = _recData.param_1;
  command.param_2 = _recData.param_2;
  if (withKind) command.param_6 = _recData.param_6;
  // Hidden before the command goes out, so that a listener showing the next target during Invoke
  // does not have its icon switched off afterwards.
  gameObject().SetActive(false);
  brenn::system::CommandMgr::Instance().Invoke(command);
}

}  // namespace zarvo::vrell::Ui
