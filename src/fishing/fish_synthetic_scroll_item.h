#pragma once

#include <functional>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/fishing_records.h"

namespace zarvo::vrell::Ui::Common {

// One owned synthetic fish in the 3D view's list: its date, and a touch that
// hands the fish to the view and marks the row selected.
class FishSyntheticScrollItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishSyntheticScrollItem";
  using OpenAction = std::function<void(const Shared::SyntheticFish_Data&)>;

  // A row under parent, named `name`, with its button "_btn_Item" and date text "_txt_Date".
  // A row's size in the view's list.
  static constexpr engine::Vector2 kSize{220, 150};

  static FishSyntheticScrollItem& Build(engine::GameObject& parent, const std::string& name);
  // The list shows a fish's date nine hours after its stored time, "MM/dd HH:mm".
  static std::string DateText(const engine::DateTime& reg_date);

  void SetDatas(const Shared::SyntheticFish_Data& fish, OpenAction action);
  void OnClickItem();
  void SetSelectedColor();
  void SetDisableColor();

  const Shared::SyntheticFish_Data& fish() const { return _syntheticFish_Data; }

  engine::Handle<engine::ui::Image> _img_Button;
  engine::Handle<engine::ui::Text> _txt_Date;
  engine::Color _color_Selected{0, 0, 0, 1};
  engine::Color _color_disable{0.5f, 0.5f, 0.5f, 1};

 private:
  // A copy: the owned list may change under the row (a sale, a mint).
  Shared::SyntheticFish_Data _syntheticFish_Data;
  OpenAction _Open_Popup_Action;
};

}  // namespace zarvo::vrell::Ui::Common
