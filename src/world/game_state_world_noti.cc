// The world and chat notifications the world state hears: who is in view,
// where they walk, what they play and say, and the items on the ground.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/quaternion.h"
#include "src/core/command_mgr.h"
#include "src/data/chat_msg.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_root.h"
#include "src/world/actor_ani.h"
#include "src/world/game_hud.h"
#include "src/world/game_hud_chat_layer.h"
#include "src/world/game_state_world.h"
#include "src/world/pawn_factory_client.h"
#include "src/world/town_screens.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

using Shared::COMMAND_EVENT;

// A chat line shows a bubble only this near the local avatar.
constexpr float kBubbleDistance = 15;
// Height is tested apart from the ground distance: a sender 2 away on the ground but 4 above the
// local avatar gets no bubble.
constexpr float kBubbleHeight = 3;
// The sender of a system notice.
constexpr std::int64_t kSystemNotice = -1;
// The building of a player sent home without a plot of its own.
constexpr std::uint32_t kHomeWithoutPlot = 9;

bool IsOwn(std::int64_t user_id) { return user_id == Player::PlayerData::Instance().id; }

// An absent list becomes an empty span, so callers need no test of their own. The span views the
// list inside the notification and is good only while that notification lives.
std::span<const float> Points(const std::optional<std::vector<float>>& list) {
  return list ? std::span<const float>(*list) : std::span<const float>();
}

// Null means the player is not in view, and the handlers use that to drop news of strangers. The
// map keeps ownership, so the pointer is for use within the handler and not for keeping.
Shared::WorldPawn* FindPlayer(std::int64_t user_id) {
  auto& players = WorldActorMgr::Instance().dic_player;
  const auto it = players.find(user_id);
  return it == players.end() ? nullptr : it->second.get();
}

World::WorldActorClient& ActorOf(Shared::WorldPawn& pawn) { return World::PawnFactoryClient::ClientActor(pawn); }

engine::DateTime Now() { return engine::Engine::Current().clock().Now(); }

// The walk of a notification from `from` along its path.
template <class Noti>
void StartMove(Shared::WorldPawn& pawn, const Shared::Vector3& from, const Noti& noti) {
  // Serves both the move and the enter notification, whose path fields have the same names. The
  // walk starts from the position passed in, not from where the pawn stands now.
  pawn.fsmControl.OnEvent(COMMAND_EVENT::COMMAND_MOVE, from, Points(noti.move_pos_x_list),
                          Points(noti.move_pos_y_list), Points(noti.move_pos_z_list), Now(), noti.move_progress);
}

// A walking entrant faces along the segment it is on. The path comes from
// outside: lists of unequal length or a progress off the path leave the
// facing as it is.
void SetStartDirection(Shared::WorldActor& actor, const Shared::Player_EnterNoti& noti) {
  const std::span<const float> x = Points(noti.move_pos_x_list);
  const std::span<const float> y = Points(noti.move_pos_y_list);
  const std::span<const float> z = Points(noti.move_pos_z_list);
  // The progress is the index of the waypoint walked towards, so the segment runs from point p - 1
  // to point p.
  const std::int32_t p = noti.move_progress;
  // An absent path fails here too, as its size is 0. The test for p < 1 comes before the cast,
  // because a negative progress would turn into a huge unsigned index.
  if (y.size() != x.size() || z.size() != x.size() || p < 1 || static_cast<std::size_t>(p) >= x.size()) return;
  const auto to = static_cast<std::size_t>(p);
  // With the points (0, 0, 0), (3, 0, 4) and a progress of 1 the segment is (3, 0, 4), which
  // normalizes to (0.6, 0, 0.8).
  const Shared::Vector3 segment(x[to] - x[to - 1], y[to] - y[to - 1], z[to] - z[to - 1]);
  // Two equal waypoints give a segment of length zero, and the NaN test below catches what
  // dividing by that length leaves.
  const Shared::Vector3 direction = engine::NumericNormalize(segment);
  // A zero-length segment has no direction of its own.
  actor.dir = std::isnan(direction.x) ? Shared::Vector3(0, 0, 1) : direction;
}

