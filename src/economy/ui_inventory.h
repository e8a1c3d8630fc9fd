#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/tween/tween.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/e_item_type.h"
#include "src/net/messages/inventory_level_spec.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/item_spec.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/inven_bag_scroll_item.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The inventory (Ui_Inven): the cabinet tab with the Qel balance and its
// chart, the bag tab with the held items in cells of ten units under a
// filter, the bag load, the paid bag upgrade and the teleports to the bank
// and the rocket. It owns no data and changes the player only through the
// upgrade's reply.
class UIInventory : public UiBase {
 public:
  static constexpr std::int32_t _MAX_SCROLL_ITEM_LIMIT = 10;
  static constexpr int kPooledCells = 20;
  static constexpr std::uint32_t kBankBuilding = 12;
  static constexpr std::uint32_t kRocketBuilding = 28;

  static void Build(engine::GameObject& root);

  void OpenUi() override { OpenUI(); }
  void OpenUI();
  void CloseUI();
  void SetInit() override;
  void CloseLayer() override;
  void FirstSetData();
  void CheckLoginType();
  void SetDatas();
  void SetSlider();
  void SetToggleText(std::int32_t num);
  void SetBagData();
  void SetCabinetData();
  void RefreshBagScroll(Shared::eItemType item_type);
  void SetBagScrollItems(const Shared::item_spec& itemspec, std::int32_t count, std::int32_t item_index);
  void OpenDetailPopup(std::int32_t item_index, engine::GameObject* cell, const Shared::item_spec& spec);
  void OnClickStoragePlusButton();
  void ReqInvenUpgrade(const Shared::inventory_level_spec& spec);
  void OnInvenUpgrade(Shared::ActionResultBase& ack, const Shared::inventory_level_spec& row);
  void OnClickBankButton();
  void OnClickRocketButton();
  void OnClickDropDown(std::int32_t num);
  void OnBagToggleValueChange(bool isOn);
  void OnCabinetToggleValueChange(bool isOn);
  void OnClickCloseButton() { CloseUI(); }

  // The filter of a drop-down option: 4 lists the fish, 5 the crops (an end
  // marker no item has), the others their own index.
  static Shared::eItemType FilterOf(std::int32_t num);

  const std::vector<Shared::ItemData>& tabItems() const { return _TabItem_List; }
  // The cells shown, in order.
  std::vector<InvenBagScrollItem*> ShownCells() const;

  engine::Handle<engine::ui::Toggle> _toggle_Inven_Cabinet;
  engine::Handle<engine::ui::Toggle> _toggle_Inven_Bag;
  engine::Handle<engine::GameObject> _group_Bag;
  engine::Handle<engine::ui::Text> _text_BagSlider;
  engine::Handle<engine::GameObject> _group_No_Item;
  engine::Handle<engine::GameObject> _group_Cabinet;
  engine::Handle<engine::ui::Text> _text_Cabinet_Storage_Num;
  engine::Handle<engine::ui::Text> _text_Cabinet_Deposit_Num;
  engine::Handle<CustomScrollRect> _scroll_Bag;
  engine::ObjectTemplate _scrollItem_Bag{"InvenBagScrollItem", [](engine::GameObject& root) {
                                           InvenBagScrollItem::Build(root);
                                         }};
  engine::Handle<engine::ui::Dropdown> _drop_Sort;
  std::array<engine::Handle<engine::ui::Text>, 2> _obj_Texts;
  std::array<engine::Handle<engine::ui::Image>, 4> _asset_Composition_Images;
  std::array<engine::Handle<engine::ui::Text>, 4> _asset_Composition_Text;
  engine::Handle<engine::ui::Text> _txt_title;
  std::string _txt_TgOn = "#2F6BFF";
  engine::Handle<engine::GameObject> _obj_RocketBtn;

 private:
  engine::Color _color_TgOn = engine::Color::blue();
  std::vector<Shared::ItemData> _TabItem_List;
  std::int32_t _bag_item_index = 0;
  engine::tween::Tween _tw_Chart;
};

}  // namespace zarvo::vrell::Ui::Common
