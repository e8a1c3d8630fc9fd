/*
 * Runs the world: builds its scene, asks the server for the room, steps the players each frame,
 * switches what a room shows, and fades between day and night. EnterState prepares the scene and
 * sends the room request; a good reply sets the room and posts the town request, and that reply
 * starts the quest and friend requests. Both replies come back through handles that are tested
 * first, because the state may be gone by then. The world and weather objects made here go into
 * _createObjects, which LeaveState destroys.
 */
#include "src/world/game_state_world.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/device/services.h"
#include "platform/engine/color.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/renderer.h"
#include "platform/tween/sequence.h"
#include "platform/tween/value_tweener.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/client_table.h"
#include "src/data/data_pool_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/str_data_manager.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_root.h"
#include "src/webview/web_view_ui_mgr.h"
#include "src/world/build_town_house.h"
#include "src/world/game_hud.h"
#include "src/world/game_world.h"
#include "src/world/town_screens.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_map_obj_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

using Shared::eBuildingType;
using Shared::eRoomtype;

// What the world looks like by day and by night.
struct DayNightLook {
  engine::Color light;
  engine::Color water;  // "#008AE7" by day, "#001F33" by night
  // Written to the skybox material's "_Exposure", so the night sky at 0.2 is darker than the day's
  // 0.5.
  float exposure;
};
constexpr DayNightLook kDayLook{engine::Color32(255, 255, 255, 255), engine::Color32(0x00, 0x8A, 0xE7, 0xFF), 0.5f};
constexpr DayNightLook kNightLook{engine::Color32(45, 45, 45, 255), engine::Color32(0x00, 0x1F, 0x33, 0xFF), 0.2f};
const DayNightLook& LookOf(bool day) { return day ? kDayLook : kNightLook; }

constexpr std::string_view kWaterColor = "_WaterColor";
constexpr std::string_view kExposure = "_Exposure";
constexpr float kDayNightSeconds = 1.0f;

// Local hours 6 to 17 are day.
bool IsDayTime() {
  const int hour = engine::Engine::Current().clock().Now().Hour();
  // Both ends count: 17:59 is still day, 18:00 and 5:59 are night.
  return hour >= 6 && hour <= 17;
}

bool IsWorldCurrent() { return GameStateMgr::Exists() && GameStateMgr::Instance().game_state == STATE_WORLD; }

Ui::UiRoot* Root() { return Ui::UiRoot::inst.get(); }

// A scene part the scene may lack.
void Show(engine::GameObject* part, bool on) {
  if (part != nullptr) part->SetActive(on);
}

// Whether the configuration has weather.
bool WeatherOn() {
  const auto& config = Table::TableMgr::Instance().configData;
  return config && config->bWeatherOnOffState;
}

// An address of the configuration, opened outside the application.
void OpenOutside(std::string Data::ConfigData::*address) {
  // The member pointer names which address field to read, so one helper serves both bank links.
  // Without a configuration nothing opens.
  if (const auto& config = Table::TableMgr::Instance().configData) {
    device::Services::Get<device::SystemBrowser>().OpenURL((*config).*address);
  }
}

}  // namespace

void GameStateWorld::Init() {
  _questState = QuestState_Ready;
  _quesetOverState = QuesetOverTimeCheck_None;
  AddNotiHandlers();
  _nResetCnt = kQuestResetTries;
  // A starting value only: SetInitDayNight replaces it with the clock's answer.
  isDay = true;
  _friendrenew_net_interval = _friendrenew_net_time = kFriendPollSeconds;
  _friendConnect_net_interval = _friendConnect_net_time = kFriendPollSeconds;
}

// ---- Life

