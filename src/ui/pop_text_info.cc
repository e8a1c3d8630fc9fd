#include "src/ui/pop_text_info.h"

#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

using zarvo::vrell::Ui::WidgetBuilder;

void PopTextInfo::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopTextInfo>();
  pop._txtTitle = &WidgetBuilder::Text(root, "txtTitle");
  pop._txtNotice = &WidgetBuilder::Text(root, "txtNotice");
  pop._btnConfirm = &WidgetBuilder::Button(root, "btnConfirm", {0, -150});
  pop._btnClose = &WidgetBuilder::Button(root, "btnClose", {250, 200});
}

void PopTextInfo::Setinit(const std::string& msg) {
  _txtTitle->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("Popup_Common_Title"));
  _txtNotice->set_text(msg);
  const engine::Handle<PopTextInfo> self(this);
  for (engine::ui::Button* button : {_btnConfirm.get(), _btnClose.get()}) {
    button->onClick.Clear();
    button->onClick.Add([self] {
      if (self) self->OnClose();
    });
  }
}