// The fishing spot of that number; none before the tables are in or when they lack it.
const Shared::fishing_spot_spec* FishingSpot(std::uint32_t spot_id) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::Fishing_SpotTable>() : nullptr;
  return table ? table->TryGet(spot_id) : nullptr;
}

// An entrant of a sector bundle at its fishing spot; a spot the table lacks
// leaves it where it stands.
void StandAtFishingSpot(Shared::WorldPawn& pawn, std::uint32_t spot_id) {
  // The lookup comes before the first change, so an unknown spot leaves position, facing, location
  // and state all untouched. The pawn must already have its world actor.
  const Shared::fishing_spot_spec* spot = FishingSpot(spot_id);
  if (spot == nullptr) return;
  Shared::WorldActor& actor = *pawn.world_actor;
  const Shared::Vector3 at(spot->fish_x, spot->fish_y, spot->fish_z);
  actor.SetPosition(at);
  // The table holds the facing as a turn about the y axis; applied to the forward vector, a turn
  // of 0 faces along +z.
  actor.SetDirection(engine::Quaternion::Euler(0, spot->fish_dir_y, 0) * Shared::Vector3(0, 0, 1));
  actor.location_id = spot_id;
  // There is no path to walk, so the three lists are empty and the progress is 0; the actor was
  // put on the spot above.
  pawn.fsmControl.OnEvent(COMMAND_EVENT::COMMAND_FISHING, at, {}, {}, {}, Now(), 0);
}

// A player standing up from his fishing spot; a spot the table lacks leaves
// him where he is.
void StandUpFromFishingSpot(Shared::WorldPawn& pawn, std::uint32_t spot_id) {
  const Shared::fishing_spot_spec* spot = FishingSpot(spot_id);
  if (spot == nullptr) return;
  // The table keeps the standing-up point apart from the fishing point, so the player is moved to
  // the exit and not left on the seat.
  const Shared::Vector3 at(spot->exit_x, spot->exit_y, spot->exit_z);
  pawn.world_actor->SetPosition(at);
  // The idle animation is started on the actor directly, and the state machine is then told of the
  // same change, so that both leave fishing together.
  ActorOf(pawn).StartAni(World::ActorAni::IDLE);
  pawn.fsmControl.OnEvent(COMMAND_EVENT::COMMAND_IDLE, at, {}, {}, {}, Now(), 0);
}

// The pawn of an entrant not yet in view, placed and, when walking, on its way.
std::shared_ptr<Shared::WorldPawn> Enter(const Shared::Player_EnterNoti& noti) {
  // Null tells the caller that the player was already in view. That keeps a repeated announcement
  // from making a second pawn, moving the first one or aiming the camera again.
  if (FindPlayer(noti.user_id) != nullptr) return nullptr;
  std::shared_ptr<Shared::WorldPawn> pawn = GameStateWorld::CreatePlayer(noti);
  // CreatePlayer has placed the world actor; the pawn holds a position of its own, which must be
  // given the same coordinates.
  pawn->set_pos_x(noti.pos_x);
  pawn->set_pos_y(noti.pos_y);
  pawn->set_pos_z(noti.pos_z);
  if (noti.action_type == Shared::eActionType::Move) {
    // The facing is set before the walk command goes out, and only for walkers: other entrants
    // keep the facing they were created with.
    SetStartDirection(*pawn->world_actor, noti);
    StartMove(*pawn, Shared::Vector3(noti.pos_x, noti.pos_y, noti.pos_z), noti);
  }
  // The own pawn becomes the user once it is placed and, if walking, on its way. This happens for
  // a sector bundle as well as for a single announcement.
  if (IsOwn(noti.user_id)) WorldActorMgr::Instance().SetUser(pawn);
  return pawn;
}

// Gives the HUD only when it is already open and never opens it, so a notification cannot bring it
// up over another screen. Null also covers a missing UI root.
Ui::Game_Hud* OpenHud() {
  Ui::UiRoot* ui = Ui::UiRoot::inst.get();
  return ui != nullptr && ui->UiIsOpen(Common::Ui_Type::Ui_MainHud) ? ui->UiGet<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud)
                                                                   : nullptr;
}

}  // namespace