void GameStateWorld::EnterState() {
  GameStateBase::EnterState();
  // This only forgets the handles. Destroying the objects is left to LeaveState.
  _createObjects.clear();
  Ui::UiRoot* ui = Root();
  if (ui) {
    ui->SetInitUi();
    ui->CloseLoading();
  }
  InitWorld();
  auto& network = Network::NetworkInfo::Instance();
  network.RefreshHeartbeat();
  network.RefreshHeartbeatChat();
  Shared::Room_EnterRoomReq request(static_cast<std::uint32_t>(Player::PlayerData::Instance().saveBuildId),
                                    std::nullopt);
  if (ui) {
    ui->CloseAllUi();
    if (auto* hud = ui->GetOpenUi<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud)) hud->SetData();
    ui->ShowLoading();
    Show(ui->uiTalkBokPool(), true);
  }
  const engine::Handle<GameStateWorld> self(this);
  // Send tells whether the request went out. On true, OnRoomEnterAck closes the loading cover
  // raised above; on false that is done right below.
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Room_EnterRoomReq, Shared::Room_EnterRoomAck>(
      std::move(request), [self](Shared::ActionResultBase& ack) {
        if (self) self->OnRoomEnterAck(ack);
      });
  // A refused request has no reply to close the cover.
  if (!sent && ui) ui->CloseLoading();
  if (World::Game_World::_inst) {
    if (const auto& target = World::Game_World::_inst->_objTarget) {
      if (engine::Transform* parent = target->transform().parent()) parent->gameObject().SetActive(false);
    }
    World::Game_World::_inst->OpeningPopup();
  }
  Ui::Common::BroadcastManager::Instance().ShowBroadcastUI();
}

void GameStateWorld::InitWorld() {
  // The local and text tables are read again on every entry.
  Table::TableMgr::Instance().SetLocalTable();
  Data::StrDataManager::Instance().ReadFileCSV();
  if (World::TownScreens::initTown) World::TownScreens::initTown();
  if (World::Game_World::_inst) World::Game_World::_inst->SetInit();
  // The world object has to exist before ActivationLight, because CreateWorldObject fills in the
  // day light. If it is already there it is kept, and its links are not read again.
  if (!worldMapLinkObject) CreateWorldObject();
  ActivationLight(true);
  FindMaterials();
  InitWeather();
  if (cam_ctrl) cam_ctrl->SetInitState();
}

// Weather follows the configuration on each entry: switched off, an existing controller is stopped
// and hidden; switched on, the controller is created when there is none and otherwise reused.
void GameStateWorld::InitWeather() {
  if (!WeatherOn()) {
    if (weatherController) {
      weatherController->OnOffWeather(false);
      weatherController->gameObject().SetActive(false);
    }
    return;
  }
  if (!weatherController) {
    engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(kWeatherResource);
    if (object == nullptr) return;
    // Listed before the component is looked up, so LeaveState destroys the object even when it has
    // no controller.
    _createObjects.emplace_back(object);
    weatherController = object->GetComponent<Common::WeatherController>();
    if (!weatherController) return;
  }
  weatherController->gameObject().SetActive(true);
  // WeatherOn has already shown that configData is set, so it is read here without a test.
  weatherController->SetInit(Table::TableMgr::Instance().configData->strWeatherPath);
  weatherController->OnOffWeather(true);
}

void GameStateWorld::CreateWorldObject() {
  engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(kWorldResource);
  if (object == nullptr) return;
  _createObjects.emplace_back(object);
  if (const auto& root = system::HierarchyMgr::Instance().objStateWorld) {
    object->transform().SetParent(&root->transform());
  }
  // Position and scale are relative to the parent, so they are set after SetParent.
  object->transform().set_localPosition(engine::Vector3::zero());
  object->transform().set_localScale(engine::Vector3::one());

  worldMapLinkObject = object->GetComponent<World::WorldMapLinkObject>();
  // Without the link component the object stays in the scene, but the light, the home and world
  // objects, the gauge and the banks keep their earlier handles.
  if (!worldMapLinkObject) return;
  const World::WorldMapLinkObject& link = *worldMapLinkObject;
  _objectLight_Day = link.objectLight_Day;
  home_obj = link.home_obj;
  world_obj = link.world_obj;
  eBikeGauge = link.bikeGaugeForm;
  bankObject_World = link.bank_Object_World;
  bankObject_World_2 = link.bank_Object_World_2;
  const engine::Handle<GameStateWorld> self(this);
  for (const auto& bank : {bankObject_World, bankObject_World_2}) {
    if (!bank) continue;
    bank->SetDatas();
    // The bank's exchange page opens through this state; the handle makes the call do nothing once
    // the state is gone.
    bank->showExchangePage = [self] {
      if (self) self->OnShowWorldExchangeWebview();
    };
  }
  WorldMapObjMgr::Instance().SetInit();
  if (World::Game_World::_inst) World::Game_World::_inst->_youtubeCtr = link.world_youtubeCtr;
}

