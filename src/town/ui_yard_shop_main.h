#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/house_object_spec.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The yard shop (UI_YardShop_Main): a category, the first object of it in
// the house-object table, and the purchase of one piece of it.
class UIYardShop_Main : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Reads the object rows on the first opening.
  void OpenYardShopUI();
  // Shows the first row whose category is named `category`; none keeps the
  // object shown before. The label reads the category in the player's
  // language.
  void OnClickCatecoryButton(const std::string& category);
  // Asks before buying the shown object; nothing without one.
  void OnClickCubeItems();
  void OnClickCloseButton() { CloseLayer(); }
  void CloseUI() { CloseLayer(); }
  // Buys one piece of the shown object under its store row.
  void ReqBuyObj();

  // The store row under which the object is sold: the one of the same id,
  // else the one of the same bundle and colour; the object's own id when the
  // store has neither.
  static std::uint32_t BuyIdOf(const Shared::house_object_spec& object);

  engine::Handle<engine::ui::Text> _txt_Cur_Category;
  engine::Handle<engine::ui::Text> _txt_Cube_ID;
  engine::Handle<engine::ui::Text> _txt_Cube_Name;
  engine::Handle<engine::ui::Text> _txt_Cube_Desc;
  std::optional<std::vector<Shared::house_object_spec>> house_object_table;
  std::optional<Shared::house_object_spec> cur_house_Object_Spec;

 private:
  // The row of category buttons.
  engine::Handle<engine::GameObject> _Categories;

  void OnBuy(Shared::ActionResultBase& ack);
};

}  // namespace zarvo::vrell::Ui::Common