// OnPlayer_MoveNoti and the handlers like it cast with static_cast, so the pairing of message type
// and handler made here is what keeps those casts valid. Change both together.
void GameStateWorld::AddNotiHandlers() {
  auto& net = net::NetProtocolMgr::Instance();
  // The handle lets the listener outlive this state: once the state is gone the handle tests false
  // and the notification is dropped.
  const engine::Handle<GameStateWorld> self(this);
  net.AddNetNotiEventListener<Shared::Player_MoveNoti>(&OnPlayer_MoveNoti);
  net.AddNetNotiEventListener<Shared::Player_EnterNoti>(&OnPlayer_EnterNoti);
  net.AddNetNotiEventListener<Shared::Player_RemoveNoti>(&OnPlayer_RemoveNoti);
  net.AddNetNotiEventListener<Shared::Player_RemoveListNoti>(&OnPlayer_RemoveListNoti);
  net.AddNetNotiEventListener<Shared::Sector_EnterNoti>(&OnSector_EnterNoti);
  net.AddNetNotiEventListener<Shared::Sector_LeaveNoti>(&OnSector_LeaveNoti);
  net.AddNetNotiEventListener<Shared::Item_RegenNoti>(&OnItem_RegenNoti);
  net.AddNetNotiEventListener<Shared::Item_PickupNoti>(&OnItem_PickupNoti);
  net.AddNetNotiEventListener<Shared::Player_ReturnHomeNoti>(&OnPlayer_ReturnHomeNoti);
  net.AddNetNotiEventListener<Shared::Player_AniNoti>(&OnPlayer_AniNoti);
  net.AddNetNotiEventListener<Shared::Fishing_EnterNoti>(&OnFishing_EnterNoti);
  net.AddNetNotiEventListener<Shared::Fishing_ExitNoti>(&OnFishing_ExitNoti);
  net.AddNetNotiEventListener<Shared::Fishing_EndNoti>(&OnFishing_EndNoti);
  // This handler works on the instance and so goes through the handle; the ones registered by
  // address are static and need no object.
  net.AddNetNotiEventListener<Shared::Auth_InfoNoti>([self](Shared::ActionResultBase& ack) {
    if (self) self->OnAuthPassNoti(static_cast<Shared::Auth_InfoNoti&>(ack));
  });
  net.AddNetNotiEventListener<Shared::Player_BuffNoti>(&OnPlayer_BuffNoti);
  net.AddNetNotiEventListener<Shared::Avatar_SelectNoti>(&OnCharacter_ChangeNoti);
  net.AddNetNotiEventListener<Shared::Town_InfoNoti>(&OnTownInfoNoti);
  net.AddNetNotiEventListener<Shared::QuestNoti>(&OnQuestValue_ChangeNoti);
  net.AddNetNotiEventListener<Shared::VqHalwynBank_DailyQuest_Noti>(&OnVqHalwynBank_DailyQuest_Noti);
  net.AddNetNotiEventListener<Shared::EBike_EnterNoti>(&OnEBike_EnterNoti);
  net.AddNetNotiEventListener<Shared::EBike_ExitNoti>(&OnEBike_ExitNoti);
  net.AddNetNotiEventListener<Shared::EBike_EndNoti>(&OnEBike_EndNoti);
  // Chat is registered through a separate call from the other notifications.
  net.AddNetChatNotiEventListener<Shared::Chat_MsgNoti>(&OnChat_MsgNoti);
  AddFriendNotiHandlers();
}

void GameStateWorld::OnTownInfoNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Town_InfoNoti&>(ack);
  // The parcel is optional even in a reply without an error, so both are tested before it is read.
  if (noti.error != Shared::eError::None || !noti.info) return;
  const Shared::Town_Data& sold = *noti.info;
  // The empty parcel of the client's own announcement is no sale.
  if (sold.x == 0 && sold.y == 0 && sold.area == 0 && sold.grade == 0 && !sold.nick) return;
  Data::GameDatas& datas = Data::GameDatas::Instance();
  // The sale is recorded whether or not the town screen is open; only the redraw below depends on
  // the screen.
  datas.SetAddSoldTown(sold);
  Ui::UiRoot* ui = Ui::UiRoot::inst.get();
  if (ui == nullptr || !ui->UiIsOpen(Common::Ui_Type::Ui_Town) || !World::TownScreens::refreshTileMap) return;
  // Redraws the town number held in the game data, not one taken from the notification.
  World::TownScreens::refreshTileMap(datas._nTownNum);
}