void GameStateWorld::OnRoomEnterAck(Shared::ActionResultBase& ack) {
  Ui::UiRoot* ui = Root();
  if (ui) ui->CloseLoading();
  // The reply arrives as its base type. The cast gives null for another type, which is handled
  // like an error: the player data stays as it was.
  const auto* room = dynamic_cast<const Shared::Room_EnterRoomAck*>(&ack);
  if (ack.error != Shared::eError::None || room == nullptr) {
    if (ui) ui->IsErrorPopOn(ack.error);
    return;
  }
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.SetBuildingID(room->building_id);
  player.room_id = room->room_id;
  const bool home = room->room_type == eRoomtype::Home;
  // The bool picks the overload that swaps the home and world objects. A building id must be
  // passed as an unsigned 32-bit value to reach the other overload; a plain int would be
  // ambiguous.
  SetRoom(home);
  // A room that is not a home is kept as Field, so the camera below gets one of these two values.
  player.actor_stat.room_type = home ? eRoomtype::Home : eRoomtype::Field;
  // A home keeps the energy the player brought in.
  if (!home) player.actor_stat.curr_energy = room->curr_energy;
  if (cam_ctrl) cam_ctrl->SetRoom(player.actor_stat.room_type);
  // The score is stored before ChangeTank, which reads it back from the player data.
  player.SetBikeGameTotalScore(room->ebike_gauge_score);
  ChangeTank();
  ConnectTownInfoReq();
  // The second SetInit of an entry: InitWorld made the first one before the room was known.
  if (World::Game_World::_inst) World::Game_World::_inst->SetInit();
  SetScreenLandscape();
  if (Common::WebViewUiMgr* bridge = GetWebviewMgr()) bridge->CloseWebview();
  SetStatusBar(false);
}

void GameStateWorld::ConnectTownInfoReq() {
  // The test comes before ShowLoading, since without a client no reply would come to close the
  // cover.
  if (!Network::HttpClient::client) return;
  if (Ui::UiRoot* ui = Root()) ui->ShowLoading();
  const engine::Handle<GameStateWorld> self(this);
  Network::HttpClient::client->Post<Shared::Town_InfoReq, Shared::Town_InfoAck>(
      Shared::Town_InfoReq(Player::PlayerData::Instance().id),
      [self](const std::string&, Shared::Town_InfoAck& ack, Shared::HttpActionResult&) {
        if (self) self->OnTownInfoAck(ack);
      });
}

// The load goes on whatever the reply's error; a failed reply shows its
// error instead of starting the music, and does not count as the day's start.
void GameStateWorld::OnTownInfoAck(const Shared::Town_InfoAck& ack) {
  Ui::UiRoot* ui = Root();
  if (ui) ui->CloseLoading();
  if (ack.error != Shared::eError::None) {
    if (ui) ui->IsErrorPopOn(ack.error);
    _questState = QuestState_Init;
    ReqQuestInfo();
    ReqFriendInfo();
    return;
  }
  if (ack.favorites) Data::GameDatas::Instance().SetFavoriteTileData(*ack.favorites);
  SoundManager& sound = SoundManager::Instance();
  sound.SetAllVolume();
  sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_World_BGM);
  _questState = QuestState_Init;
  ReqQuestInfo();
  ReqFriendInfo();
  AdBrixManager::Instance().SendStartGame();
}

