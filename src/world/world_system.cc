/*
 * Turns commands from the bus into room changes, pick-ups, camera moves and pop-ups. CommandEvent
 * sorts them by type; building and event-object commands are sorted once more, by the building's
 * type in the tables or by the kind of form. Go-to commands end in EnterRoom, which sends a
 * request, gives the local pawn back at once and leaves the room data to the reply. ReturnHome
 * changes the room without a request, and MoveArea has a request of its own. What a command
 * parameter holds depends on the command.
 */
#include "src/world/world_system.h"

#include <utility>

#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/ebike_screens.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::World {

namespace {

using brenn::system::CommandType;
using GameManager::WorldActorMgr;
using Player::PlayerData;
using Shared::eBuildingType;
using Shared::eRoomtype;

// The building GoWorld enters. Initialize also uses this constant's address as part of the
// listener's identity, so it has to remain an object with a fixed address.
constexpr std::uint32_t kWorldBuilding = 11;
// Where the camera looks at the square's big screen from.
constexpr engine::Vector3 kSquareScreenView(402, 42, 405);
constexpr engine::Vector3 kSquareScreenRotation(14, -149, 0);

GameManager::GameStateWorld* WorldState() {
  // Null when the state is not there or is of another class, so callers test the result.
  return dynamic_cast<GameManager::GameStateWorld*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_WORLD));
}

// Null when the tables are not loaded, the building table is absent or the id is unknown; callers
// can't tell these apart.
const Shared::building_info_spec* BuildingRow(std::uint32_t building_id) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto buildings = registry ? registry->Get<Table::BuildingInfoTable>() : nullptr;
  return buildings ? buildings->TryGet(building_id) : nullptr;
}

Ui::UiRoot* Root() { return Ui::UiRoot::inst ? Ui::UiRoot::inst.get() : nullptr; }

// True, after its pop-up, when the reply failed.
bool Failed(const Shared::ActionResultBase& ack) {
  if (ack.error == Shared::eError::None) return false;
  // Without a UI root the pop-up is skipped, but the result is still true and the caller stops.
  if (Ui::UiRoot* ui = Root()) ui->IsErrorPopOn(ack.error);
  return true;
}

}  // namespace

void WorldSystem::Initialize() {
  brenn::system::CommandMgr::Instance().AddListener(
      {this, reinterpret_cast<const void*>(&kWorldBuilding),
       [self = engine::Handle<WorldSystem>(this)](brenn::system::CommandInfo cmd) {
         // The listener may be called after this object is gone; the handle then tests false and
         // the command is dropped.
         if (self) self->CommandEvent(cmd);
       }});
}

// Empty means the id has no row. That differs from eBuildingType::None, which is a type a row can
// carry and which OnEventObject treats as the way to the world.
std::optional<eBuildingType> WorldSystem::BuildingType(std::uint32_t building_id) {
  const Shared::building_info_spec* row = BuildingRow(building_id);
  if (row == nullptr) return std::nullopt;
  return row->type;
}

// Goes from the building's row to its room_id and from there to the room's row. A gap at any step
// gives an empty result, on which the callers drop the room change.
std::optional<eRoomtype> WorldSystem::RoomType(std::uint32_t building_id) {
  const Shared::building_info_spec* building = BuildingRow(building_id);
  if (building == nullptr) return std::nullopt;
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto rooms = registry ? registry->Get<Table::RoomInfoTable>() : nullptr;
  const Shared::room_info_spec* room = rooms ? rooms->TryGet(building->room_id) : nullptr;
  if (room == nullptr) return std::nullopt;
  return room->type;
}