std::shared_ptr<Shared::WorldPawn> GameStateWorld::CreatePlayer(const Shared::Player_EnterNoti& noti) {
  // The pawn keeps the record for its life; the notification goes after this call.
  auto stat = std::make_shared<Shared::ActorStat>(noti.actor_stat.value_or(Shared::ActorStat{}));
  // The own player and the others differ twice here: others are marked invincible in their local
  // record, and the own level comes from the player data.
  const bool own = IsOwn(noti.user_id);
  if (!own) stat->invincible = true;
  std::uint16_t level = stat->level;
  if (own) {
    const Shared::AvatarData* avatar = Player::PlayerData::Instance().GetMyAvatar();
    // The selected avatar outranks the record sent: with 12 in the record and 15 on the avatar,
    // the own pawn is made at level 15. Without an avatar the level is 0.
    level = avatar != nullptr ? avatar->level : 0;
  }
  auto& actors = WorldActorMgr::Instance();
  // The level was read out beforehand because the move leaves the local pointer to the record
  // empty.
  std::shared_ptr<Shared::WorldPawn> pawn = actors.CreatePlayer(noti.user_id, noti.avatar_id, level, std::move(stat));
  const Shared::Vector3 at(noti.pos_x, noti.pos_y, noti.pos_z);
  // The actor and its plate start from the same point, the one in the notification.
  pawn->world_actor->InitPosition(at);
  actors.CreatePlayerUi(noti.user_id, at, noti.avatar_id);
  return pawn;
}

void GameStateWorld::DeletePlayer(const Shared::Player_RemoveNoti& noti) {
  WorldActorMgr::Instance().RemovePlayer(noti.user_id);
}

void GameStateWorld::OnPlayer_MoveNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Player_MoveNoti&>(ack);
  // A move for a player not in view is dropped, not turned into an entrance; pawns are made
  // through Enter.
  if (Shared::WorldPawn* pawn = FindPlayer(noti.user_id)) {
    StartMove(*pawn, Shared::Vector3(noti.pos_x, noti.pos_y, noti.pos_z), noti);
  }
}

// Only this announcement of the own player gives the camera its target; a
// sector bundle listing it does not.
void GameStateWorld::OnPlayer_EnterNoti(Shared::ActionResultBase& ack) {
  // Holding the shared pointer keeps the pawn alive while its actor and form are used below.
  const std::shared_ptr<Shared::WorldPawn> pawn = Enter(static_cast<const Shared::Player_EnterNoti&>(ack));
  if (!pawn) return;
  const World::WorldActorClient& actor = ActorOf(*pawn);
  if (IsOwn(pawn->user_id)) {
    World::CameraControl* camera = WorldCamera();
    // The camera is handed the address of the form's transform, not a copy of its position, so the
    // form has to exist before this is called.
    if (camera != nullptr && actor.actor_form) camera->SetTargetPoint(&actor.actor_form->transform());
  }
  // Placed now, so the plate does not glide in from where its last player left it.
  if (actor.actor_form && actor.actor_form->actor_form_ui) {
    actor.actor_form->actor_form_ui->SetUiPos(actor.actor_form->transform().position());
  }
}

void GameStateWorld::OnPlayer_RemoveNoti(Shared::ActionResultBase& ack) {
  DeletePlayer(static_cast<const Shared::Player_RemoveNoti&>(ack));
}

void GameStateWorld::OnPlayer_RemoveListNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Player_RemoveListNoti&>(ack);
  if (!noti.player_action) return;
  for (const Shared::Player_RemoveNoti& player : *noti.player_action) DeletePlayer(player);
}

