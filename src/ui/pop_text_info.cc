/*
 * Shows a notice under a common title, with two buttons that both close it. Build only creates the
 * widgets and leaves the buttons without handlers, so Setinit must run before they respond.
 * Setinit looks the title up as a text key but shows the message as given.
 */
#include "src/ui/pop_text_info.h"

#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

using zarvo::vrell::Ui::WidgetBuilder;
namespace Anchor = zarvo::vrell::Ui::Anchor;

void PopTextInfo::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopTextInfo>();
  WidgetBuilder::PopupPanel(root, {900, 600});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txtTitle = &WidgetBuilder::Text(root, "txtTitle");
  at(pop._txtTitle->gameObject(), {0, 230}, {640, 80});
  pop._txtNotice = &WidgetBuilder::Text(root, "txtNotice");
  at(pop._txtNotice->gameObject(), {0, 30}, {800, 300});
  pop._btnConfirm = &WidgetBuilder::Button(root, "btnConfirm");
  at(pop._btnConfirm->gameObject(), {0, -210}, {300, 100});
  pop._btnClose = &WidgetBuilder::Button(root, "btnClose");
  at(pop._btnClose->gameObject(), {390, 240}, {90, 90});
}

void PopTextInfo::Setinit(const std::string& msg) {
  _txtTitle->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("Popup_Common_Title"));
  _txtNotice->set_text(msg);
  const engine::Handle<PopTextInfo> self(this);
  for (engine::ui::Button* button : {_btnConfirm.get(), _btnClose.get()}) {
    // Setinit may run again for each new message, and without clearing, every call would add one
    // more OnClose to the same click. Clearing also removes handlers added to these buttons
    // elsewhere.
    button->onClick.Clear();
    button->onClick.Add([self] {
      if (self) self->OnClose();
    });
  }
}
