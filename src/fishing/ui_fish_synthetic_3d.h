#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/fishing/fish_synthetic_3d.h"
#include "src/fishing/fish_synthetic_scroll_item.h"
#include "src/fishing/game_rec_mgr.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/config_fish_synthetic_spec.h"
#include "src/net/messages/fishing_records.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The synthetic fish the player owns as a 3D figure (UI_Fish_Synthetic_3D):
// the list newest first, turning, selling, and minting, which records one
// turn of the figure, lets the player review the clip, uploads it signed and
// sends the mint with the service's number for the clip. The minting runs as
// a phase machine stepped every frame and fed by the recorder's reports.
class UIFishSynthetic3D : public UiBase {
 public:
  enum class FishSynthetic3DPhase : std::int32_t {
    None = 0,
    Record_Start = 1,
    Record_1Phase = 2,
    Record_2Phase = 3,
    Record_3Phase = 4,
    Upload_Start = 5,
    Upload_Wait = 6,
    Upload_Complete = 7,
    Upload_Fail = 8,
    Upload_TimeOver = 9,
  };
  using RecState = GameManager::GameRecMgr::RecState;
  using GameRecState = GameManager::GameRecState;

  static constexpr float kStillSeconds = 1.0f;
  static constexpr float kTurnSeconds = 10.0f;
  static constexpr float kEndSeconds = 0.5f;
  static constexpr float kUploadWaitSeconds = 30.0f;
  static constexpr float kRevealSeconds = 1.4f;
  static constexpr int kDefaultFPS = 30;

  // The recording manager the client assembled; a screen built after it takes it.
  static inline engine::Handle<GameManager::GameRecMgr> assembledRecorder;

  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override;
  void BackEvent() override {}
  void CloseUI() { CloseLayer(); }
  void OnClickBackButton() { CloseLayer(); }

  // With a fish, the reward view of it; without, the list or the empty view.
  void Open3dPopup(const Shared::SyntheticFish_Data* fish);
  void ClickFish(const Shared::SyntheticFish_Data& fish);
  void ClearData();

  void OnClickLeftPointDown() { Turn(_leftrotationSpeed); }
  void OnClickRightPointDown() { Turn(_rightrotationSpeed); }
  void OnClickPointUP() { Turn(0); }
  void OnClickLeftPressDown() { Press(1); }
  void OnClickRightPressDown() { Press(-1); }
  void OnClickPressUP() { Press(0); }
  void OnClickSellButton();
  void OnClickNFTButton();

  void DoubleCheck();
  void SetNFTRecordMode();
  void RecordPhase_Start() { _cur_phase = FishSynthetic3DPhase::Record_Start; }
  void ActionComplete(GameRecState state, bool success, const std::optional<device::RecorderError>& error);
  void ActionSave(const std::string&) {}
  void UploadResult(bool success);
  void UploadTimeover();
  void OnConnectNFTReq();

  FishSynthetic3DPhase phase() const { return _cur_phase; }
  bool interrupted() const { return _reset_NFTPhase; }
  int targetFPS() const { return _targetFPS; }
  // Degrees the figure turned in the last recorded turn.
  float recordedTurn() const { return _recorded_turn; }
  const std::vector<engine::Handle<FishSyntheticScrollItem>>& rows() const { return _scrollItemList; }

  // Template settings.
  float _leftrotationSpeed = 130;
  float _rightrotationSpeed = -130;
  float _NFT_leftrotationSpeed = 36;
  float _scrollPressSpeed = 300;

  engine::Handle<GameManager::GameRecMgr> _Record_Manager;
  engine::Handle<engine::Transform> _trans_Body;
  engine::Handle<engine::ui::Text> _txt_Date, _txt_SellCount;
  engine::Handle<engine::ui::Image> _img_Goods;
  engine::Handle<FishSynthetic3D> _synthetic3D;
  engine::Handle<engine::GameObject> _obj_Reward_CloseButton, _tras_Content, _obj_UI, _obj_noneFish_UI, _obj_wait_ui,
      _obj_RewardEffect;

 protected:
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void Turn(float speed);
  void Press(float direction);
  void SetDefault();
  void SetFishData(const Shared::SyntheticFish_Data& fish);
  void OpenScrollData();
  void OpenNoneData();
  void OpenRewardData(const Shared::SyntheticFish_Data& fish);
  void ResetMinting();
  void StepPhase(float dt);
  void ShowWorldAround(bool shown);
  void SetBodyRotationNone();
  void ReqSell(Shared::SyntheticFish_Data fish);
  void OnSold(Shared::ActionResultBase& ack);
  void OnCompleteConnectNFT(Shared::ActionResultBase& ack);
  void OpenReview();
  void BackToList(const char* warning);
  engine::Routine RewardReveal();
  FishSyntheticScrollItem& RowAt(std::size_t index);

  bool _isRotating = false;
  float _current_rotationSpeed = 0;
  bool _isPressing = false;
  float _current_pressSpeed = 0;
  std::vector<engine::Handle<FishSyntheticScrollItem>> _scrollItemList;
  std::vector<engine::Handle<FishSyntheticScrollItem>> _rowPool;
  std::optional<engine::RoutineHandle> _reveal;
  std::optional<std::uint64_t> _record_start_call;

  FishSynthetic3DPhase _cur_phase = FishSynthetic3DPhase::None;
  float _deltaTime = 0;
  bool _reset_NFTPhase = false;
  std::optional<Shared::config_fish_synthetic_spec> _config_Data;
  int _targetFPS = kDefaultFPS;
  float _recorded_turn = 0;
  // The fish whose clip is being recorded or uploaded, taken when the
  // recording starts: the mint names this fish, whatever is shown by then.
  std::optional<Shared::SyntheticFish_Data> _minting_fish;
};

}  // namespace zarvo::vrell::Ui::Common