// The state's object stays active: the base is not called.
void GameStateWorld::LeaveState() {
  SoundManager::Instance().StopSoundAll();
  Ui::Common::BroadcastManager::Instance().HideBroadcastUI();
  // The world and weather objects are on this list. An entry that is already gone is skipped.
  for (const auto& object : _createObjects) {
    if (object) engine::Engine::Current().Destroy(*object);
  }
  _createObjects.clear();
  if (Ui::UiRoot* ui = Root()) ui->DestroyUi();
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->UnloadAssetBundleOptionGroup(2);
}

void GameStateWorld::StartState() { SetInitDayNight(); }

void GameStateWorld::StateUpdate(float dt) {
  // Only the current state's steps count.
  if (!IsWorldCurrent()) return;
  const std::int64_t local = Player::PlayerData::Instance().id;
  for (const auto& [user_id, pawn] : WorldActorMgr::Instance().dic_player) {
    // The pawns are stepped whether or not they have a form; the distance and the UI need one,
    // with the distance brought up to date first.
    pawn->FrameUpdate(dt, nullptr);
    const auto* actor = dynamic_cast<const World::WorldActorClient*>(pawn->world_actor.get());
    if (actor != nullptr && actor->actor_form) {
      actor->actor_form->UpdateDistance();
      actor->actor_form->UpdateUi();
    }
    // From here on only the local player's own form counts: the camera ray and the weather follow
    // that avatar.
    if (pawn->user_id != local || actor == nullptr || !actor->actor_form) continue;
    CastCameraRay(actor->actor_form->transform());
    UpdateWeather(&actor->actor_form->transform());
  }
  auto& network = Network::NetworkInfo::Instance();
  network.CalcHeartbeat(dt);
  network.CalcHeartbeatChat(dt);
  CalcFriendRenewalInfo(dt);
  CalcFriendConnect(dt);
  Data::GameDatas::Instance().UpDateNowTime(dt);
  CheckQuestInfoDate();
  SetChangeSkyBoxOfTime();
  UiUpdate(dt);
}

void GameStateWorld::OnClosedGameServer() {
  if (Common::WebViewUiMgr* bridge = GetWebviewMgr()) bridge->CloseWorldWeb();
  WorldActorMgr::Instance().ResetObject();
  // StateUpdate does nothing once the lobby is the current state. The steps below still run, and
  // reset the room, the camera and the pooled data.
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
  SetRoom(kWorldBuilding);
  if (cam_ctrl) cam_ctrl->SetRoom(eRoomtype::Field);
  if (Ui::UiRoot* ui = Root()) ui->CloseAllUi();
  Data::DataPoolMgr::Instance().ClearData();
  if (cam_ctrl && cam_ctrl->cameraObject()) cam_ctrl->cameraObject()->SetActive(true);
  if (World::Game_World::_inst) World::Game_World::_inst->SetInit();
}

// ---- Room visuals

void GameStateWorld::SetRoom(std::uint32_t building_id) {
  // A hub lost before the tables came in still reaches here.
  const auto* tables = Table::TableMgr::Instance().game_table_mgr.get();
  if (tables == nullptr) return;
  const auto buildings = tables->Get<Table::BuildingInfoTable>();
  const auto rooms = tables->Get<Table::RoomInfoTable>();
  // The building's row leads to its room's row. When either is missing the scene keeps its present
  // look.
  const Shared::building_info_spec* building = buildings ? buildings->TryGet(building_id) : nullptr;
  const Shared::room_info_spec* room = building && rooms ? rooms->TryGet(building->room_id) : nullptr;
  if (room == nullptr) return;

  auto& scene = system::HierarchyMgr::Instance();
  Show(scene.world_object(), true);
  const eBuildingType type = building->type;
  // The yard is decided by its building type before the room type is read, so even a yard whose
  // room is a Field shows the building room without weather.
  if (type == eBuildingType::Yard) {
    SetOnOffWeather(false);
    Show(scene.world_building_room(), true);
    Show(scene.world_field(), false);
    Show(scene.hotel(), false);
    Show(scene.bank_viproom(), false);
    SetTownHome(false, 0);
    return;
  }
  if (room->type == eRoomtype::Field) {
    SetOnOffWeather(true);
    Show(scene.world_building_room(), false);
    Show(scene.world_field(), true);
    // The handle is empty until EnterBank finds the bank, so RoomExit runs only when a bank has
    // been entered before.
    if (_buildBank) _buildBank->RoomExit();
    return;
  }
  SetOnOffWeather(false);
  Show(scene.world_building_room(), true);
  Show(scene.world_field(), false);
  // A workshop, for example, stops here: the building room replaces the field, and the single
  // interiors stay as they were.
  if (type != eBuildingType::Town && type != eBuildingType::Hotel && type != eBuildingType::Bank &&
      type != eBuildingType::BankVipRoom) {
    return;
  }
  // Each interior shows only for its own type.
  Show(scene.hotel(), type == eBuildingType::Hotel);
  Show(scene.bank_viproom(), type == eBuildingType::BankVipRoom);
  Show(scene.bank_room(), type == eBuildingType::Bank);
  SetTownHome(type == eBuildingType::Town, type == eBuildingType::Town ? building->room_id : 0);
  if (type == eBuildingType::Bank) EnterBank();
}

