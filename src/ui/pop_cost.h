#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/goods_data.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// What the cost pop-up shows: a comment, an optional title and confirm label
// (text keys), the prices and the confirm action.
struct PopCostData {
  std::string comment;
  std::string title_key;
  std::string confirm_key;
  std::function<void()> confirm_action;
  std::vector<Shared::GoodsData> goods_List;
  bool using_Cancel = false;  // kept, not read by the pop-up

  PopCostData(Shared::GoodsData goods, std::string comment, std::string title_key, std::string confirm_key,
              std::function<void()> confirm_action, bool using_Cancel);
  PopCostData(std::vector<Shared::GoodsData> goods, std::string comment, std::string title_key,
              std::string confirm_key, std::function<void()> confirm_action, bool using_Cancel);
};

// The cost confirmation (UI_PopCost): up to kSlots prices, each an icon and
// an amount, and a confirm button that runs the action before closing.
class PopCost : public UiBase {
 public:
  static constexpr int kSlots = 3;

  static void Build(engine::GameObject& root);

  void SetData(const PopCostData& data) { OpenUI(data); }
  void OpenUI(const PopCostData& data);
  // Shows one slot per price in order; prices past the last slot are not shown.
  void SetCost(const PopCostData& data);
  void OnClickConfirm();
  void OnClickClose() { CloseLayer(); }

 private:
  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Comment;
  engine::Handle<engine::ui::Text> _txt_Confirm;
  std::array<engine::Handle<engine::GameObject>, kSlots> _obj_Cost;
  std::array<engine::Handle<engine::ui::Image>, kSlots> _img_Goods;
  std::array<engine::Handle<engine::ui::Text>, kSlots> _txt_Cost;
  std::function<void()> _confirm_Action;
};

}  // namespace zarvo::vrell::Ui::Common
