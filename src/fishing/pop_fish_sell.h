#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_price_spec.h"
#include "src/net/messages/item_spec.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_input_field_script.h"

namespace zarvo::vrell::Ui::Common {

// The fish sale pop-up (UI_Pop_FishSell): some of one fish sold at the
// agro-fishery centre; the reply sets the count held, pays the currency and
// asks the centre to rebuild its list.
class PopFishSell : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetFishData(std::uint32_t building_id, std::uint32_t fish_id, std::int32_t count,
                   const Shared::item_spec& row, std::function<void()> refresh);
  void OnClickConfirm();
  void OnClickClose() { CloseUI(); }
  void CloseUI() { CloseLayer(); }
  void SellFish(std::int64_t count, const Shared::item_price_spec& price);

  engine::Handle<engine::ui::Text> _txt_TradePop_HoldCnt, _txt_TradePop_ItemName, _txt_TradePop_ItemDesc,
      _txt_TradePop_Price, _txt_Goods_Count;
  engine::Handle<engine::ui::Image> _img_TradePop_ItemIcon, _img_TradePop_price_Icon1, _img_TradePop_price_Icon2,
      _img_TradePop_price_Icon3;
  engine::Handle<UI_InputFieldScript> _ifc_Trade;

 private:
  void OnSold(Shared::ActionResultBase& ack, const Shared::item_price_spec& price, std::int64_t count);

  std::uint32_t _builidng_id = 0;
  std::uint32_t _fish_id = 0;
  std::optional<Shared::item_price_spec> _price_spec;
  std::function<void()> _refresh_Action;
};

}  // namespace zarvo::vrell::Ui::Common
