/*
 * Turns the commands of the command bus into the world's screens, music, talks and full-screen
 * videos. SetInit takes the tables and the camera and registers the listener; after that
 * CommandEvent receives the commands and passes building entries to OnBuildingEnter and event
 * objects to OnEventObject, from where a talk runs through NpcTalk. Other features are reached
 * through hooks that may be unset, and the UI root may be null, so both are tested before use. A
 * video runs from ShowYouTubeAd through VideoStart to OnFinishYoutube, which share one callback,
 * one count setting and one playing flag, so there is one video at a time.
 */
#include "src/world/game_world.h"

#include <utility>

#include "platform/engine/camera.h"
#include "platform/prefs/player_prefs.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/picture_address_manager.h"
#include "src/ui/popup_close_action.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_state.h"
#include "src/ui/ui_type.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud.h"
#include "src/world/town_screens.h"
#include "src/world/ui_youtube_count.h"

namespace zarvo::vrell::World {

namespace {

using brenn::system::CommandMgr;
using brenn::system::CommandType;
using Common::Ui_Type;
using GameManager::SoundManager;
using Shared::eBuildingType;
using Util::StringFormat;

// Has two uses: its value is compared with the building of a gate, and its address is the key
// under which the command listener is registered.
constexpr std::int64_t kWorldBuilding = 11;
// The partner bank's two NPCs: its quest-man and its advisor.
constexpr std::int64_t kBankQuestNpc = 100;
constexpr std::int64_t kBankAdviceNpc = 101;
// The guide videos are opened from the guide screen, which comes back after.
constexpr Ui_Type kGuideScreen = Ui_Type::UI_Guide;

Ui::UiRoot* Root() { return Ui::UiRoot::inst ? Ui::UiRoot::inst.get() : nullptr; }

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

void Set3DUi(bool value) {
  if (engine::GameObject* ui3d = system::HierarchyMgr::Instance().ui_object_3dUi()) ui3d->SetActive(value);
}

// Missing tables and an unknown building both give None, so callers treat them like an ordinary
// building without a special screen.
eBuildingType BuildingType(const Shared::GameTableManagerBase* tables, std::int64_t building_id) {
  if (tables == nullptr) return eBuildingType::None;
  const auto buildings = tables->Get<Table::BuildingInfoTable>();
  const Shared::building_info_spec* row =
      buildings ? buildings->TryGet(static_cast<std::uint32_t>(building_id)) : nullptr;
  return row ? row->type : eBuildingType::None;
}

std::string Text(const char* key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

void Game_World::Awake() {
  // The first instance keeps the place; OnDestroy clears it only for that instance, so a second
  // one going away does no harm.
  if (!_inst) _inst = this;
}

void Game_World::OnDestroy() {
  // Object and key must be the same pair that SetInit registered, or the listener would stay
  // behind.
  CommandMgr::Instance().RemoveListener(this, reinterpret_cast<const void*>(&kWorldBuilding));
  if (_inst == this) _inst = nullptr;
}

void Game_World::SetInit() {
  // Borrowed from the table manager, which stays the owner. If the tables are not in yet this
  // remains null and the next SetInit tries again.
  if (_gtMgr == nullptr) _gtMgr = Table::TableMgr::Instance().game_table_mgr.get();
  // The camera object is remembered because the videos switch it off, and OnFinishYoutube needs it
  // to switch it on again.
  if (!_mainCam) {
    if (engine::Camera* camera = engine::Camera::main()) _mainCam = &camera->gameObject();
  }
  // Once, and the last listener after every set-up.
  CommandMgr& bus = CommandMgr::Instance();
  const void* key = reinterpret_cast<const void*>(&kWorldBuilding);
  // Removing first keeps a repeated SetInit from registering twice, which would handle each
  // command twice.
  bus.RemoveListener(this, key);
  bus.AddListener({this, key, [self = engine::Handle<Game_World>(this)](brenn::system::CommandInfo cmd) {
                     if (self) self->CommandEvent(cmd);
                   }});
  _actYoutubeFinishCallback = nullptr;
  _is_Playing_Video = false;
  isMyRoomEnter = false;
  // A time-out left from an earlier video would otherwise fire after this reset and run the finish
  // of a video that no longer counts.
  CancelStartTimeOut();
  if (_adYoutubeCtr) {
    _adYoutubeCtr->Stop();
    _adYoutubeCtr->gameObject().SetActive(false);
  }
}

void Game_World::CloseTarget() {
  if (Ui::UiRoot* ui = Root()) ui->CloseTargetICon();
}

void Game_World::OpenWith(Ui_Type type, const CommandInfo& cmd) {
  Ui::UiRoot* ui = Root();
  if (ui == nullptr) return;
  // The screen gets the whole command, so it can read whichever parameters it needs; without a
  // screen the command is dropped.
  if (Ui::Common::UiBase* screen = ui->GetOpenUi(type)) screen->SetCommandInfo(cmd);
}

// Gives the building number in param_2 to a screen that is already active. Callers open the screen
// first, otherwise nothing is handed over.
void Game_World::HandBuilding(Ui_Type type, const CommandInfo& cmd) {
  Ui::UiRoot* ui = Root();
  Ui::Common::UiBase* screen = ui ? ui->UiGet(type) : nullptr;
  if (screen && screen->gameObject().activeSelf()) screen->SetDataValue(static_cast<std::uint32_t>(cmd.param_2));
}

void Game_World::PlayWorldMusic() {
  SoundManager& sound = SoundManager::Instance();
  // The volume is set again each time because the bank room changes it on entry; this brings back
  // the player's own music setting.
  sound.SetVolume(Common::SoundType_BGM, sound.isSoundOnoff_Music);
  sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_World_BGM);
}

void Game_World::CommandEvent(const CommandInfo& cmd) {
  Ui::UiRoot* ui = Root();
  switch (cmd.command_type) {
    case CommandType::CMD_ITEM_TARGET_ON:
      if (ui) ui->ShowTarget(cmd);
      break;
    case CommandType::CMD_ITEM_TARGET_GET:
    case CommandType::CMD_ITEM_TARGET_OUT:
    case CommandType::CMD_EVENTOBJ_TARGET_OUT:
      CloseTarget();
      break;
    case CommandType::CMD_GO_TOWN:
      if (ui) ui->CloseAllUi();
      // Here the town number is in param_1, while entering a town building takes it from param_2.
      if (TownScreens::openTown) TownScreens::openTown(static_cast<std::int32_t>(cmd.param_1));
      OpenWith(Ui_Type::Ui_House, cmd);
      break;
    case CommandType::CMD_GO_HOME:
      CloseTarget();
      // The town is closed before the screens, and the house screen comes last so that CloseAllUi
      // does not shut it again.
      if (TownScreens::closeTown) TownScreens::closeTown();
      if (ui) ui->CloseAllUi();
      OpenWith(Ui_Type::Ui_House, cmd);
      break;
    case CommandType::CMD_GO_MY_HOME:
    case CommandType::CMD_RETURN_HOME:
      // Both commands lead to the house screen; only being sent home closes the target icon
      // explicitly.
      if (cmd.command_type == CommandType::CMD_RETURN_HOME) CloseTarget();
      if (ui) ui->CloseAllUi();
      OpenWith(Ui_Type::Ui_House, cmd);
      break;
    case CommandType::CMD_GO_WORLD:
    case CommandType::CMD_BUILDING_EXIT:
      if (ui) ui->OpenUi(Ui_Type::Ui_MainHud);
      CloseTarget();
      break;
    case CommandType::CMD_BUILDING_TARGET_ON:
      if (BuildingType(_gtMgr, cmd.param_2) == eBuildingType::SquareScreen) {
        // The world music gives way to the video of the square. It stops even when there is no
        // video player; CMD_BUILDING_TARGET_OUT starts it again.
        SoundManager::Instance().StopSoundType(Common::SoundType_BGM);
        if (_youtubeCtr) {
          Common::PictureAddressManager::Instance().PlayYoutubePlayer(Common::E_PICTURE_ADDRESS_LOCATION::square,
                                                                  *_youtubeCtr);
        }
      } else if (ui) {
        ui->ShowBuildTarget(cmd);
      }
      break;
    case CommandType::CMD_BUILDING_ENTER:
      OnBuildingEnter(cmd);
      break;
    case CommandType::CMD_BUILDING_TARGET_OUT:
      if (BuildingType(_gtMgr, cmd.param_2) == eBuildingType::SquareScreen) {
        // Mirrors CMD_BUILDING_TARGET_ON: the video ends first, then the world music takes over
        // again.
        Common::PictureAddressManager::Instance().StopYoutubePlayer();
        PlayWorldMusic();
      } else {
        CloseTarget();
      }
      break;
    case CommandType::CMD_EVENTOBJ_TARGET_ON:
      if (ui) ui->ShowBuildingOnTarget(cmd);
      break;
    case CommandType::CMD_EVENTOBJ_TRIGGEROFF:
      OnEventObject(cmd);
      break;
    default:
      break;
  }
}

void Game_World::OnBuildingEnter(const CommandInfo& cmd) {
  Ui::UiRoot* ui = Root();
  // Looked up once for the whole entry; an unknown building ends as None, which closes the target
  // and opens nothing.
  const eBuildingType type = BuildingType(_gtMgr, cmd.param_2);
  if (type == eBuildingType::SquareScreen) {
    if (ui) ui->CloseAllUi();
  } else {
    CloseTarget();
  }
  // The exchanges open over what is open; every other building screen closes
  // the screens first.
  const auto openAlone = [&](Ui_Type screen) {
    // Closing has to come before opening, or the new screen would be closed with the others. The
    // lambda captures by reference and is used within this call only.
    if (ui) ui->CloseAllUi();
    OpenWith(screen, cmd);
  };
  switch (type) {
    case eBuildingType::Town:
      if (ui) ui->CloseAllUi();
      // The town is opened between closing the old screens and handing the command to the town
      // screen, so that screen finds its town chosen.
      if (TownScreens::openTown) TownScreens::openTown(static_cast<std::int32_t>(cmd.param_2));
      OpenWith(Ui_Type::Ui_Town, cmd);
      break;
    case eBuildingType::Hotel:
      openAlone(Ui_Type::Ui_House);
      break;
    case eBuildingType::Yard:
      openAlone(Ui_Type::UI_Forecourt_HUD);
      break;
    case eBuildingType::Bank: {
      SoundManager& sound = SoundManager::Instance();
      sound.SetBankRoomVolume(static_cast<std::int32_t>(eBuildingType::Bank));
      sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_Bank_BGM);
      if (ui) {
        if (auto* hud = ui->GetOpenUi<Ui::Game_Hud>(Ui_Type::Ui_MainHud)) {
          // The minimap stays off inside the bank; the gate back to the world, in OnEventObject,
          // switches it on again together with the world music.
          hud->ActivationHUDMiniMap(false);
          hud->SetCommandInfo(cmd);
        }
      }
      GameManager::AdBrixManager& analytics = GameManager::AdBrixManager::Instance();
      analytics.CallCustomEvent("Enter_To_Bank");
      analytics.SendEnterBankUniq();
      break;
    }
    case eBuildingType::DumpSite:
      // No CloseAllUi here or in the next two cases: the exchanges lie over the screens that are
      // open.
      OpenWith(Ui_Type::Ui_Store_Trash, cmd);
      break;
    case eBuildingType::RecycleCenter:
      OpenWith(Ui_Type::Ui_Store_Bottle, cmd);
      break;
    case eBuildingType::WorkShop:
      OpenWith(Ui_Type::Ui_Store_Tree, cmd);
      break;
    case eBuildingType::BlessTemple:
      openAlone(Ui_Type::Ui_BlessBox);
      // The screen gets the command first and the building number after it, since HandBuilding
      // passes over a screen that is not active.
      HandBuilding(Ui_Type::Ui_BlessBox, cmd);
      break;
    case eBuildingType::AgroFisheryMarket:
      openAlone(Ui_Type::UI_AgroFisheryCenter);
      // The hook runs after the screen has been opened, so it can fill it.
      if (initFisheryCenter) initFisheryCenter(static_cast<std::uint32_t>(cmd.param_2));
      break;
    case eBuildingType::FishSyntheticFacility:
      openAlone(Ui_Type::UI_Fish_Synthetic);
      if (initFishSynthetic) initFishSynthetic(Ui_Type::UI_Fish_Synthetic, cmd);
      break;
    case eBuildingType::FishSyntheticShop:
      // A 3D screen: the feature opens it under the 3D root.
      if (ui) ui->CloseAllUi();
      if (initFishSynthetic) initFishSynthetic(Ui_Type::UI_Fish_Synthetic_3D, cmd);
      break;
    case eBuildingType::FishSyntheticPass:
      openAlone(Ui_Type::UI_Fish_Synthetic_Pass);
      if (initFishSynthetic) initFishSynthetic(Ui_Type::UI_Fish_Synthetic_Pass, cmd);
      break;
    default:
      break;
  }
}

void Game_World::OnEventObject(const CommandInfo& cmd) {
  Ui::UiRoot* ui = Root();
  // For event objects param_6 is the kind of collider and param_2 the number of the thing touched,
  // be it a building, an NPC or a spot.
  switch (static_cast<CollFormType>(cmd.param_6)) {
    case CollFormType::Gate:
      // Other gates are ignored: only the one with building 11 restores the world's music,
      // broadcasts and minimap.
      if (cmd.param_2 != kWorldBuilding) break;
      PlayWorldMusic();
      Ui::Common::BroadcastManager::Instance().ShowBroadcastUI();
      if (ui) {
        if (auto* hud = ui->GetOpenUi<Ui::Game_Hud>(Ui_Type::Ui_MainHud)) hud->ActivationHUDMiniMap(true);
        ui->ShowSectionToast(3);
      }
      break;
    case CollFormType::Npc:
      NpcTalk(cmd.param_2);
      break;
    case CollFormType::Quest_Man:
      // The result does not matter here, as there is no other talk to fall back on; NpcTalk does
      // use it.
      if (checkQuestMan) checkQuestMan(cmd.param_2);
      break;
    case CollFormType::Trail_Spot:
      if (setTrailArea) setTrailArea(static_cast<std::int32_t>(cmd.param_2));
      break;
    case CollFormType::Random_Box:
      if (ui) ui->OpenUi(Ui_Type::UI_LuckyBox);
      // Follows the opening, because the number goes only to an active screen.
      HandBuilding(Ui_Type::UI_LuckyBox, cmd);
      break;
    case CollFormType::EBike_Screen:
      if (ui) ui->OpenUi(Ui_Type::Ui_BikeGameScore);
      break;
    case CollFormType::Fishing_Screen:
      CloseTarget();
      // Opened afresh on the fish panel, as from the world it always starts.
      if (ui) ui->UiOpen(Ui_Type::UI_FishRanking);
      break;
    default:
      CloseTarget();
      break;
  }
}

// The table holds a number of lines for each NPC, and the keys are built from it: NPC 7 with 3
// lines gives 7_0, 7_1 and 7_2. An NPC the table lacks gives no keys and stays silent.
std::vector<std::string> Game_World::NpcTalkKeys(std::int64_t npc_id) {
  const auto& talks = Table::TableMgr::Instance().dicNpcTalk;
  const auto it = talks.find(std::to_string(npc_id));
  if (it == talks.end()) return {};
  const std::int32_t lines = it->second;
  // A count of 0 or 1 still gives the first line, so a listed NPC has something to say.
  if (lines < 2) return {StringFormat::Format("{0}_0", npc_id)};
  std::vector<std::string> keys;
  for (std::int32_t i = 0; i < lines; ++i) keys.push_back(StringFormat::Format("{0}_{1}", npc_id, i));
  return keys;
}

void Game_World::NpcTalk(std::int64_t npc_id) {
  // A quest-man standing as an NPC takes its own turn.
  if (checkQuestMan && checkQuestMan(npc_id)) return;
  // The bank's two NPCs do not use the talk table; they are sorted out before their keys would be
  // looked up.
  if (npc_id == kBankQuestNpc || npc_id == kBankAdviceNpc) {
    BankNPC(npc_id);
    return;
  }
  const std::vector<std::string> keys = NpcTalkKeys(npc_id);
  if (!keys.empty()) Talk(keys);
}

void Game_World::Talk(const std::vector<std::string>& keys) {
  // The UI changes to the quest state before the dialog starts, and does so even when no dialog
  // hook is set.
  if (Ui::UiRoot* ui = Root()) ui->SetSTate(Ui::UiState_Quest);
  if (startDialog) startDialog(keys);
}

void Game_World::BankNPC(std::int64_t dialog_id) {
  if (dialog_id == kBankAdviceNpc) {
    const auto& config = Table::TableMgr::Instance().configData;
    // The advice screen opens only when the configuration turns it on; without the configuration
    // or the flag, the advisor speaks his first line.
    if (config && config->activeWithTalk) {
      if (Ui::UiRoot* ui = Root()) {
        if (Ui::Common::UiBase* pop = ui->GetOpenUi(Ui_Type::UI_FinancialAdvice)) pop->SetDataValue(true);
      }
    } else {
      Talk({StringFormat::Format("{0}_0", dialog_id)});
    }
  } else if (dialog_id == kBankQuestNpc) {
    ProcessBankQuestMan(dialog_id);
  }
}

void Game_World::ProcessBankQuestMan(std::int64_t dialog_id) {
  Ui::UiRoot* ui = Root();
  if (ui == nullptr) return;
  auto* pop = ui->UiOpen<Ui::Common::PopupCloseAction>(Ui_Type::UI_Pop_CloseAction,
                                                      ui->GetParent(Common::E_Ui_Root_Popup));
  if (pop == nullptr) return;
  // The popup's button may be pressed long after this call, so the talk goes through a handle and
  // not a bare pointer.
  const engine::Handle<Game_World> self(this);
  // Closing the box chooses neither the quiz nor the talk.
  pop->OpenDoublePop(
      Text("VQ_Bank_Npc_Title"), Text("VQ_Bank_Npc_Text"), Text("VQ_Bank_Npc_Quiz_Button_1"),
      Text("VQ_Bank_Npc_Quiz_Button_2"),
      [] {
        // A static hook, so unlike the talk below it needs no live Game_World.
        if (checkBankQuestMan) checkBankQuestMan();
      },
      [self, dialog_id] {
        if (self) self->Talk({StringFormat::Format("{0}_0", dialog_id)});
      },
      nullptr);
}

// ---- Full-screen videos

void Game_World::ShowYouTubeAd(const std::string& url, std::int32_t count_length, Action endCallback,
                               bool needCount) {
  // The callback and the count settings are stored before playback begins, because VideoStart and
  // OnFinishYoutube read them later.
  _actYoutubeFinishCallback = std::move(endCallback);
  need_Count = needCount;
  _count_length = count_length;
  Ui::UiRoot* ui = Root();
  if (ui) ui->CloseAllUi();
  SetActive(_mainCam, false);
  PlayOnFullScreen(url);
  if (ui) {
    // Shown after CloseAllUi so that it stays up as a cover; VideoStart or OnFinishYoutube takes
    // it away.
    ui->ShowLoading();
    ui->SetSTate(Ui::UiState_ADVideoPlay);
  }
  Set3DUi(false);
  SoundManager::Instance().StopSoundType(Common::SoundType_BGM);
  // Playback is reported only for videos with a count, not for guide videos.
  if (needCount) {
    GameManager::AdBrixManager::Instance().SendPlayYoutube(url, Common::E_PICTURE_ADDRESS_LOCATION::quest);
  }
  // A video that never starts would leave the player behind the cover with
  // the camera off: the world comes back the way a finished video brings it.
  CancelStartTimeOut();
  // The time-out is kept so that VideoStart, OnFinishYoutube and SetInit can cancel it; whichever
  // comes first ends the wait.
  start_time_out_ = Invoke(
      [this] {
        // This call has already fired, so its handle is cleared first and OnFinishYoutube does not
        // try to cancel it.
        start_time_out_.reset();
        if (!_is_Playing_Video) OnFinishYoutube();
      },
      kVideoStartTimeOutSeconds);
}

void Game_World::ShowYouTubeAd(Action endCallback) {
  _actYoutubeFinishCallback = std::move(endCallback);
  need_Count = true;
  _count_length = 0;
  if (Ui::UiRoot* ui = Root()) ui->CloseAllUi();
  SetActive(_mainCam, false);
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  // The address comes from the settings, with a built-in default for when the settings are not
  // there.
  PlayOnFullScreen(settings ? settings->strAdVideoUrl : std::string(Data::GameSetMgr::kDefaultAdVideoUrl));
  if (Ui::UiRoot* ui = Root()) ui->SetSTate(Ui::UiState_ADVideoPlay);
  SoundManager::Instance().StopSoundType(Common::SoundType_BGM);
}

void Game_World::PlayOnFullScreen(const std::string& url) {
  // Without a player nothing starts. The time-out of the longer ShowYouTubeAd then brings the
  // world back.
  if (!_adYoutubeCtr) return;
  // The object is inactive between videos, so it is switched on before it is given a source and
  // told to play.
  _adYoutubeCtr->gameObject().SetActive(true);
  _adYoutubeCtr->set_source(engine::VideoSource::Url);
  _adYoutubeCtr->set_url(url);
  _adYoutubeCtr->Play();
}

void Game_World::VideoStart() {
  // A second start signal for the same video is ignored, so the count does not begin again.
  if (_is_Playing_Video) return;
  CancelStartTimeOut();
  Ui::UiRoot* ui = Root();
  if (ui) ui->CloseLoading();
  _is_Playing_Video = true;
  Ui::Common::BroadcastManager::Instance().HideBroadcastUI();
  auto* count = ui ? ui->GetOpenUi<Ui::UIYoutubeCount>(Ui_Type::Ui_YoutubeCount) : nullptr;
  if (count == nullptr) return;
  const engine::Handle<Game_World> self(this);
  const auto finish = [self] {
    if (self) self->OnFinishYoutube();
  };
  if (need_Count) {
    // A counted video gets its length and a guide video gets none; both end through the same
    // finish action.
    count->SetCount(_count_length, finish);
  } else {
    count->SetGiude(finish);
  }
}

void Game_World::OnFinishYoutube() {
  CancelStartTimeOut();
  Ui::UiRoot* ui = Root();
  if (ui) {
    // Closes the screens first and opens the HUD after, so the HUD is what remains.
    ui->CloseLoading();
    ui->CloseAllUi();
    ui->OpenUi(Ui_Type::Ui_MainHud);
  }
  _is_Playing_Video = false;
  Ui::Common::BroadcastManager::Instance().ShowBroadcastUI();
  // The camera is back on before the callback runs, so the action finds the world visible.
  SetActive(_mainCam, true);
  // A copy: the action may start another video, which replaces it.
  if (Action action = _actYoutubeFinishCallback) action();
  // The player object is switched off after a short delay, not together with the screens.
  Invoke([this] { CloseYoutube(); }, kCloseDelaySeconds);
  if (ui) ui->SetSTate(Ui::UiState_HUD);
  PlayWorldMusic();
  Set3DUi(true);
  // The guide screen opens last, over the HUD, and only after a guide video, which is one without
  // a count.
  if (!need_Count && ui) ui->OpenUi(kGuideScreen);
}

void Game_World::CloseYoutube() {
  if (_adYoutubeCtr) _adYoutubeCtr->gameObject().SetActive(false);
}

void Game_World::CancelStartTimeOut() {
  // May be called with nothing pending. Clearing the handle keeps a later call from cancelling the
  // same time-out twice.
  if (start_time_out_) CancelInvoke(*start_time_out_);
  start_time_out_.reset();
}

// ---- Greetings

void Game_World::OpeningPopup() {
  Ui::UiRoot* ui = Root();
  if (!prefs::PlayerPrefs::HasKey(kAllowSliderPop)) {
    // The first run stores 1 and shows the slider; later runs show it only while the stored value
    // is still 1. The value is written even when there is no UI root.
    prefs::PlayerPrefs::SetInt(kAllowSliderPop, 1);
    if (ui) ui->OpenUi(Ui_Type::UI_PopSlider);
  } else if (prefs::PlayerPrefs::GetInt(kAllowSliderPop) == 1) {
    if (ui) ui->OpenUi(Ui_Type::UI_PopSlider);
  }
  if (ui == nullptr) return;
  const Player::PlayerData& player = Player::PlayerData::Instance();
  const auto& config = Table::TableMgr::Instance().configData;
  if (player.loginState != Shared::eLoginState::Intergration_Login_Email_ReCerti) {
    const engine::DateTime now = engine::Engine::Current().clock().Now();
    // The start belongs to the period and the end does not: from 10:00 to 12:00 the popup shows at
    // 10:00 but no longer at 12:00. Without a configuration it does not show.
    if (config && config->timeLoginEventPopStart <= now && config->timeLoginEventPopEnd > now) {
      // The configuration holds a text key and a font size, not the text itself: the key is
      // translated first and the size is wrapped around the result.
      ui->ShowSingleWarringPop(Text("join_popup_head"),
                               StringFormat::Format("<size={0}>{1}</size>", config->strLoginEventPopStringFontSize,
                                                    Text(config->strLoginEventPopStringKey.c_str())));
    }
  } else if (player.emaile_State == Player::E_Email_State::Email_LoginState_ReCerti) {
    ui->ShowPopup(Common::E_Popup_Single_Button_Single_Action, Text("UILoginType_Zub_emailset_title"),
                  Text("UILoginType_Zub_emailset_text"), Text("UILoginType_Zub_emailset_button"), std::string(),
                  std::string(), [] {
                    // The button is pressed later, when the UI root may be gone, so it is looked
                    // up again here and not captured.
                    if (Ui::UiRoot::inst) Ui::UiRoot::inst->OpenUi(Ui_Type::Ui_Pop_MyInfo);
                  },
                  nullptr, 0, true);
  }
}

}  // namespace zarvo::vrell::World
