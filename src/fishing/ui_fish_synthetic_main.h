#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/fishing/ui_fish_synthetic_tool_shop.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The main synthesis screen (UI_Fish_Synthetic) of a synthesis facility: the
// player's fish stat unlocks the PRO and Master grades, a grade opens the
// synthesis panel, and the tool button the tool shop.
class UIFishSynthetic_Main : public UiBase {
 public:
  static constexpr std::int64_t kFishAchievStat = 50;

  static void Build(engine::GameObject& root);

  // The PRO and Master thresholds: elements 2 and 3 of the settings'
  // slot_available_value; none when the list is too short to hold both.
  static std::optional<std::pair<std::int32_t, std::int32_t>> Thresholds(
      const std::optional<std::vector<std::int32_t>>& slot_available_value);
  // The avatar's fishing stat, the whole part of the actor's current
  // fishing and the fishing-god bonus.
  std::int64_t GetFishStat() const;

  void SetInit() override;
  void CloseLayer() override;
  void BackEvent() override {}
  void InitData();
  void SetGradeData();
  void OnClickSEMIPRO();
  void OnClickPRO();
  void OnClickMaster();
  void OnClickDisable();
  void OnClickToolButton();
  void OnClickCloseButton() { CloseLayer(); }
  void CloseUI() { CloseLayer(); }

  std::int32_t value_Pro = 0;
  std::int32_t value_Master = 0;
  std::int64_t _fish_Achiev_Stat = kFishAchievStat;

  engine::Handle<UIFishSynthetic> _ui_FishSynthetic;
  engine::Handle<UIFishSynthetic_ToolShop> _uI_FishSynthetic_ToolShop;
  engine::Handle<engine::GameObject> _obj_GradeGroup, _obj_SyntheticGroup, _obj_ToolGroup;
  engine::Handle<engine::ui::Text> _txt_FishStat;
  engine::Handle<engine::GameObject> _obj_Grade2_Enable, _obj_Grade2Block, _obj_Grade3_Enable, _obj_Grade3Block;
  engine::Handle<engine::ui::Button> _btn_PRO, _btn_Master;

 private:
  // Whether the settings gave both thresholds; without them only SEMIPRO opens.
  bool thresholds_ = false;
};

// The pass screen (UI_Fish_Synthetic_Pass): the free passes held, each
// opening the synthesis panel at its grade whatever the fish stat.
class UIFishSynthetic_Pass : public UiBase {
 public:
  static constexpr auto kProPass = static_cast<std::uint32_t>(zarvo::vrell::Common::E_ITEM_ID::ITEM_Synthetic_Ticket_Pro);
  static constexpr auto kMasterPass =
      static_cast<std::uint32_t>(zarvo::vrell::Common::E_ITEM_ID::ITEM_Synthetic_Ticket_Master);

  static void Build(engine::GameObject& root);

  void CloseLayer() override;
  void BackEvent() override {}
  void OpenPass();
  void SetTicketCount();
  void OnClickProButton() { OpenWithPass(kProPass, 1); }
  void OnClickMasterButton() { OpenWithPass(kMasterPass, 2); }
  void OnClickCloseButton() { CloseLayer(); }
  void CloseUI() { CloseLayer(); }

  engine::Handle<UIFishSynthetic> _ui_FishSynthetic;
  engine::Handle<engine::ui::Text> _txt_ProCount, _txt_MasterCount, _txt_ZERO;

 private:
  void OpenWithPass(std::uint32_t pass, std::int32_t grade);
};

}  // namespace zarvo::vrell::Ui::Common
