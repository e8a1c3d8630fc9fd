/*
 * Shows one avatar of a selection list as a row with a button, an icon, one of two backgrounds and
 * a selection mark. Build makes the parts, then SetItem joins the row to the shared event, stores
 * its record and has SetUp draw it. A click hands the record to the shared handler; the event
 * comes back through SetButtonState, which settles the mark.
 */
#include "src/login/ui_character_item.h"

#include "src/core/game_resource_manager.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

void UiCharacterItem::Build(engine::GameObject& root) {
  auto& row = root.AddComponent<UiCharacterItem>();
  // The list's cells size the row; the button is the whole cell, the
  // thumbnail and the marks drawn over it take no touch.
  row._btnSelect = &WidgetBuilder::Button(root, "btnSelect");
  WidgetBuilder::Stretch(row._btnSelect->gameObject(), engine::Vector2::zero(), engine::Vector2::one());
  row._objBack[0] = &WidgetBuilder::FullPanel(root, "objBackNor");
  row._objBack[1] = &WidgetBuilder::FullPanel(root, "objBackSpc");
  row._imgThum = &WidgetBuilder::Decoration(root, "imgThum");
  WidgetBuilder::Stretch(row._imgThum->gameObject(), engine::Vector2::zero(), engine::Vector2::one(), {12, 12},
                         {-12, -12});
  row._objSelect = &WidgetBuilder::FullPanel(root, "objSelect");
  row._objSelect->SetActive(false);
}

void UiCharacterItem::SetItem(const Shared::avatar_price_spec& data,
                              UiCharacterInterface<Shared::avatar_price_spec>& uiCharacterSelectEvent) {
  const engine::Handle<UiCharacterItem> self(this);
  uiCharacterSelectEvent.AddCallbackEvent([self](const Shared::avatar_price_spec& selected) {
    if (self) self->SetButtonState(selected);
  });
  _callbackDelegate = uiCharacterSelectEvent.callbackDelegate();
  // The record is stored before SetUp, which reads it without a test.
  _data = data;
  SetUp();
}

void UiCharacterItem::SetUp() {
  transform().set_localScale(engine::Vector3::one());
  _objSelect->SetActive(false);
  _imgThum->set_sprite(
      Util::GameResourceManager::Instance().GetSpriteDirect(Util::StringFormat::Format("Character_{0}_Icon", _data->avatar_id)));
  const bool special = _data->special == 1;
  _objBack[0]->SetActive(!special);
  _objBack[1]->SetActive(special);
  // Clearing first keeps one click to one call when the row is set up again.
  _btnSelect->onClick.Clear();
  const engine::Handle<UiCharacterItem> self(this);
  _btnSelect->onClick.Add([self] {
    if (self) self->OnClickEvent();
  });
}

void UiCharacterItem::SetButtonState(const Shared::avatar_price_spec& data) {
  // Rows are matched by the record's address, not its avatar_id. OnClickEvent hands out this row's
  // own _data, so the event must pass on that same object; a copy would match no row.
  _objSelect->SetActive(_data && &data == &*_data);
}

void UiCharacterItem::ResetUi() { _objSelect->SetActive(false); }

void UiCharacterItem::OnClickEvent() {
  if (_callbackDelegate && _data) _callbackDelegate(*_data);
}

}  // namespace zarvo::vrell::Ui