// A sector never moves an actor already in view.
void GameStateWorld::OnSector_EnterNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Sector_EnterNoti&>(ack);
  // Items and players are optional apart from each other. The items come first, since a bundle
  // without players returns right after them.
  if (noti.Item_enterlistnoti && noti.Item_enterlistnoti->regen_itemlist) {
    for (const Shared::Item_RegenNoti& item : *noti.Item_enterlistnoti->regen_itemlist) {
      WorldActorMgr::Instance().CreateItem(item.id, item.item_id, item.pos_x, item.pos_y, item.pos_z);
    }
  }
  if (!noti.player_enterlistnoti || !noti.player_enterlistnoti->player_action) return;
  for (const Shared::Player_EnterNoti& player : *noti.player_enterlistnoti->player_action) {
    const std::shared_ptr<Shared::WorldPawn> pawn = Enter(player);
    // For an angler obj_id is the number of the fishing spot. Enter itself starts only walks, so
    // the seat is taken here, and a player already in view is left alone because Enter gave null.
    if (pawn && player.action_type == Shared::eActionType::Fishing) StandAtFishingSpot(*pawn, player.obj_id);
  }
}

void GameStateWorld::OnFishing_EnterNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Fishing_EnterNoti&>(ack);
  // Unlike a sector bundle, this moves a player who is already in view onto the spot.
  if (Shared::WorldPawn* pawn = FindPlayer(noti.user_id)) StandAtFishingSpot(*pawn, noti.obj_id);
}

void GameStateWorld::OnFishing_ExitNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Fishing_ExitNoti&>(ack);
  if (Shared::WorldPawn* pawn = FindPlayer(noti.user_id)) StandUpFromFishingSpot(*pawn, noti.obj_id);
  // Reached even when the own pawn was not found, so the fishing screen still closes for the local
  // player.
  if (!IsOwn(noti.user_id) || !Ui::UiRoot::inst) return;
  if (Ui::Common::UiBase* hole = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_FishingHole)) hole->CloseLayer();
}

void GameStateWorld::OnFishing_EndNoti(Shared::ActionResultBase& ack) {
  auto& noti = static_cast<Shared::Fishing_EndNoti&>(ack);
  // The achievement is stored and the pawn stood up before the own-player hook runs, so the hook
  // finds both changes made. The hook may be unset.
  const bool own = IsOwn(noti.user_id);
  // Another player's achievement is his own: it never replaces ours.
  if (own && noti.achievement) Player::PlayerData::Instance().SetAchievementData(*noti.achievement);
  if (Shared::WorldPawn* pawn = FindPlayer(noti.user_id)) StandUpFromFishingSpot(*pawn, noti.obj_id);
  if (own && onOwnFishingEnd) onOwnFishingEnd(noti);
}

void GameStateWorld::OnSector_LeaveNoti(Shared::ActionResultBase& ack) {
  auto& noti = static_cast<Shared::Sector_LeaveNoti&>(ack);
  // The player list is handed on as a notification of its own, which takes a reference that is not
  // const; hence the cast above is not const either.
  if (noti.player_removelistnoti) OnPlayer_RemoveListNoti(*noti.player_removelistnoti);
  if (!noti.Item_removelistnoti || !noti.Item_removelistnoti->remove_itemlist) return;
  for (const Shared::Item_RemoveNoti& item : *noti.Item_removelistnoti->remove_itemlist) {
    WorldActorMgr::Instance().RemoveItem(item.id);
  }
}

void GameStateWorld::OnItem_RegenNoti(Shared::ActionResultBase& ack) {
  const auto& item = static_cast<const Shared::Item_RegenNoti&>(ack);
  WorldActorMgr::Instance().CreateItem(item.id, item.item_id, item.pos_x, item.pos_y, item.pos_z);
}

void GameStateWorld::OnItem_PickupNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Item_PickupNoti&>(ack);
  // The item leaves the ground whoever took it. Here obj_id names the object on the ground and
  // item_id the kind that goes into the bag.
  WorldActorMgr::Instance().RemoveItem(noti.obj_id);
  if (IsOwn(noti.user_id)) {
    Player::PlayerData::Instance().UpdateItem(noti.item_id, noti.count);
  } else if (Ui::UiRoot::inst) {
    // Somebody else took the item, so a target icon the local player may have open for that very
    // object is closed.
    Ui::UiRoot::inst->CloseTargetICon(noti.obj_id);
  }
  if (Shared::WorldPawn* picker = FindPlayer(noti.user_id)) ActorOf(*picker).StartAni(World::ActorAni::PICKUP);
}