void WorldSystem::CommandEvent(const CommandInfo& cmd) {
  PlayerData& player = PlayerData::Instance();
  switch (cmd.command_type) {
    case CommandType::CMD_ANIMATION_PLAY:
      // Every avatar, the own one included, plays it when the hub relays it.
      net::NetProtocolMgr::Instance().Send(
          Shared::Player_AniReq(player.id, static_cast<std::uint16_t>(cmd.param_1)));
      break;
    case CommandType::CMD_ITEM_TARGET_GET:
      // Strictly less: with a size of 30, holding 29 still sends the request, while holding 30
      // shows the pop-up instead.
      if (player.GetCurrentCapacity() < static_cast<std::int64_t>(player.inventory_Size)) {
        PickUp(cmd);
      } else if (Ui::UiRoot* ui = Root()) {
        const auto& texts = Common::LocalizationMgr::Instance();
        ui->ShowSingleWarringPop(texts.GetTextOfId("Popup_Common_Title"),
                                 texts.GetTextOfId("Toastmessage_Inventoryfull"));
      }
      break;
    case CommandType::CMD_GO_TOWN:
      // The portal and the house's way back send -1: no building.
      if (cmd.param_2 >= 0) GoTown(static_cast<std::uint32_t>(cmd.param_2));
      break;
    case CommandType::CMD_GO_HOME:
    case CommandType::CMD_GO_MY_HOME:
      // In any other room type both home commands are dropped without a message.
      if (player.actor_stat.room_type == eRoomtype::Field) {
        GoHome(static_cast<std::uint16_t>(cmd.param_6), static_cast<std::uint16_t>(cmd.param_1),
               static_cast<std::uint16_t>(cmd.param_2), static_cast<std::uint32_t>(cmd.param_2));
      }
      break;
    case CommandType::CMD_GO_WORLD:
      GoWorld();
      break;
    case CommandType::CMD_BUILDING_TARGET_ON:
    case CommandType::CMD_BUILDING_TARGET_OUT:
      OnBuildingTarget(cmd);
      break;
    case CommandType::CMD_BUILDING_ENTER:
      OnBuildingEnter(cmd);
      break;
    case CommandType::CMD_BUILDING_EXIT:
      if (GameManager::GameStateWorld* world = WorldState()) {
        // The room type stays as it is; just the building is reported as None.
        world->SetPopupRoom(player.actor_stat.room_type, eBuildingType::None);
      }
      break;
    case CommandType::CMD_EVENTOBJ_TRIGGEROFF:
      OnEventObject(cmd);
      break;
    case CommandType::CMD_RETURN_HOME:
      ReturnHome(static_cast<std::uint32_t>(cmd.param_1), static_cast<std::uint32_t>(cmd.param_2));
      break;
    default:
      break;
  }
}

// Only the square's screen turns the camera while the avatar stands before it.
void WorldSystem::OnBuildingTarget(const CommandInfo& cmd) {
  // An unknown building gives an empty optional, which compares unequal and returns here as well.
  if (BuildingType(static_cast<std::uint32_t>(cmd.param_2)) != eBuildingType::SquareScreen) return;
  CameraControl* camera = GameManager::GameStateWorld::WorldCamera();
  if (camera == nullptr) return;
  if (cmd.command_type == CommandType::CMD_BUILDING_TARGET_ON) {
    camera->SetTargetBuilding(kSquareScreenView, kSquareScreenRotation, true);
  } else {
    camera->SetTargetBuilding(engine::Vector3::zero(), engine::Vector3::zero(), false);
  }
}

// Decides by the building's type whether stepping in changes the room through a request or just
// tells the world state which building's pop-up applies. Types without a case do nothing.
void WorldSystem::OnBuildingEnter(const CommandInfo& cmd) {
  const auto building_id = static_cast<std::uint32_t>(cmd.param_2);
  const std::optional<eBuildingType> type = BuildingType(building_id);
  if (!type) return;
  PlayerData& player = PlayerData::Instance();
  GameManager::GameStateWorld* world = WorldState();
  switch (*type) {
    case eBuildingType::Town:
      // The own plot's town keeps the field around its map.
      if (player._tonw_Data && player._tonw_Data->area == building_id) return;
      if (world) world->SetPopupRoom(player.actor_stat.room_type, *type);
      break;
    case eBuildingType::Hotel:
      // The request carries a town position of area 0 at 0, 0 rather than no position at all.
      if (player.actor_stat.room_type == eRoomtype::Field) GoHome(0, 0, 0, building_id);
      break;
    case eBuildingType::Yard:
      GoRoom(building_id);
      break;
    case eBuildingType::Bank:
    case eBuildingType::BankVipRoom:
      // GoRoom reports nothing back, so the broadcast is hidden and the volume set without waiting
      // for the room's reply.
      GoRoom(building_id);
      Ui::Common::BroadcastManager::Instance().HideBroadcastUI();
      GameManager::SoundManager::Instance().SetBankRoomVolume(static_cast<std::int32_t>(*type));
      break;
    case eBuildingType::DumpSite:
    case eBuildingType::RecycleCenter:
    case eBuildingType::WorkShop:
    case eBuildingType::BlessTemple:
      // No request goes out for these: the avatar stays in its current room.
      if (world) world->SetPopupRoom(player.actor_stat.room_type, *type);
      break;
    default:
      break;
  }
}

