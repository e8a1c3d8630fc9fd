/*
 * Shows the details of one item from its spec. Build creates the widgets and wires the close
 * button; OpenPopup then overwrites the icon and all three texts and activates the object last, so
 * nothing from the previous item remains. The name, type and description are looked up as
 * localised texts, not taken literally.
 */
#include "src/ui/pop_item_detail.h"

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void PopItemDetail::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopItemDetail>();
  WidgetBuilder::PopupPanel(root, {800, 560});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._image_Popup_Icon = &WidgetBuilder::Decoration(root, "image_Popup_Icon");
  at(pop._image_Popup_Icon->gameObject(), {-250, 110}, {180, 180});
  pop._text_Item_Name = &WidgetBuilder::Text(root, "text_Item_Name");
  at(pop._text_Item_Name->gameObject(), {90, 150}, {440, 70});
  pop._text_Item_Type = &WidgetBuilder::Text(root, "text_Item_Type");
  at(pop._text_Item_Type->gameObject(), {90, 70}, {440, 60});
  pop._text_Item_Details = &WidgetBuilder::Text(root, "text_Item_Details");
  at(pop._text_Item_Details->gameObject(), {0, -120}, {700, 220});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  at(close.gameObject(), {340, 220}, {90, 90});
  // The handle is tested at click time, so the handler does nothing once the component is gone.
  close.onClick.Add([self = engine::Handle<PopItemDetail>(&pop)] {
    if (self) self->OnClickClose();
  });
}

void PopItemDetail::OpenPopup(int item_index, engine::GameObject* item_Transform, const Shared::item_spec& spec) {
  const auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  _image_Popup_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(spec.id));
  // The name and description ids are optional; a missing one is looked up as an empty key, since
  // reading an absent value is not allowed.
  _text_Item_Name->set_text(texts.GetTextOfId(spec.string_id_name.value_or("")));
  // The type's string form serves as the text key, so a new item type needs a text under that
  // string. A text of Bait is shown as (Bait).
  _text_Item_Type->set_text(Util::StringFormat::Format("({0})", texts.GetTextOfId(Shared::ToString(spec.type))));
  _text_Item_Details->set_text(texts.GetTextOfId(spec.string_id_desc.value_or("")));
  gameObject().SetActive(true);
}

}  // namespace zarvo::vrell::Ui::Common