void GameStateWorld::EnterBank() {
  // RoomInit runs once, when the bank's component is first found; RoomEnter runs on each visit. If
  // no component is found, the next visit looks again.
  if (!_buildBank) {
    engine::GameObject* bank = system::HierarchyMgr::Instance().bank_room();
    _buildBank = bank ? bank->GetComponent<World::Build_Bank>() : nullptr;
    if (!_buildBank) return;
    _buildBank->RoomInit();
  }
  _buildBank->RoomEnter();
}

void GameStateWorld::SetRoom(bool is_home) {
  if (home_obj) home_obj->SetActive(is_home);
  if (world_obj) world_obj->SetActive(!is_home);
  // A home has no weather; leaving it turns the weather on again.
  SetOnOffWeather(!is_home);
}

// Only the building type decides. None and Portal bring the world back; the default, which takes
// in Town, Hotel and Yard, hides the field, the world objects and the building room.
void GameStateWorld::SetPopupRoom(Shared::eRoomtype /*room_type*/, Shared::eBuildingType building_type) {
  auto& scene = system::HierarchyMgr::Instance();
  switch (building_type) {
    // These screens sit over their building's own room.
    case eBuildingType::Bank:
    case eBuildingType::DumpSite:
    case eBuildingType::RecycleCenter:
    case eBuildingType::WorkShop:
    case eBuildingType::BankVipRoom:
      return;
    case eBuildingType::None:
    case eBuildingType::Portal:
      Show(scene.world_field(), true);
      Show(scene.world_object(), true);
      return;
    default:
      Show(scene.world_building_room(), false);
      Show(scene.world_field(), false);
      Show(scene.world_object(), false);
      return;
  }
}

void GameStateWorld::SetPopupRoom(Shared::eRoomtype room_type, Shared::eBuildingType building_type,
                                  bool /*isPopupRoomExit*/) {
  SetPopupRoom(room_type, building_type);
}

void GameStateWorld::SetTownHome(bool isOn, std::uint32_t room_id) {
  auto& scene = system::HierarchyMgr::Instance();
  // The order matters: room 4 takes index 0, the home, room 5 takes home_B and room 6 takes
  // home_E. All three are hidden first, so at most one shows afterwards.
  engine::GameObject* const homes[] = {scene.home(), scene.home_B(), scene.home_E()};
  for (engine::GameObject* home : homes) Show(home, false);
  // Rooms 4, 5 and 6 are the three house interiors.
  if (!isOn || room_id < 4 || room_id > 6) return;
  engine::GameObject* home = homes[room_id - 4];
  if (home == nullptr) return;
  home->SetActive(true);
  if (auto* house = home->GetComponent<World::Build_TownHouse>()) house->RoomEnter();
}

void GameStateWorld::SetOnOffWeather(bool isOn) {
  // Has no effect while the configuration has no weather or InitWeather has made no controller.
  if (WeatherOn() && weatherController) weatherController->OnOffWeather(isOn);
}

void GameStateWorld::UpdateWeather(const engine::Transform* avatar) {
  if (WeatherOn() && weatherController) weatherController->UpDateData(avatar);
}