void WorldSystem::OnEventObject(const CommandInfo& cmd) {
  // Here param_6 holds the kind of form, whereas the home commands use it for the area.
  switch (static_cast<CollFormType>(cmd.param_6)) {
    case CollFormType::Gate: {
      const auto building_id = static_cast<std::uint32_t>(cmd.param_2);
      const std::optional<eBuildingType> type = BuildingType(building_id);
      if (!type) return;
      // A known row of type None leads to the world; an id without a row has already returned.
      if (*type == eBuildingType::None) {
        GoWorld();
      } else {
        GoRoom(building_id);
        GameManager::SoundManager::Instance().SetBankRoomVolume(static_cast<std::int32_t>(*type));
      }
      break;
    }
    case CollFormType::Area_Gate:
      MoveArea(static_cast<std::uint32_t>(cmd.param_1));
      break;
    case CollFormType::Fishing_Spot:
      // An optional hook: while nothing is installed, the fishing spot does nothing.
      if (sendFishEnter) sendFishEnter(static_cast<std::uint32_t>(cmd.param_1), static_cast<std::uint32_t>(cmd.param_2));
      break;
    case CollFormType::EBike_Spot:
      EBikeEnter(static_cast<std::uint32_t>(cmd.param_1), static_cast<std::uint32_t>(cmd.param_2));
      break;
    default:
      break;
  }
}

void WorldSystem::EBikeEnter(std::uint32_t obj_id, std::uint32_t building_id) {
  // The handler copies both ids so that it can compare them with the reply, which arrives after
  // this call's arguments may be gone.
  net::NetProtocolMgr::Instance().Send<Shared::EBike_EnterReq, Shared::EBike_EnterAck>(
      Shared::EBike_EnterReq(obj_id, building_id), [obj_id, building_id](Shared::ActionResultBase& ack) {
        Ui::UiRoot* ui = Ui::UiRoot::inst.get();
        if (ui == nullptr) return;
        if (ack.error != Shared::eError::None) {
          ui->ShowNetErrorPopup(ack.error);
          return;
        }
        // The cast is unchecked: it relies on the reply type named in the Send call, and it comes
        // after the error test.
        const auto& enter = static_cast<const Shared::EBike_EnterAck&>(ack);
        // A reply about another spot is not this request's.
        if (!isCheckBuildingid_ObjID(obj_id, building_id, enter.obj_id, enter.building_id)) return;
        if (EBikeScreens::openReady) {
          EBikeScreens::openReady(enter.obj_id, enter.building_id, PlayerData::Instance().bikeCount);
        }
      });
}

void WorldSystem::GoRoom(std::uint32_t building_id) {
  const std::optional<eRoomtype> room_type = RoomType(building_id);
  const std::optional<eBuildingType> type = BuildingType(building_id);
  if (!room_type || !type) return;
  // Yards and portals pass whatever their room type is; other buildings need a Building or
  // BuildingPrivate room. A bank whose room type is Field, for example, sends nothing.
  const bool hasRoom = *room_type == eRoomtype::Building || *room_type == eRoomtype::BuildingPrivate ||
                       *type == eBuildingType::Yard || *type == eBuildingType::Portal;
  if (!hasRoom) return;
  EnterRoom(building_id, *room_type, std::nullopt);
}

void WorldSystem::GoHome(std::uint16_t area, std::uint16_t x, std::uint16_t y, std::uint32_t building_id) {
  if (const std::optional<eRoomtype> room_type = RoomType(building_id)) {
    // Unlike the other ways into EnterRoom, this one adds the plot's position to the request.
    EnterRoom(building_id, *room_type, Shared::Town_Position(area, x, y));
  }
}

// Takes any building whose room type is known, without GoRoom's test of the type.
void WorldSystem::GoTown(std::uint32_t building_id) {
  if (const std::optional<eRoomtype> room_type = RoomType(building_id)) {
    EnterRoom(building_id, *room_type, std::nullopt);
  }
}

void WorldSystem::GoWorld() {
  // The world's room type comes from the tables too, so until they are loaded this does nothing.
  if (const std::optional<eRoomtype> room_type = RoomType(kWorldBuilding)) {
    EnterRoom(kWorldBuilding, *room_type, std::nullopt);
  }
}

