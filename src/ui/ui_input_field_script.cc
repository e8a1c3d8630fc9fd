/*
 * Lets the player choose a quantity by button or by typing, and keeps the expected price in line
 * with it. The field's text is the only store of the count: the buttons read it through FieldValue
 * and write it through SetCount, while typed text arrives at OnValueChangeInput, which corrects it
 * against the limits. Holding minus or plus is timed in Update, which calls the same click
 * handlers again. SetData supplies the price and the maximum that these methods work with.
 */
#include "src/ui/ui_input_field_script.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "src/data/table_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

// The text as a whole number of type N, surrounding blanks allowed.
template <typename N>
std::optional<N> ParseNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so one plus is dropped by hand: " +12 " gives
  // 12.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  N value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up and fit N. "12a" fails because parsing stops at the a;
  // 3000000000 fails as a 32-bit number but passes as a 64-bit one.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

UI_InputFieldScript& UI_InputFieldScript::Build(engine::GameObject& root) {
  auto& stepper = root.AddComponent<UI_InputFieldScript>();
  engine::GameObject& field = WidgetBuilder::Panel(root, "input_Sell_Count");
  field.AddComponent<engine::ui::Image>();
  auto& input = field.AddComponent<engine::ui::InputField>();
  input.set_textComponent(&WidgetBuilder::Text(field, "Text"));
  stepper._input_Sell_Count = &input;
  stepper._txt_Expect_Gold = &WidgetBuilder::Text(root, "txt_Expect_Gold");

  const engine::Handle<UI_InputFieldScript> self(&stepper);
  const auto bind = [&](const char* name, engine::Vector2 position, void (UI_InputFieldScript::*click)(),
                        void (UI_InputFieldScript::*press)()) {
    engine::ui::Button& button = WidgetBuilder::Button(root, name, position);
    button.onClick.Add([self, click] {
      if (self) (self.get()->*click)();
    });
    // Min and max pass no press handler, as repeating them would only set the same count again.
    if (press == nullptr) return;
    button.onPointerDown.Add([self, press] {
      if (self) (self.get()->*press)();
    });
    button.onPointerUp.Add([self] {
      if (self) self->OnPressedUp();
    });
  };
  // Min, minus, the field, plus, max in a row.
  bind("btn_Min", {-240, 0}, &UI_InputFieldScript::OnClickMinButton, nullptr);
  bind("btn_Minus", {-120, 0}, &UI_InputFieldScript::OnClickMinusButton, &UI_InputFieldScript::OnPressedMinusButton);
  bind("btn_Plus", {120, 0}, &UI_InputFieldScript::OnClickPlusButton, &UI_InputFieldScript::OnPressedPlusButton);
  bind("btn_Max", {240, 0}, &UI_InputFieldScript::OnClickMaxButton, nullptr);
  input.onValueChanged.Add([self](const std::string& text) {
    if (self) self->OnValueChangeInput(text);
  });
  return stepper;
}

void UI_InputFieldScript::SetData(std::uint32_t item_id, const Shared::item_price_spec& price_spec,
                                  std::int32_t max_count) {
  _cur_PriceSpec = price_spec;
  _cur_Item_ID = item_id;
  const auto& config = Table::TableMgr::Instance().configData;
  // The cap can only lower the limit: with a cap of 50, a max_count of 99 becomes 50 and one of 20
  // stays 20. Without a loaded table the caller's limit stands.
  if (config && config->tradeMaxOn == 1) max_count = std::min(max_count, config->tradeMaxValue);
  _Max_Count = max_count;
  // Comes after the price is stored, since SetCount also writes the expected price from it.
  SetCount(1);
}

std::int64_t UI_InputFieldScript::GetCurrentItemCount() const {
  return ParseNumber<std::int64_t>(_input_Sell_Count->text()).value_or(0);
}

void UI_InputFieldScript::OnClickMinusButton() {
  const std::int32_t value = FieldValue();
  if (value == 0) return;
  // 5 becomes 4, and 1 stays 1.
  SetCount(value == 1 ? 1 : value - 1);
}

void UI_InputFieldScript::OnClickPlusButton() {
  const std::int32_t value = FieldValue();
  // With a maximum of 20, 19 becomes 20 and 20 stays. A field that is no number reads as 0 and so
  // becomes 1.
  if (value == _Max_Count) return;
  SetCount(value + 1);
}

void UI_InputFieldScript::OnClickMinButton() { SetCount(1); }

void UI_InputFieldScript::OnClickMaxButton() { SetCount(_Max_Count); }

void UI_InputFieldScript::OnValueChangeInput(const std::string& text) {
  // With a maximum of 20, "25" is rewritten as 20 and "7" is left as typed with only the price
  // updated. Empty text reads as 0, so clearing the field puts a 1 there at once.
  const std::int32_t value = ParseNumber<std::int32_t>(text).value_or(0);
  if (value <= 0) {
    SetCount(1);
  } else if (value > _Max_Count) {
    SetCount(_Max_Count);
  } else {
    SetExpectGold(value);
  }
}

void UI_InputFieldScript::OnPressed(E_UI_Pressed_Type type) {
  _Current_Pressed_Type = type;
  _isButtonDown = true;
}

// Clears both stages of a hold and their timers, so the next press has to last the full second
// again before it repeats.
void UI_InputFieldScript::OnPressedUp() {
  _Current_Pressed_Type = E_UI_Pressed_None;
  _isButtonDown = false;
  _isPressed = false;
  _buttonDown_Time = 0;
  _pressed_Time = 0;
}

void UI_InputFieldScript::SetExpectGold(std::int32_t count) {
  // The count is widened before multiplying, so an integer price of 2000000 times 2000 gives
  // 4000000000 instead of overflowing 32 bits.
  _txt_Expect_Gold->set_text(std::to_string(_cur_PriceSpec.price * static_cast<std::int64_t>(count)));
}

void UI_InputFieldScript::Update() {
  const float dt = engine::Time::deltaTime();
  if (_isButtonDown) {
    _buttonDown_Time += dt;
    // The first second of a hold is only a delay. It then hands over to the repeat stage below,
    // which starts counting in this same frame.
    if (_buttonDown_Time >= 1.0f) {
      _isButtonDown = false;
      _buttonDown_Time = 0;
      _isPressed = true;
    }
  }
  if (_isPressed) {
    _pressed_Time += dt;
    if (_pressed_Time >= _min_Pressed_Check_Time) {
      switch (_Current_Pressed_Type) {
        case E_UI_Pressed_Minus:
          OnClickMinusButton();
          break;
        case E_UI_Pressed_Plus:
          OnClickPlusButton();
          break;
        case E_UI_Pressed_None:
          _isPressed = false;
          break;
      }
      // Set to zero, not reduced by the interval, so a slow frame gives one step at most. With
      // 0.04 second frames and the 0.1 interval, a step comes every third frame.
      _pressed_Time = 0;
    }
  }
}

void UI_InputFieldScript::SetCount(std::int32_t count) {
  // Quietly: the field's own change handler would only repeat this.
  _input_Sell_Count->SetTextWithoutNotify(std::to_string(count));
  SetExpectGold(count);
}

std::int32_t UI_InputFieldScript::FieldValue() const {
  return ParseNumber<std::int32_t>(_input_Sell_Count->text()).value_or(0);
}

}  // namespace zarvo::vrell::Ui::Common
