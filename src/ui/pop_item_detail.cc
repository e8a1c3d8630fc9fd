#include "src/ui/pop_item_detail.h"

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void PopItemDetail::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopItemDetail>();
  pop._image_Popup_Icon = &WidgetBuilder::Image(root, "image_Popup_Icon");
  pop._text_Item_Name = &WidgetBuilder::Text(root, "text_Item_Name");
  pop._text_Item_Type = &WidgetBuilder::Text(root, "text_Item_Type");
  pop._text_Item_Details = &WidgetBuilder::Text(root, "text_Item_Details");
  WidgetBuilder::Button(root, "btn_Close", {250, 200}).onClick.Add([self = engine::Handle<PopItemDetail>(&pop)] {
    if (self) self->OnClickClose();
  });
}

void PopItemDetail::OpenPopup(int item_index, engine::GameObject* item_Transform, const Shared::item_spec& spec) {
  const auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  _image_Popup_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(spec.id));
  _text_Item_Name->set_text(texts.GetTextOfId(spec.string_id_name.value_or("")));
  _text_Item_Type->set_text(Util::StringFormat::Format("({0})", texts.GetTextOfId(Shared::ToString(spec.type))));
  _text_Item_Details->set_text(texts.GetTextOfId(spec.string_id_desc.value_or("")));
  gameObject().SetActive(true);
}

}  // namespace zarvo::vrell::Ui::Common
