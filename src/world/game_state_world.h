#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/material.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "src/core/game_state_base.h"
#include "src/net/messages/shared_enums.h"
#include "src/world/bank_object_world.h"
#include "src/world/build_bank.h"
#include "src/world/camera_control.h"
#include "src/world/e_bike_gauge_form.h"
#include "src/world/weather_controller.h"
#include "src/world/world_map_link_object.h"

namespace Shared {
struct ActionResultBase;
struct Auth_InfoNoti;
struct Fishing_EndNoti;
struct Player_EnterNoti;
struct Player_RemoveNoti;
struct Town_InfoAck;
class WorldPawn;
}  // namespace Shared

namespace zarvo::vrell::GameManager {

// The quest load at each world entry and its daily renewal.
enum QuestState : std::int32_t {
  QuestState_Ready = 0,
  QuestState_Init = 1,
  QuestState_Data_Get_QuestInfoData = 2,
  QuestState_Data_Get_QuestManInfoData = 3,
  QuestState_Update_TimeCheck = 4,
  QuestState_DataUpdate = 5,
  QuestState_DataError_QuestInfo = 6,
  QuestState_DataError_QuestManInfo = 7,
  QueseState_Reset_TimeReq = 8,
  QueseState_Reset_TimeReq_TimeCheck = 9,
  QuestState_End = 10,
};

// The retries of the daily quest reset while the server still reports the
// old reset date.
enum QuesetOverTimeCheck : std::int32_t {
  QuesetOverTimeCheck_None = 0,
  QuesetOverTimeCheck_Over = 1,
  QuesetOverTimeCheck_ReOverCheck = 2,
  QuesetOverTimeCheck_ReOverCheck_TimeStart = 3,
  QuesetOverTimeCheck_ReOverCheck_TimeEnd = 4,
  QuesetOverTimeCheck_ReOverCheck_CounterOver = 5,
};

// The state of the shared world (STATE_WORLD). It builds the world object on
// entering, asks the world hub for the saved room, and on each fixed step
// while WORLD is current steps every player, the heartbeats, the game clock
// and the day-night look. Leaving keeps its object active, so the fixed-step
// tick keeps arriving and is ignored.
class GameStateWorld : public GameStateBase {
 public:
  // The building of the open world.
  static constexpr std::uint32_t kWorldBuilding = 11;
  // The world object the state creates under its root on entering.
  static constexpr const char* kWorldResource = "World";
  // The weather effect made when the configuration turns weather on.
  static constexpr const char* kWeatherResource = "WeatherController";
  // The period of both friend polls, in seconds.
  static constexpr float kFriendPollSeconds = 60.0f;
  // Daily quest resets tried after one date change.
  static constexpr std::int32_t kQuestResetTries = 5;

  // Registers the world-hub notification handlers and starts from the day look.
  void Init() override;
  // Builds the world anew when a previous leave destroyed it, opens the HUD
  // and asks the world hub to enter the saved building.
  void EnterState() override;
  // Stops the sound and destroys what the entry created, screens included.
  void LeaveState() override;
  // Shows the look of the local hour at once.
  void StartState() override;
  void StateUpdate(float dt) override;
  // The world hub is lost: the actors go, the lobby takes over and the scene
  // is set back to the open world.
  void OnClosedGameServer() override;

  // The scene parts of a building: the open field, or the building room with
  // the interior of the building's type. Both table rows are required.
  void SetRoom(std::uint32_t building_id);
  // The home interior or the outdoor world.
  void SetRoom(bool is_home);
  // Shows or hides the world field around a building's screen.
  void SetPopupRoom(Shared::eRoomtype room_type, Shared::eBuildingType building_type);
  void SetPopupRoom(Shared::eRoomtype room_type, Shared::eBuildingType building_type, bool isPopupRoomExit);
  // One of the three town house interiors (rooms 4, 5 and 6), or none.
  void SetTownHome(bool isOn, std::uint32_t room_id);
  // Switches the weather effect, when the configuration has weather and the
  // controller exists.
  void SetOnOffWeather(bool isOn);

  // Asks the world hub to walk the local player along the points; nothing
  // moves until the hub's move notification. Ignored while the player is
  // on its way home.
  void OnEvent(std::span<const engine::Vector3> touch_pos);

  void ActivationLight(bool isOn);
  // Switches between day and night with the transition, whatever the hour;
  // in WORLD the next step's check turns the look back to the hour's.
  void DummyChangeSkyBox();
  // Shows the player's e-bike total score on the world's gauge.
  void ChangeTank();

  // ---- World notifications, registered once at Init and heard in every state

  // The pawn of an entrant with its visual and nameplate, placed at the
  // notified position. Other players' records are marked invincible: their
  // energy never changes here.
  static std::shared_ptr<Shared::WorldPawn> CreatePlayer(const Shared::Player_EnterNoti& noti);
  static void DeletePlayer(const Shared::Player_RemoveNoti& noti);

