#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/video_player.h"
#include "src/core/command_mgr.h"
#include "src/data/game_table_manager_base.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::World {

// The screen side of the world scene, one instance. It listens on the
// command bus beside the world logic and turns the same commands into what
// the player sees: the target icons, the screen of the building entered, the
// NPCs' talk and the music of the place. It also plays the full-screen
// videos and shows the greeting pop-ups on entering the world.
class Game_World : public engine::Component {
 public:
  using Action = std::function<void()>;
  using CommandInfo = brenn::system::CommandInfo;
  // A dialogue of text keys, started by the quest feature when it is there.
  using StartDialog = std::function<void(const std::vector<std::string>& keys)>;
  // A quest-man's turn when the quest feature holds that quest-man.
  using CheckQuestMan = std::function<bool(std::int64_t quest_man_id)>;

  // The greeting slider's preference: absent on a first entry, 1 while the
  // player keeps it.
  static constexpr const char* kAllowSliderPop = "Allow_Slider_Pop";
  // A full-screen video that has not started by then gives the world back.
  static constexpr float kVideoStartTimeOutSeconds = 20.0f;

  static inline engine::Handle<Game_World> _inst;
  // Fills the agro-fishery centre just opened for a building; the fishing
  // feature installs it at assembly.
  static inline std::function<void(std::uint32_t building_id)> initFisheryCenter;
  // Fills the synthesis screen just opened for a synthesis building (its
  // screen type and the entering command); the fishing feature installs it.
  static inline std::function<void(Common::Ui_Type screen, const CommandInfo& cmd)> initFishSynthetic;

  Game_World() : Component(false) {}

  // Takes the table registry and the main camera while unset, registers the
  // bus listener again (once, last), forgets the end action and the playing
  // flag and puts the full-screen player away.
  void SetInit();
  void CommandEvent(const CommandInfo& cmd);
  void CloseTarget();
  void SetRoomEnter(bool enter) { isMyRoomEnter = enter; }

  // A full-screen video: every screen closes, the main camera, the 3D UI and
  // the music stop, the loading cover is up until playback starts. A counted
  // video holds its reward button for `count_length` seconds.
  void ShowYouTubeAd(const std::string& url, std::int32_t count_length, Action endCallback, bool needCount);
  // The promotional video of the settings; only a test control plays it.
  void ShowYouTubeAd(Action endCallback);
  // Playback has started: the count screen takes over from the loading cover.
  void VideoStart();
  // The end of a full-screen video: back to the world with the HUD, the
  // main camera and the world music; the player is put away 0.5 s later.
  void OnFinishYoutube();
  void CloseYoutube();
  // The greeting pop-ups of an entry into the world.
  void OpeningPopup();
  void BankNPC(std::int64_t dialog_id);
  void ProcessBankQuestMan(std::int64_t dialog_id);

  // The talk keys of an NPC from the local talk table; empty without a row.
  static std::vector<std::string> NpcTalkKeys(std::int64_t npc_id);

  // Scene values: the square's big screen and the full-screen player.
  engine::Handle<engine::VideoPlayer> _youtubeCtr;
  engine::Handle<engine::VideoPlayer> _adYoutubeCtr;
  engine::Handle<engine::GameObject> _objTarget;
  const Shared::GameTableManagerBase* _gtMgr = nullptr;
  bool isMyRoomEnter = false;
  bool need_Count = true;
  std::int32_t _count_length = 0;
  bool _is_Playing_Video = false;

  // Installed by the quest feature at assembly; without them the NPCs and
  // quest-men stay silent.
  static inline StartDialog startDialog;
  static inline CheckQuestMan checkQuestMan;
  // The partner bank's quest-man, reached through its NPC's pop-up.
  static inline Action checkBankQuestMan;
  // The trail screen for the trail group of a tapped trail marker.
  static inline std::function<void(std::int32_t trail_group)> setTrailArea;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr float kCloseDelaySeconds = 0.5f;

  void OnBuildingEnter(const CommandInfo& cmd);
  void OnEventObject(const CommandInfo& cmd);
  void NpcTalk(std::int64_t npc_id);
  void Talk(const std::vector<std::string>& keys);
  // The world music at the music switch's volume.
  static void PlayWorldMusic();
  // Opens a screen of the type with the command that opened it.
  static void OpenWith(Common::Ui_Type type, const CommandInfo& cmd);
  // Hands the command's building id to the box screen just opened for it
  // (the temple, a lucky box), which prepares itself for that building.
  static void HandBuilding(Common::Ui_Type type, const CommandInfo& cmd);
  void PlayOnFullScreen(const std::string& url);
  void CancelStartTimeOut();

  engine::Handle<engine::GameObject> _mainCam;
  Action _actYoutubeFinishCallback;
  std::optional<std::uint64_t> start_time_out_;
};

}  // namespace zarvo::vrell::World
