#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/analytics/e_ui_exchange_kind.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/item_price_spec.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

using zarvo::vrell::Common::E_UI_Exchange_Kind;

enum class E_UI_Pressed_Type : std::int32_t { E_UI_Pressed_None = 0, E_UI_Pressed_Minus = 1, E_UI_Pressed_Plus = 2 };

// The sale screen of the dump site, the recycle centre and the workshop
// (Ui_Store_Trash, Ui_Store_Bottle, Ui_Store_Tree): one collected item sold
// at its price row's price, the count chosen by a stepper or typed.
class UIExchange : public UiBase {
 public:
  static constexpr const char* _TEXT_ONE = "1";
  // A held stepper button repeats after this long.
  static constexpr float kHoldSeconds = 1.0f;

  static void Build(engine::GameObject& root);

  // The item a sale screen type sells; None for other types.
  static E_UI_Exchange_Kind KindOf(Ui_Type type);

  // Opening under a sale screen's type, first or again, opens it for that
  // type's item.
  void SetInit() override;
  void ResetUi() override { OpenForType(); }
  void CloseLayer() override;
  void BackEvent() override { CloseLayer(); }

  void OpenUI(std::int32_t exchange_Kind);
  void CloseUI();
  void SetDatas();
  void SetText();
  void SetExpectGold(std::int32_t count);
  void OnClickMinusButton();
  void OnClickPlusButton();
  void OnClickMinButton();
  void OnClickMaxButton();
  void OnPressedMinusButton() { Press(E_UI_Pressed_Type::E_UI_Pressed_Minus); }
  void OnPressedPlusButton() { Press(E_UI_Pressed_Type::E_UI_Pressed_Plus); }
  void OnPressedUp();
  void ChangeInputText();
  void OnClickSellButton();
  void SendSellItemPacket(std::int32_t itemCount);
  void OnSold(Shared::ActionResultBase& ack, std::int32_t itemCount);

  E_UI_Exchange_Kind kind() const { return _Current_Exchange_Kind; }
  const Shared::ItemData& heldItem() const;

  engine::Handle<engine::ui::Image> _image_Item;
  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Gold;
  engine::Handle<engine::ui::Text> _txt_Have_Item;
  engine::Handle<engine::ui::Text> _txt_Current_Sell_Price_Num;
  engine::Handle<engine::ui::Text> _txt_Expect_Gold;
  engine::Handle<engine::ui::Text> _txt_Sell_Button;
  engine::Handle<engine::ui::Text> _txt_Item_Name;
  engine::Handle<engine::ui::Text> _txt_Item_Desc;
  engine::Handle<engine::ui::InputField> _input_Sell_Count;

 protected:
  void Update() override;

 private:
  void OpenForType();
  void Press(E_UI_Pressed_Type type);
  std::int32_t Count() const;
  std::int64_t Held() const;
  void WriteCount(std::int64_t count);
  void SetHaveAndGold();

  E_UI_Exchange_Kind _Current_Exchange_Kind = E_UI_Exchange_Kind::E_UI_Exchange_None;
  std::int32_t _Current_Sell_Price = 0;
  // The priced row of the item, booked in its own goods.
  Shared::item_price_spec _price_Row;
  bool _isButtonDown = false;
  float _buttonDown_Time = 0;
  bool _isPressed = false;
  float _pressed_Time = 0;
  float _min_Pressed_Check_Time = 0.1f;
  E_UI_Pressed_Type _Current_Pressed_Type = E_UI_Pressed_Type::E_UI_Pressed_None;
  // The item's record when the player holds none; otherwise the player's own.
  Shared::ItemData _own_Item;
  bool _holds = false;
};

// The panel behind the HUD's trade button (UI_Trade). It carries nothing of
// its own: no screen of the client opens a random box or spins the roulette,
// whose rules the servers keep.
class UITrade : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override { UiBase::CloseLayer(); }
  void BackEvent() override { UiBase::BackEvent(); }
};

}  // namespace zarvo::vrell::Ui::Common