// Works in two halves. The reply handler records the new room and moves the world state there; the
// code after Send clears the old room's pawn and switches the camera without waiting for the
// reply.
void WorldSystem::EnterRoom(std::uint32_t building_id, eRoomtype room_type,
                            std::optional<Shared::Town_Position> town_position) {
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Room_EnterRoomReq, Shared::Room_EnterRoomAck>(
      Shared::Room_EnterRoomReq(building_id, town_position), [building_id](Shared::ActionResultBase& ack) {
        // A failed reply leaves PlayerData and the world state on the old room.
        if (Failed(ack)) return;
        const auto* room = dynamic_cast<const Shared::Room_EnterRoomAck*>(&ack);
        if (room == nullptr) return;
        PlayerData& player = PlayerData::Instance();
        // Filled in before SetRoom, so whatever that call reads from PlayerData already describes
        // the new room.
        player.room_id = room->room_id;
        player.SetBuildingID(room->building_id);
        player.actor_stat.room_type = room->room_type;
        if (GameManager::GameStateWorld* world = WorldState()) world->SetRoom(building_id);
      });
  // A refused request changes no room: the avatar and the camera stay as
  // they are. The hub announces the avatar again in the new room.
  if (!sent) return;
  WorldActorMgr::Instance().ResetUser();
  if (CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) camera->SetRoom(room_type);
}

// Applies the change at once from the tables, with no request. An unknown building returns before
// anything is touched, so the pawn, the camera and the room data keep matching each other.
void WorldSystem::ReturnHome(std::uint32_t /*obj_id*/, std::uint32_t building_id) {
  const std::optional<eRoomtype> room_type = RoomType(building_id);
  if (!room_type) return;
  WorldActorMgr::Instance().ResetUser();
  if (CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) camera->SetRoom(*room_type);
  if (GameManager::GameStateWorld* world = WorldState()) world->SetRoom(building_id);
  PlayerData& player = PlayerData::Instance();
  player.actor_stat.room_type = *room_type;
  player.SetBuildingID(building_id);
}

void WorldSystem::PickUp(const CommandInfo& cmd) {
  // Copied out because the handler needs it after cmd is gone. The request names the object in
  // param_1; this id serves for the item's name.
  const std::int64_t item_id = cmd.param_2;
  net::NetProtocolMgr::Instance().Send<Shared::Item_PickupReq, Shared::Item_PickupAck>(
      Shared::Item_PickupReq(cmd.param_1), [item_id](Shared::ActionResultBase& ack) {
        // A refused pick-up ends silently, unlike the room requests, which show a pop-up.
        if (ack.error != Shared::eError::None) return;
        Ui::UiRoot* ui = Root();
        if (ui == nullptr) return;
        const auto& texts = Common::LocalizationMgr::Instance();
        // Item 1203 gives the key Item_1203_name, whose text is then put into the toast.
        const std::string name = texts.GetTextOfId(Util::StringFormat::Format("Item_{0}_name", item_id));
        ui->ShowToast(texts.GetTextOfIdWithArgs("Toastmessage_GetItem", {name}));
      });
}

void WorldSystem::MoveArea(std::uint32_t room_id) {
  PlayerData& player = PlayerData::Instance();
  // Crossing a gate into the area the player is already in sends nothing and keeps the pawn.
  if (player.room_id == room_id) return;
  const WorldActorClient* own = WorldActorMgr::Instance().world_user_actor;
  Shared::Room_MoveAreaReq request;
  request.room_id = room_id;
  // Position, progress and path have to be read before ResetUser below gives the pawn back,
  // because own points to that pawn's actor. Without a local pawn the request goes out with the
  // room id alone filled in.
  if (own != nullptr) {
    request.move_pos_x = own->curr_pos.x;
    request.move_pos_y = own->curr_pos.y;
    request.move_pos_z = own->curr_pos.z;
    request.move_progress = own->dest_pos_progress;
    // Splits the walking path into three lists, one for each coordinate.
    Shared::detail::AppendPath(own->command.dest_pos_list, request.move_pos_x_list, request.move_pos_y_list,
                               request.move_pos_z_list);
  }
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Room_MoveAreaReq, Shared::Room_MoveAreaAck>(
      std::move(request), [](Shared::ActionResultBase& ack) {
        if (Failed(ack)) return;
        const auto* moved = dynamic_cast<const Shared::Room_MoveAreaAck*>(&ack);
        if (moved == nullptr) return;
        // An area move updates the room id alone; the building and the room type stay as they
        // were.
        PlayerData::Instance().room_id = moved->room_id;
        if (Ui::UiRoot* ui = Root()) ui->ShowSectionToast(moved->room_id);
      });
  // A request that was not sent leaves the pawn and the camera flag untouched.
  if (!sent) return;
  // The camera keeps its place when the avatar comes back.
  player.isCameraSetting = true;
  WorldActorMgr::Instance().ResetUser();
}

}  // namespace zarvo::vrell::World
