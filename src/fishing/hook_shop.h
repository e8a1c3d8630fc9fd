#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/item_price_spec.h"
#include "src/ui/ui_input_field_script.h"

namespace zarvo::vrell::Ui::Common {

// One buyable item with its count stepper: the hooks of the agro-fishery
// centre, the tools of the synthesis shop.
class HookShop : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.HookShop";
  using BuyAction = std::function<void(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec* price)>;

  // A row's size; the stepper ends this far from the row's left edge.
  static constexpr engine::Vector2 kSize{1300, 280};
  static constexpr float kStepperEnd = 1080;

  // A row under parent, named `name`, with its buy button "_btn_Buy".
  static HookShop& Build(engine::GameObject& parent, const std::string& name);

  void SetDatas(std::uint32_t item_id, BuyAction action);
  void OnClickBuyButton();

  std::int64_t mostBuyable() const { return _most_Buyable; }

  engine::Handle<engine::ui::Image> _img_Hook_Icon, _img_Hook_PriceIcon_1, _img_Hook_PriceIcon_2;
  engine::Handle<engine::ui::Text> _txt_Hook_Title, _txt_Hook_Desc, _txt_Hook_Price, _txt_Hook_Have;
  engine::Handle<UI_InputFieldScript> _ifc_Hook;
  BuyAction _action_Button;
  std::optional<Shared::item_price_spec> _price_Spec;
  std::uint32_t _cur_Hook_ID = 0;

 private:
  std::int64_t _most_Buyable = 0;
};

}  // namespace zarvo::vrell::Ui::Common
