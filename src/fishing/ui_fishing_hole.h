#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/fishing/fishing_hole_3d.h"
#include "src/net/messages/fishing_messages.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The fishing hole screen (UI_FishingHole, a 3D screen): the hook choice, the
// ring game on the fish line, the wait for the server's result and the catch
// shown fish by fish. The entry opens it on a seat; the world closes it on
// the own exit notice and hands it the own end notice.
class UIFishingHole : public UiBase {
 public:
  enum class FishingHolePhase : std::int32_t { None = 0, UI_Hole = 1, UI_Fishing = 2, UI_Result = 3 };

  static constexpr std::uint32_t common_Hook_ID = 10009;
  static constexpr std::uint32_t gold_Hook_ID = 10010;
  // The fish images of the line; the start reply numbers them from 1.
  static constexpr int kFishImages = 10;

  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override;
  void BackEvent() override;

  void InitData(const Shared::Fishing_EnterAck* ack);
  // The own game's end; applied to the player's data even while hidden.
  void SetResultData(Shared::Fishing_EndNoti& noti);

  void OnClickFishingStartButton(int num);
  void ReqFishingStart();
  void OnClickForceQuit();
  void OnClickCloseButton() { CloseLayer(); }
  void OnClickCloseButtonWithReq();
  void OnClickWaitButton();
  void OnClickFinishButton() { SetResultPanel(); }

  // The ring game.
  void SetFishData(const Shared::Fishing_StartAck& ack);
  void StartFishing();
  // The cursor met a fish image (0-based).
  void StartRingTween(int fish_num);
  float GetRandomFloat();
  void OnClickRing();
  void SendFishingPlay(bool hit);
  void ResetRing();

  FishingHolePhase phase() const { return _cur_Phase; }
  // A ring runs, and whether a tap now would catch its fish.
  bool RingRunning() const { return _running_Ring.has_value(); }
  bool RingInWindow() const { return _running_Ring && _trans_Ring && _trans_Ring->localScale().x <= _hit_Second; }
  bool ResultReceived() const { return _is_Received_Result; }
  std::uint32_t building_id() const { return _building_id; }
  int success_count() const { return _success_Count; }
  // The fish point: the avatar's stat, the whole of the actor's current
  // fishing and the fishing god's bonus.
  std::int64_t GetFishStat() const;

  // Settings of the screen object.
  std::uint16_t _rejection_Second = 10;
  std::uint32_t _hole_East = 22;
  std::uint32_t _hole_West = 23;
  std::uint32_t _hole_Cat = 27;
  std::uint32_t _hole_Ice = 31;
  std::int64_t _fish_Achiev_Stat = 50;
  std::int32_t _CommonHook_Use_Cnt = 1;
  std::int32_t _GoldHook_Use_Cnt = 1;
  float _f_Flow_Second = 42;
  float _hit_Second = 1.5f;  // the ring scale at or below which a tap catches
  float _f_Slow = 1.2f;
  float _f_Normal = 0.9f;
  float _f_Fast = 0.6f;
  engine::Vector2 _v2_end{1200, 0};
  std::mt19937 random{std::random_device{}()};

  // Scene parts.
  engine::Handle<engine::GameObject> _obj_FishingHole, _obj_Fishing, _obj_ResultPanel;
  engine::Handle<engine::ui::Text> _txt_Title, _txt_Fish_Stat, _txt_Rejection_Count, _txt_remain_Fishing;
  engine::Handle<engine::ui::Text> _txt_CommonHook_Title, _txt_CommonHook_Desc, _txt_CommonHook_Have,
      _txt_CommonHook_Use;
  engine::Handle<engine::ui::Text> _txt_GoldHook_Title, _txt_GoldHook_Desc, _txt_GoldHook_Have, _txt_GoldHook_Use;
  engine::Handle<engine::ui::Image> _img_CommonHook_Icon, _img_GoldHook_Icon;
  engine::Handle<engine::GameObject> _obj_Light, _obj_WaitPanel, _obj_ExitButton;
  engine::Handle<engine::ui::Button> _btn_WaitPanel;
  engine::Handle<engine::ui::Image> _img_Result_Bg;
  engine::Handle<engine::ui::Text> _txt_Result_Suc_Cnt, _txt_SuccessCnt;
  engine::Handle<engine::GameObject> _obj_Fish_Suc, _obj_Fish_Fail, _obj_Finish;
  engine::Handle<engine::ui::RectTransform> _rect_Cursor;
  std::vector<engine::Handle<engine::ui::RectTransform>> _List_Fishs;
  std::vector<engine::Handle<engine::GameObject>> _List_Suc_Fishs, _List_Fail_Fishs;
  engine::Handle<engine::GameObject> _obj_RingPanel, _obj_Hit, _obj_Ready, _obj_Success, _obj_Goal;
  engine::Handle<engine::ui::Button> _btn_Hit;
  engine::Handle<engine::Transform> _trans_Ring;
  engine::Handle<engine::ui::Image> _img_image_01, _img_image_02;
  engine::Handle<engine::Animator> _ani;
  engine::Handle<FishingHole_3D> _fishingHole_3D;
  std::vector<std::shared_ptr<engine::Sprite>> _spr_Grade;

 protected:
  void Update() override;

 private:
  void ReqExit();
  void SetConfigData();
  void SetPhaseActivation(FishingHolePhase phase);
  void SetRemainData();
  void SetHookData();
  void SetRejection();
  void RejectionStep();
  void StopRejection();
  // The start's reply, for the hook that start sent during the stay `stay`.
  void OnStartAck(Shared::ActionResultBase& ack, std::uint32_t hook, std::uint32_t stay);
  void StartResultWait();
  void NotiError();
  void SetResultPanel();
  void CheckFishGod();
  void ResetAll();
  void RingRunOut(int fish_num);
  void StartFishingCountTween();
  void ClearAllTween();
  static void ClearTween(engine::tween::Tween& tween);
  void ShowHud(bool show);

  FishingHolePhase _cur_Phase = FishingHolePhase::None;
  std::uint32_t _obj_id = 0;
  std::uint32_t _building_id = 0;
  std::uint32_t _cur_Hook_id = 0;
  float _fishing_Flow_Second = 0;
  std::uint16_t _rejection_count = 0;
  bool _is_Received_Result = false;
  bool _is_Achieved_FishGod = false;
  std::vector<std::unique_ptr<Shared::GiftResultBase>> _giftResults_List;
  std::vector<std::int64_t> _fish_StatGet_List;
  std::vector<std::uint8_t> _fish_num_List;
  std::vector<float> _random_Pos_List;
  int _cur_Index = 0;
  int _success_Count = 0;
  // The ring running now, if any; a ring still running when the next fish
  // comes ends as a run-out first.
  std::optional<int> _running_Ring;
  engine::tween::Tween _tween_Cursor, _tween_Ring, _tween_Count, _tween_Suc, _tween_Goal;
  std::uint64_t _rejection_Invoke = 0;
  std::uint64_t _wait_Invoke = 0;
  std::vector<std::uint64_t> _reset_Invokes;
  // Counts the closes: a start's reply from before the last one is of a stay
  // that has ended.
  std::uint32_t _stay = 0;
};

}  // namespace zarvo::vrell::Ui::Common