  static void OnPlayer_MoveNoti(Shared::ActionResultBase& ack);
  static void OnPlayer_EnterNoti(Shared::ActionResultBase& ack);
  static void OnPlayer_RemoveNoti(Shared::ActionResultBase& ack);
  static void OnPlayer_RemoveListNoti(Shared::ActionResultBase& ack);
  static void OnSector_EnterNoti(Shared::ActionResultBase& ack);
  static void OnSector_LeaveNoti(Shared::ActionResultBase& ack);
  static void OnFishing_EnterNoti(Shared::ActionResultBase& ack);
  static void OnFishing_ExitNoti(Shared::ActionResultBase& ack);
  static void OnFishing_EndNoti(Shared::ActionResultBase& ack);
  // The own fishing game's end, for the fishing hole screen; the fishing
  // feature installs it at assembly.
  static inline std::function<void(Shared::Fishing_EndNoti& noti)> onOwnFishingEnd;
  static void OnItem_RegenNoti(Shared::ActionResultBase& ack);
  static void OnItem_PickupNoti(Shared::ActionResultBase& ack);
  static void OnPlayer_ReturnHomeNoti(Shared::ActionResultBase& ack);
  static void OnPlayer_AniNoti(Shared::ActionResultBase& ack);
  static void OnPlayer_BuffNoti(Shared::ActionResultBase& ack);
  static void OnCharacter_ChangeNoti(Shared::ActionResultBase& ack);
  // Riders getting on an e-bike, off it, and finishing a ride; the end also
  // raises the shared e-bike score on the gauge. A spot the table lacks is
  // ignored.
  static void OnEBike_EnterNoti(Shared::ActionResultBase& ack);
  static void OnEBike_ExitNoti(Shared::ActionResultBase& ack);
  static void OnEBike_EndNoti(Shared::ActionResultBase& ack);
  // The e-bike ride and its ready pop-up, stepped with the world while open.
  void UiUpdate(float dt);
  // A world chat line: the HUD's panel (or the kept lines while it is
  // closed), and the sender's bubble when it stands within 15 across and 3
  // up or down of the local avatar.
  static void OnChat_MsgNoti(Shared::ActionResultBase& ack);
  // A parcel sold: filed with its area, and painted while the town map is
  // open. The all-zero parcel the client itself announces is ignored.
  static void OnTownInfoNoti(Shared::ActionResultBase& ack);

  // Friend notifications of the world hub and the friend chat of the chat
  // hub: they change the player data and the HUD's red dots, never an open
  // friend screen (the chat shows an arriving message).
  static void OnFriend_ReceiveNoti(Shared::ActionResultBase& ack);
  static void OnFriend_AddNoti(Shared::ActionResultBase& ack);
  static void OnFriend_DelNoti(Shared::ActionResultBase& ack);
  static void OnFriend_RecReqDelNoti(Shared::ActionResultBase& ack);
  static void OnFriendChat_MsgNoti(Shared::ActionResultBase& ack);

  // The friend list once the world has loaded, then every friend's chat.
  void ReqFriendInfo();
  // One chat-history request per friend, one a frame, not waiting for replies.
  void UpdateFriendChatList();
  // The two friend polls, each counting down its period by the step.
  void CalcFriendRenewalInfo(float dt);
  void CalcFriendConnect(float dt);
  // The friend screen has just renewed the friends: the next poll waits a full period.
  void RefreshFriendRenew() { _friendrenew_net_time = _friendrenew_net_interval; }

  // The outcome of a certification finished on an outside page: a success
  // marks it Complete, a cancelled one puts it back to Wait; a failed
  // notification changes nothing, and one without a result changes no state;
  // one about another user number is not the player's and is ignored.
  void OnAuthPassNoti(Shared::Auth_InfoNoti& noti);

  // The world's web pages on the top UI layer: the partner bank's chat page,
  // and the vertical exchange page that the world's bank boards open.
  void OnShowWorldWebview();
  void OnShowWorldExchangeWebview();
  // The partner bank's two apps, outside the application.
  void OnOpenOtherApp_VQBank();
  void OnOpenOtherApp_HalwynBank();
  // The partner bank's quest page of a quest group, outside the application.
  void ShowAllBankQuestWeb(std::int32_t groupId, std::int32_t countNum);