World::CameraControl* GameStateWorld::WorldCamera() {
  if (!GameStateMgr::Exists()) return nullptr;
  // The cast gives null when the state under STATE_WORLD is of another type. The caller only
  // borrows the camera and must not keep the pointer past the camera's life.
  auto* world = dynamic_cast<GameStateWorld*>(GameStateMgr::Instance().GetState(STATE_WORLD));
  return world != nullptr ? world->cam_ctrl.get() : nullptr;
}

void GameStateWorld::CastCameraRay(const engine::Transform& avatar) {
  if (!cam_ctrl || cam_ctrl->cameraObject() == nullptr) return;
  const engine::Vector3 from = avatar.position();
  const engine::Vector3 to = cam_ctrl->cameraObject()->transform().position();
  const float distance = engine::Vector3::Distance(from, to);
  engine::RaycastHit hit;
  // The ray ends at the camera: an avatar at (0, 0, 0) and a camera at (0, 3, -4) give a length of
  // 5, so a wall behind the camera is not hit. UpdateRayData is called only on a hit and hears
  // nothing of a miss.
  if (engine::Physics::Raycast(from, to - from, hit, distance, kCameraOcclusionMask)) cam_ctrl->UpdateRayData(hit);
}

// ---- Movement and scene controls

void GameStateWorld::OnEvent(std::span<const engine::Vector3> touch_pos) {
  const World::WorldActorClient* actor = WorldActorMgr::Instance().world_user_actor;
  // Touches are dropped while the avatar is returning home. Without an actor the request still
  // goes out.
  if (actor != nullptr && actor->GetState() == Shared::ACTOR_STATE::RETURN_HOME) return;
  net::NetProtocolMgr::Instance().Send(Shared::Player_MoveReq(touch_pos, Player::PlayerData::Instance().id));
}

void GameStateWorld::ActivationLight(bool isOn) {
  if (_objectLight_Day) _objectLight_Day->gameObject().SetActive(isOn);
}

void GameStateWorld::ChangeTank() {
  if (eBikeGauge) eBikeGauge->SetGauge(Player::PlayerData::Instance().bikeGameTotalScore);
}

// ---- Notifications

void GameStateWorld::OnAuthPassNoti(Shared::Auth_InfoNoti& noti) {
  using Shared::eAuthState;
  using Shared::eAuthType;
  if (noti.error != Shared::eError::None) return;
  // A notice for another user is ignored. One without info passes: it changes no state, but still
  // runs the callback and the refresh below.
  if (noti.info && noti.info->usn != Player::PlayerData::Instance().id) return;
  if (noti.info && noti.info->success) {
    Player::PlayerData& player = Player::PlayerData::Instance();
    switch (noti.info->auth_type) {
      case eAuthType::Mail:
        player.ChangeAuthMail(eAuthState::Complete);
        break;
      case eAuthType::Pass:
        player.ChangeAuthPass(eAuthState::Complete);
        break;
      case eAuthType::Brightwake:
        player.ChangeAuthBrightwake(eAuthState::Complete);
        break;
      // A cancellation sets the link back to Wait rather than to a state of its own.
      case eAuthType::Brightwake_Cancel:
        player.ChangeAuthBrightwake(eAuthState::Wait);
        break;
      case eAuthType::QVHalwyn:
        player.ChangeAuthQVHalwyn(eAuthState::Complete);
        break;
      case eAuthType::QVHalwyn_Cancel:
        player.ChangeAuthQVHalwyn(eAuthState::Wait);
        break;
      default:  // None and the first event's link and cancellation
        break;
    }
  }
  if (!Root()) return;
  if (auto action = Root()->actionCallBack) action();  // a copy: the action may replace itself
  // The settings pop-up, when showing, shows the new certification state.
  if (Root()) Root()->SetOptionPopupAuthActivation();
}

// ---- Web pages and partner links