// The hub has already moved the player; the room system follows the command.
void GameStateWorld::OnPlayer_ReturnHomeNoti(Shared::ActionResultBase&) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  // The plot's area serves as the building number: a plot with area 4 leads to building 4, no plot
  // leads to 9.
  const std::uint32_t building = player._tonw_Data ? player._tonw_Data->area : kHomeWithoutPlot;
  player.actor_stat.curr_energy = 0;
  // The building is stored before the command goes out, so that listeners which read the player
  // data find the new one.
  player.SetBuildingID(building);
  brenn::system::CommandInfo command;
  command.command_type = brenn::system::CMD_RETURN_HOME;
  command.param_2 = building;
  // Game_World is one of the listeners: it closes the target and the screens and hands the command
  // to the house screen.
  brenn::system::CommandMgr::Instance().Invoke(command);
}

void GameStateWorld::OnPlayer_AniNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Player_AniNoti&>(ack);
  if (Shared::WorldPawn* pawn = FindPlayer(noti.user_id)) ActorOf(*pawn).StartAni(static_cast<World::ActorAni>(noti.ani_id));
}

void GameStateWorld::OnPlayer_BuffNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Player_BuffNoti&>(ack);
  if (noti.error != Shared::eError::None) return;
  if (IsOwn(noti.user_id)) {
    // The event quest state on the HUD concerns the local player alone and is left as it is when
    // the HUD is closed; the actor below is refreshed for whoever has the buff.
    if (Ui::Game_Hud* hud = OpenHud()) hud->SetEventQuestState();
  }
  // The value goes on in 16 bits, so a value up to 65535 arrives whole.
  WorldActorMgr::Instance().RefreshActorData(noti.user_id, static_cast<std::int32_t>(noti.buff_type),
                                             static_cast<std::uint16_t>(noti.value_1));
}

void GameStateWorld::OnCharacter_ChangeNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Avatar_SelectNoti&>(ack);
  // The new avatar is stored before the HUD is told to change the profile, and the pawn in the
  // world is changed last, for other players too.
  if (IsOwn(noti.user_id)) Player::PlayerData::Instance().ChangeAvatarID(noti.avatar_id);
  if (IsOwn(noti.user_id) && Ui::UiRoot::inst) {
    if (auto* hud = Ui::UiRoot::inst->GetOpenUi<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud)) hud->ChangeProfile();
  }
  WorldActorMgr::Instance().ChangePlayerInWorld(noti.user_id, noti.avatar_id);
}

void GameStateWorld::OnChat_MsgNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Chat_MsgNoti&>(ack);
  // An absent name or text becomes an empty string, so the line can be shown without further
  // tests.
  const Ui::Chat_Msg line(noti.user_id, noti.name.value_or(""), noti.msg.value_or(""));
  if (Ui::Game_Hud* hud = OpenHud()) {
    hud->SendChatMessage(line);
  } else {
    // With the HUD closed the line goes straight to the chat layer's data, so chat that arrives
    // behind another screen is not dropped.
    Ui::Game_Hud_ChatLayer::AddChatData(line);
  }
  // A system notice is broadcast in addition to its chat line, not in place of it.
  if (noti.user_id == kSystemNotice) {
    Ui::Common::BroadcastManager::Instance().AddMessage(line.msg, Ui::Common::BroadcastManager::kSystemOrder);
  }
  Shared::WorldPawn* sender = FindPlayer(noti.user_id);
  const World::WorldActorClient* local = WorldActorMgr::Instance().world_user_actor;
  // A bubble needs the sender's pawn to hang on and the local avatar to measure from; the chat
  // line above was delivered without either.
  if (sender == nullptr || local == nullptr) return;
  // The distance runs from the local avatar to the position sent with the message, not to where
  // the sender's pawn now stands.
  const float dx = local->curr_pos.x - noti.pos_x;
  const float dz = local->curr_pos.z - noti.pos_z;
  // Both limits are inclusive: dx = 9 and dz = 12 make exactly 15 and still show the bubble, as
  // does a height difference of exactly 3.
  if (std::sqrt(dx * dx + dz * dz) > kBubbleDistance || std::abs(local->curr_pos.y - noti.pos_y) > kBubbleHeight) return;
  ActorOf(*sender).UpdateMsg(line.msg);
}

}  // namespace zarvo::vrell::GameManager
