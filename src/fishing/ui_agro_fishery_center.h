#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "src/fishing/fish_record_scroll_item.h"
#include "src/fishing/hook_shop.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/item_price_spec.h"
#include "src/net/messages/item_spec.h"
#include "src/net/messages/rankingtypeto_fish_spec.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The agro-fishery centre (UI_AgroFisheryCenter): the hook shop, the fish
// encyclopedia with the share caught, the fish shop whose stacks open the
// fish sale, and, during the contest at two of the centres, the player's
// scores of the contest fish. The world opens it on entering a market
// building and hears when it closes.
class UIAgroFisheryCenter : public UiBase {
 public:
  enum class Center_Toggle : int { Gear = 0, Encyclopedia = 1, Fish_Shop = 2, Plant_Shop = 3, FishRecord = 4 };
  enum class Fish_Sort : int { Item_ID = 0, Amount = 1 };

  static constexpr std::uint32_t _PENGUIN_KIOSK = 32;
  static constexpr std::uint32_t _CAT_KIOSK = 26;
  static constexpr std::uint32_t kCommonHook = 10009;
  static constexpr std::uint32_t kGoldHook = 10010;

  static void Build(engine::GameObject& root);

  // Reads the selected tab's colour once, before the first opening.
  void SetInit() override;
  void CloseLayer() override;
  void BackEvent() override { CloseLayer(); }

  void InitCenterDatas(std::uint32_t building_id);
  void OnToggleValueChange(Center_Toggle tab, bool isOn);
  void OnClickDropDown(int index);
  // The encyclopedia's tip, shown by its open button and hidden by its close.
  void OnClickTipActiveButton(bool show);
  void RefreshFishShopScroll();
  void CheckPopup(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec* price);
  void ReqBuyHook(std::uint32_t item_id, std::int64_t count, const Shared::item_price_spec& price);
  void OpenFishShopPopup(std::int64_t total, std::uint32_t item_id);
  // A caught fish's cell of the encyclopedia opens the item detail.
  void OpenDetailPopup(int index, engine::GameObject* cell, const Shared::item_spec& row);
  // The record tab's lines from the all-score reply, absent on no reply.
  void OnFishRecordScores(const Shared::Fishing_Ranking_AllScoreAck* ack);

  // The fish shop's entries as last listed, and its cells' stacks.
  const std::vector<Shared::ItemData>& fishShopEntries() const { return _TabItem_List; }
  int encyclopediaCells() const { return _bag_item_index; }

  engine::Handle<engine::ui::Text> _txt_Qls, _txt_Rocks, _txt_Percentage_Count;
  std::array<engine::Handle<engine::ui::Toggle>, 5> _tg_Contents;
  std::array<engine::Handle<engine::ui::Text>, 5> _obj_Texts;
  std::array<engine::Handle<engine::GameObject>, 5> _obj_Contents;
  engine::Handle<engine::GameObject> _list_Encyclopedia, _list_FishShop, _list_FishRecord, _group_No_Item, _obj_Tip;
  engine::Handle<engine::GameObject> _obj_Tabs;
  engine::Handle<engine::ui::Dropdown> _drop_Sort;
  engine::Handle<HookShop> hookShop_Common, hookShop_Gold;
  int _show_count = 10;  // record lines shown
  // The selected tab label's colour as the layout writes it, and parsed.
  std::string _txt_TgOn = "#2F80ED";
  engine::Color _color_TgOn = engine::Color::blue();
  std::vector<Shared::rankingtypeto_fish_spec> rankingfish_List;

 private:
  void ShowTab(Center_Toggle tab);
  void SetBalances();
  void SetGearTab();
  void SetEncyclopediaTab();
  void SetFishShopTab();
  void SetFishRecordTab();
  void OnBought(Shared::ActionResultBase& ack, const Shared::item_price_spec& price, std::int64_t count);
  static void ClearCells(engine::GameObject& list);

  std::vector<Shared::ItemData> _TabItem_List;
  int _bag_item_index = 0;
  Fish_Sort _cur_Sort = Fish_Sort::Item_ID;
  std::uint32_t _builing_id = 0;
  bool _need_RefreshScroll = false;
};

}  // namespace zarvo::vrell::Ui::Common