void GameStateWorld::OnShowWorldWebview() {
  Common::WebViewUiMgr* bridge = GetWebviewMgr();
  if (bridge == nullptr || !Root()) return;
  bridge->SetInitWorldWeb(Root()->GetParent(Common::E_Ui_Root_Top), Common::WebType_VQ_WithTalk);
}

void GameStateWorld::OnShowWorldExchangeWebview() {
  Common::WebViewUiMgr* bridge = GetWebviewMgr();
  if (bridge == nullptr || !Root()) return;
  bridge->SetInitVerticalWorldWeb(Root()->GetParent(Common::E_Ui_Root_Top));
}

void GameStateWorld::OnOpenOtherApp_VQBank() { OpenOutside(&Data::ConfigData::webVqBank); }

void GameStateWorld::OnOpenOtherApp_HalwynBank() { OpenOutside(&Data::ConfigData::webVqHalwynBank); }

void GameStateWorld::ShowAllBankQuestWeb(std::int32_t groupId, std::int32_t countNum) {
  Common::WebViewUiMgr::ShowVqAllBankQuestWeb(groupId, countNum);
}

// ---- Day and night

void GameStateWorld::DummyChangeSkyBox() {
  // Turns the flag that SetChangeSkyBoxOfTime compares with the clock, then fades to match it.
  isDay = !isDay;
  PlayDayNight(isDay);
}

void GameStateWorld::SetInitDayNight() {
  isDay = IsDayTime();
  FindMaterials();
  // The look is set at once here; PlayDayNight fades to the same three values in one second.
  const DayNightLook& look = LookOf(isDay);
  if (_objectLight_Day) _objectLight_Day->set_color(look.light);
  if (_mtrWater) _mtrWater->SetColor(kWaterColor, look.water);
  if (_mtrDayTimeSkyBox) _mtrDayTimeSkyBox->SetFloat(kExposure, look.exposure);
}

void GameStateWorld::SetChangeSkyBoxOfTime() {
  const bool dayTime = IsDayTime();
  if (dayTime == isDay) return;
  // The flag changes before the fade, so the next frame does not start it again. At 18:00
  // IsDayTime turns false while isDay is true, and one fade to night begins.
  isDay = dayTime;
  PlayDayNight(isDay);
}

void GameStateWorld::FindMaterials() {
  // A material is kept once found; while it is empty, a later call looks again.
  if (!_mtrDayTimeSkyBox) _mtrDayTimeSkyBox = engine::RenderSettings::skybox();
  if (_mtrWater) return;
  engine::GameObject* water = system::HierarchyMgr::Instance().world_object_water();
  if (auto* renderer = water ? water->GetComponent<engine::Renderer>() : nullptr) _mtrWater = renderer->material();
}

void GameStateWorld::PlayDayNight(bool day) {
  namespace tween = engine::tween;
  FindMaterials();
  const DayNightLook& look = LookOf(day);
  // Join runs the parts side by side, so light, water and sky end together after one second. A
  // part that is missing is left out of the sequence.
  tween::Sequence sequence = tween::NewSequence();
  const auto join = [&sequence](tween::Tween part) { sequence.Join(part.SetEase(tween::Ease::Linear)); };
  // The functions hold copies of the handle and not this state, and test the light each time
  // because it may be destroyed during the fade.
  if (const engine::Handle<engine::Light> light = _objectLight_Day) {
    join(tween::To<engine::Color>([light] { return light ? light->color() : engine::Color(); },
                                  [light](engine::Color color) {
                                    if (light) light->set_color(color);
                                  },
                                  look.light, kDayNightSeconds));
  }
  if (const auto water = _mtrWater) {
    join(tween::To<engine::Color>([water] { return water->GetColor(kWaterColor); },
                                  [water](engine::Color color) { water->SetColor(kWaterColor, color); }, look.water,
                                  kDayNightSeconds));
  }
  if (const auto sky = _mtrDayTimeSkyBox) {
    join(tween::To<float>([sky] { return sky->GetFloat(kExposure); },
                          [sky](float exposure) { sky->SetFloat(kExposure, exposure); }, look.exposure,
                          kDayNightSeconds));
  }
}

}  // namespace zarvo::vrell::GameManager
