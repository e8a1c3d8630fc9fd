#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/engine.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/net/messages/item_price_spec.h"

namespace zarvo::vrell::Ui::Common {

enum E_UI_Pressed_Type : std::int32_t {
  E_UI_Pressed_None = 0,
  E_UI_Pressed_Minus = 1,
  E_UI_Pressed_Plus = 2,
};

// A quantity stepper for buying or selling a number of one item: the count
// field, minus, plus, min and max buttons (minus and plus repeat while held)
// and the expected total price.
class UI_InputFieldScript : public engine::Component {
 public:
  static constexpr const char* _TEXT_ONE = "1";

  // The stepper's widget tree under root.
  static UI_InputFieldScript& Build(engine::GameObject& root);

  // The count starts at 1; with the trade cap on the maximum is at most the
  // cap.
  void SetData(std::uint32_t item_id, const Shared::item_price_spec& price_spec, std::int32_t max_count);
  // The field as a number, 0 when it is not one.
  std::int64_t GetCurrentItemCount() const;

  void OnClickMinusButton();
  void OnClickPlusButton();
  void OnClickMinButton();
  void OnClickMaxButton();
  void OnValueChangeInput(const std::string& text);
  void OnPressedMinusButton() { OnPressed(E_UI_Pressed_Minus); }
  void OnPressedPlusButton() { OnPressed(E_UI_Pressed_Plus); }
  void OnPressedUp();
  // The price of count items.
  void SetExpectGold(std::int32_t count);

  std::int32_t maxCount() const { return _Max_Count; }

 protected:
  void Update() override;

 private:
  void OnPressed(E_UI_Pressed_Type type);
  void SetCount(std::int32_t count);
  // The field as a 32-bit number, 0 when it is not one.
  std::int32_t FieldValue() const;

  engine::Handle<engine::ui::Text> _txt_Expect_Gold;
  engine::Handle<engine::ui::InputField> _input_Sell_Count;
  E_UI_Pressed_Type _Current_Pressed_Type = E_UI_Pressed_None;
  Shared::item_price_spec _cur_PriceSpec;
  std::uint32_t _cur_Item_ID = 0;
  std::int32_t _Max_Count = 20;
  bool _isButtonDown = false;
  float _buttonDown_Time = 0;
  bool _isPressed = false;
  float _pressed_Time = 0;
  float _min_Pressed_Check_Time = 0.1f;
};

}  // namespace zarvo::vrell::Ui::Common
