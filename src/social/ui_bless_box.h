#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/item_data.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The waiting text pulses and the opened box's effect turns while the box
// screens wait and show; both run until killed.
engine::tween::Tween PulseText(engine::ui::Text& text);
engine::tween::Tween SpinEffect(engine::Transform& effect, const engine::Vector3& target);

// The temple (Ui_BlessBox): one wish a UTC day at each temple, paid in Qel,
// answered with gifts. While it is open the HUD, the talk bubbles and the
// banners step aside.
class UIBlessBox : public UiBase {
 public:
  enum class BlessBoxPhase : std::int32_t {
    None = 0,
    UI_Wish = 1,
    UI_Wait = 2,
    UI_BoxOpen = 3,
    UI_Result = 4,
    UI_Complete = 5,
  };
  // The price of a wish without a price row for the blessing ticket.
  static constexpr std::uint32_t kDefaultCost = 10;
  // Seconds the wait lasts before it gives up.
  static constexpr float kWaitSeconds = 5;

  static void Build(engine::GameObject& root);

  void SetInit() override;
  // The world hands over the temple's building id as it opens the screen.
  void SetDataValue(const std::any& data) override;
  // Prepares the screen for one temple; closes it when the building is no
  // temple.
  void CheckDate(std::uint32_t building_id);
  // While at most two boxes are known, every temple gets a record.
  void CheckBlessStateData();
  // The price of the blessing ticket's first price row, in Qel; 10 without.
  static std::uint32_t GetBlessBoxCost();
  void SetUIActivation(BlessBoxPhase phase);
  // Checks the wish text and the balance, then sends the wish.
  void OnClickBlessButton();
  void OnClickOpenBoxButton();
  // Applies the item and goods gifts and keeps them for the reward pop-up.
  void UpdateGiftResult(const std::vector<std::unique_ptr<Shared::GiftResultBase>>* gifts);
  void OnClickGoResult();
  void SetProduct();
  void OpenWaitErrorPopup();
  // Gives the HUD, the talk bubbles and the banners back, closes and replays
  // the player's own wish that waited.
  void CloseUI();
  // Every close, the back key's included, is the whole of CloseUI.
  void CloseLayer() override;
  void BackEvent() override;
  void OnClickCloseButton() { CloseUI(); }
  void ErrorProcess() { CloseUI(); }

  BlessBoxPhase phase() const { return _phase; }
  std::uint32_t current_Bless_ID() const { return _current_Bless_ID; }
  std::uint32_t bless_Cost() const { return _bless_Cost; }
  const std::vector<Shared::ItemData>& reward_Items() const { return _reward_Items; }

  engine::Handle<engine::GameObject> _panel_Wish;
  engine::Handle<engine::GameObject> _panel_Wait;
  engine::Handle<engine::GameObject> _panel_BoxOpen;
  engine::Handle<engine::GameObject> _panel_Result;
  engine::Handle<engine::GameObject> _panel_Complete;
  engine::Handle<engine::Transform> _trs_BoxOpenEffect;
  engine::Handle<engine::GameObject> _panel_Product;
  engine::Handle<engine::ui::InputField> _inputField;
  engine::Handle<engine::ui::Text> _txt_Wait;
  engine::Handle<engine::ui::Text> _txt_Qls_Count;
  engine::Handle<engine::ui::Text> _txt_Qls_Count2;
  engine::Handle<engine::ui::Text> _txt_Special_Item_Name;
  engine::Handle<engine::ui::Text> _txt_Bless_Cost;

 private:
  engine::Routine Wait();
  void StopWait();
  void OnReply(Shared::ActionResultBase& ack);
  void CloseScreen();
  void TweenLoadingImage();
  void KillLoadTween();
  void TweenBoxOpen();
  void KillBoxOpenTween();
  void Warn(const char* key);

  std::uint32_t _current_Bless_ID = 0;
  std::uint32_t _bless_Cost = kDefaultCost;
  engine::RoutineHandle _wait;
  engine::tween::Tween _tw_Fade;
  engine::tween::Tween _tw_BoxOpen;
  engine::Vector3 _v_Rotate{0, 0, -360};
  std::vector<Shared::ItemData> _reward_Items;
  BlessBoxPhase _phase = BlessBoxPhase::None;
  bool _closing = false;
};

}  // namespace zarvo::vrell::Ui::Common
