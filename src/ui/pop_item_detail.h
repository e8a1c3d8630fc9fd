#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/item_spec.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// An item's detail (UI_ItemDetail): icon, name, kind and description.
class PopItemDetail : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // The index and the object are the opener's and not used.
  void OpenPopup(int item_index, engine::GameObject* item_Transform, const Shared::item_spec& spec);
  void OnClickClose() { CloseLayer(); }

 private:
  engine::Handle<engine::ui::Image> _image_Popup_Icon;
  engine::Handle<engine::ui::Text> _text_Item_Name;
  engine::Handle<engine::ui::Text> _text_Item_Type;
  engine::Handle<engine::ui::Text> _text_Item_Details;
};

}  // namespace zarvo::vrell::Ui::Common
