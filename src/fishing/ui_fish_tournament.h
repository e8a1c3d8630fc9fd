#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "src/net/action_result_base.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The fishing contest screen (UI_FishTournament): the contest ticket bought
// for a fee in Qel, the free hook of each UTC day for ticket holders, the
// teleports to the contest holes and the rankings. Every click checks the
// contest period, the ticket and today's claim first.
class UIFishTournament : public UiBase {
 public:
  static constexpr std::uint32_t kFeeItem = 10011;
  static constexpr std::uint32_t kDefaultFee = 10000;

  static void Build(engine::GameObject& root);

  void SetInit() override;
  void BackEvent() override { CloseLayer(); }

  static bool CheckEventDate();
  static std::uint32_t GetFeePrice();
  static bool HasTicket();
  static bool HookClaimedToday();

  // Once, before the root is known: the label colour from its text.
  void FirstSetData();
  void SetDatas();
  void SetInfoData();
  void SetStateData();
  void OnValueChangeInfoGroup(bool isOn);
  void OnValueChangeStateGroup(bool isOn);
  void OnClickFeeButton();
  void ReqTournamentFee();
  void OnClickHookButton();
  void ReqFreeHook();
  void OnClickTeleportButton(std::uint32_t building_id);
  void OnClickRankButton();

  engine::Handle<engine::ui::Toggle> _toggle_Info, _toggle_State;
  engine::Handle<engine::GameObject> _obj_InfoGroup, _obj_StateGroup, _obj_Fee_Button, _obj_Fee_Complete_Button,
      _obj_Hook_Button, _obj_Hook_Complete_Button, _obj_Popup;
  engine::Handle<engine::ui::Text> _txt_Period, _txt_PayFee, _txt_Popup;
  std::vector<engine::Handle<engine::ui::Text>> _obj_Texts;
  // The active tab label's colour as the layout gives it, and parsed.
  std::string _txt_TgOn = "#2F80ED";
  engine::Color _color_TgOn = engine::Color::blue();

 private:
  void SetToggleText(int num);
  void Warn(const char* key);
  void OnFeeAck(Shared::ActionResultBase& ack);
  void OnHookAck(Shared::ActionResultBase& ack);
  bool first_set_ = false;
};

}  // namespace zarvo::vrell::Ui::Common
