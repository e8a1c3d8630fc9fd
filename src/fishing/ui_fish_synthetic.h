#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/data/e_item_id.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/fish_synthetic_spec.h"

namespace zarvo::vrell::Ui::Common {

// The synthesis panel inside the main and the pass screens: the player fills
// the grade's fish and tool slots through two pick pop-ups, confirms the
// price and sends the synthesis; a new fish closes every screen for the 3D
// view. Holdings change only through the reply's results.
class UIFishSynthetic : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.UIFishSynthetic";
  static constexpr int kFishSlots = 4;
  static constexpr int kToolSlots = 3;
  static constexpr int kFishEntries = 8;  // entries of the fish pick pop-up
  static constexpr int kToolEntries = 2;
  static constexpr auto kCommonTool = static_cast<std::uint32_t>(zarvo::vrell::Common::E_ITEM_ID::ITEM_SyntheticTool_Common);
  static constexpr auto kGoldTool = static_cast<std::uint32_t>(zarvo::vrell::Common::E_ITEM_ID::ITEM_SyntheticTool_Gold);

  // The panel under parent, named "UIFishSynthetic", hidden.
  static UIFishSynthetic& Build(engine::GameObject& parent);

  // (fish, tools) a grade takes: 0 SEMIPRO (2, 1), 1 PRO (3, 2), 2 Master (4, 3);
  // (0, 0) for no grade.
  static std::pair<int, int> SlotsOf(std::int32_t grade);

  void OpenGrade(std::int32_t grade, std::uint32_t ticket);
  void ResetSlot();
  void CloseLayer();
  void SetData();

  void OnClickFishSlot(int slot);
  void OnClickToolSlot(int slot);
  void OnClickFishItemSlot(int entry);
  void OnClickToolItemSlot(int entry);
  void OnClickClosePopup();
  void OnClickMakeButton();
  void OnClickResetButton();
  void OnClickCloseButton();
  void OnClickLockButton() {}

  // Price of the prepared request: the first row's price for each fish and
  // tool, 0 for an id without a row, summed without wrapping.
  std::int64_t GetSyntheticPrice();
  void CheckGoods(std::uint32_t price_type, std::int64_t price);
  void ReqMake();

  std::int32_t grade() const { return _cur_Grade; }
  std::uint32_t ticket() const { return _cur_TicketNum; }
  const std::map<int, std::int64_t>& fishSlots() const { return _cur_Synthetic_Fish; }
  const std::map<int, std::int64_t>& toolSlots() const { return _cur_Synthetic_Tool; }
  bool makeInteractable() const { return _btn_Synthetic && _btn_Synthetic->interactable(); }

  struct Slot {
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> lock;
    engine::Handle<engine::ui::Image> item;
    engine::Handle<engine::ui::Text> caption;
  };
  struct Entry {
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Image> icon;
    engine::Handle<engine::ui::Text> name;
    engine::Handle<engine::ui::Text> count;
    engine::Handle<engine::GameObject> selected;
  };
  std::array<Slot, kFishSlots> _fish_Slots;
  std::array<Slot, kToolSlots> _tool_Slots;
  std::array<Entry, kFishEntries> _fish_Entries;
  std::array<Entry, kToolEntries> _tool_Entries;
  engine::Handle<engine::GameObject> _obj_FishPopup, _obj_ToolPopup;
  engine::Handle<engine::GameObject> _bg_SemiPro, _bg_Pro, _bg_Master;
  engine::Handle<engine::ui::Button> _btn_Synthetic;

 private:
  void CheckButtonInteractable();
  void OpenSlot(Slot& slot, bool open);
  void FetchSpecs();
  int SlotsHolding(const std::map<int, std::int64_t>& slots, std::uint32_t item_id) const;
  // What one synthesis request spent: its fish, its tools and the price
  // confirmed for it.
  struct Sent {
    std::vector<std::uint32_t> fish;
    std::vector<std::uint32_t> tools;
    std::uint32_t price_type = 0;
    std::int64_t price_count = 0;
  };
  void OnMade(Shared::ActionResultBase& ack, const Sent& sent);

  std::int32_t _cur_Grade = -1;
  std::uint32_t _cur_TicketNum = 0;
  std::map<int, std::int64_t> _cur_Synthetic_Fish;
  std::map<int, std::int64_t> _cur_Synthetic_Tool;
  int _cur_Synthetic_FishNum = -1;
  int _cur_Tool_Slot_Num = -1;
  std::vector<std::uint32_t> fishs;
  std::vector<std::uint32_t> tools;
  std::uint32_t _cur_price_type = 0;
  std::int64_t _cur_price_count = 0;
  std::optional<std::vector<Shared::fish_synthetic_spec>> _synthetic_fish_specs;
  std::optional<std::vector<std::uint32_t>> _synthetic_tools;
};

}  // namespace zarvo::vrell::Ui::Common
