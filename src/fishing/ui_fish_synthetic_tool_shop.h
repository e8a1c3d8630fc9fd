#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/fishing/hook_shop.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_price_spec.h"

namespace zarvo::vrell::Ui::Common {

// The synthesis tool shop inside the main synthesis screen: the common and
// the gold tool, bought with Shop_TradeReq; the reply sets the count held and
// the shop deducts the price itself.
class UIFishSynthetic_ToolShop : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.UIFishSynthetic_ToolShop";

  // The shop under parent, named "UIFishSynthetic_ToolShop", hidden.
  static UIFishSynthetic_ToolShop& Build(engine::GameObject& parent);

  void SetData();
  void CheckPopup(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec* price);
  void ReqBuyTool(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec& price);
  void OnClickCloseButton() { CloseLayer(); }
  void CloseLayer() { gameObject().SetActive(false); }

  engine::Handle<HookShop> _hookShop_Common, _hookShop_Gold;
  engine::Handle<engine::ui::Text> _txt_Qel, _txt_Rocks;

 private:
  void SetGoodsText();
  void OnBought(Shared::ActionResultBase& ack, const Shared::item_price_spec& price, std::int64_t count);
};

}  // namespace zarvo::vrell::Ui::Common