  // ---- The quest load and the daily quest reset
  // Asks for the quests; the reply goes on to the quest-men, whose reply arms
  // the daily check and goes on to the event quest, whose reply ends the
  // load with the empty town notice. A failed step shows its error and the
  // chain goes on without it.
  void ReqQuestInfo();
  void ReqQuestManInfo();
  void ConnectQuestEvent();
  // True while the load is on its way to the quest-men.
  bool IsLoadingQuestMen() const;
  // Runs `then` once that load has the quest-men in or failed to get them;
  // at once when no load is on its way to them.
  void AfterQuestMenLoad(std::function<void()> then);
  // The quest-man's figure at its spot; none for an unknown number or the
  // partner bank's quest-man.
  void CreateQuestMan(std::uint8_t qman_no, std::int16_t spot);
  // Each fixed step while the quests are loaded: a new UTC day reloads them,
  // and a server still on the old day is asked again hourly, five times.
  void CheckQuestInfoDate();
  // Progress pushed by the world hub.
  static void OnQuestValue_ChangeNoti(Shared::ActionResultBase& ack);
  // The partner bank's daily quest changed state on the server.
  static void OnVqHalwynBank_DailyQuest_Noti(Shared::ActionResultBase& ack);
  // What the quest feature adds, installed at assembly: the HUD's quest rows
  // from the quest-men, and the trail markers from the trails.
  static inline std::function<void()> checkHUDQuest;
  static inline std::function<void()> setTrailSpots;
  // Seconds between the retries of a reset the server has not taken yet.
  static constexpr double kQuestResetRetrySeconds = 3600;

  // The world's follow camera; set by the scene.
  engine::Handle<World::CameraControl> cam_ctrl;
  // The follow camera of the WORLD state, when the scene has one.
  static World::CameraControl* WorldCamera();
  // The layer of the ground and buildings, which hide the avatar from the camera.
  static constexpr int kCameraOcclusionMask = 1 << 11;

  // The quest-load and daily-reset machines; they keep their values across
  // a leave and a re-entry.
  QuestState _questState = QuestState_Ready;
  QuesetOverTimeCheck _quesetOverState = QuesetOverTimeCheck_None;
  // Daily-reset retries left.
  std::int32_t _nResetCnt = kQuestResetTries;
  // The retry wait, on the engine's stopwatch; none while it is stopped.
  std::optional<double> _stopwatch;
  // Whether the day look is showing.
  bool isDay = true;
  // The friend-renewal and friend-connect polls: their periods and countdowns.
  float _friendrenew_net_interval = 0;
  float _friendrenew_net_time = 0;
  float _friendConnect_net_interval = 0;
  float _friendConnect_net_time = 0;
  // The world's directional light, from the world object.
  engine::Handle<engine::Light> _objectLight_Day;
  // The links of the world object; none until it is created and again once
  // a leave has destroyed it.
  engine::Handle<World::WorldMapLinkObject> worldMapLinkObject;
  // The e-bike score gauge standing in the world.
  engine::Handle<World::EBikeGaugeForm> eBikeGauge;
  // Made on the first entry with weather on, and again after a leave.
  engine::Handle<Common::WeatherController> weatherController;

 private:
  // The local and text tables, the world scene, the world object, the look
  // and the weather.
  void InitWorld();
  void CreateWorldObject();
  // The world and chat notification handlers, each kept once.
  void AddNotiHandlers();
  void AddFriendNotiHandlers();
  void OnRoomEnterAck(Shared::ActionResultBase& ack);
  // The weather effect of the configuration: made and switched on, or off.
  void InitWeather();
  // The weather follows the local avatar.
  void UpdateWeather(const engine::Transform* avatar);
  // The camera comes in front of scenery between it and the avatar.
  void CastCameraRay(const engine::Transform& avatar);
  // The first step of the world load: the player's favourite parcels.
  void ConnectTownInfoReq();
  void OnTownInfoAck(const Shared::Town_InfoAck& ack);
  void OnQuestInfoAck(Shared::ActionResultBase& ack);
  void OnQuestManInfoAck(Shared::ActionResultBase& ack);
  // What waited for the quest-men, run once their step is over.
  void EndQuestMenLoad();
  // Today's UTC date, of the engine's clock.
  static engine::DateTime UtcToday();
  // The daily reset: the quest-men go, the quest screens close, and the
  // quests are asked for again.
  void ResetQuestDay();
  // The bank interior: its controller is set up on the first entry only.
  void EnterBank();

  void SetInitDayNight();
  void SetChangeSkyBoxOfTime();
  // The sky and water materials, each looked up while unset.
  void FindMaterials();
  // The transition to the day or night look: light, water and sky together.
  void PlayDayNight(bool day);

  std::vector<std::function<void()>> _afterQuestMenLoad;
  std::shared_ptr<engine::Material> _mtrDayTimeSkyBox;
  std::shared_ptr<engine::Material> _mtrWater;
  engine::Handle<World::Build_Bank> _buildBank;
  // Every object this state created; destroyed when the state is left.
  std::vector<engine::Handle<engine::GameObject>> _createObjects;
  engine::Handle<engine::GameObject> world_obj;
  engine::Handle<engine::GameObject> home_obj;
  engine::Handle<World::BankObject_World> bankObject_World;
  engine::Handle<World::BankObject_World> bankObject_World_2;
};

}  // namespace zarvo::vrell::GameManager
