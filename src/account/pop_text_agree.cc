#include "src/account/pop_text_agree.h"

#include "src/account/account_layout.h"
#include "src/core/ui_text_localize.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

void PopTextAgree::BuildPrivacy(engine::GameObject& root) { Build(root, "option_privacy_text"); }

void PopTextAgree::BuildTerms(engine::GameObject& root) { Build(root, "option_terms_text"); }

void PopTextAgree::BuildAgree(engine::GameObject& root) { Build(root, "option_agree_text"); }

void PopTextAgree::Build(engine::GameObject& root, const char* textKey) {
  auto& pop = root.AddComponent<PopTextAgree>();
  // The text fills the panel but for its close's corner.
  constexpr engine::Vector2 kPanel{1500, 920};
  engine::ui::Text& text = WidgetBuilder::Text(root, "txt_Text");
  text.gameObject().AddComponent<zarvo::vrell::Common::UITextLocalize>(textKey);
  WidgetBuilder::AtCentre(text.gameObject(), {0, -50}, {kPanel.x - 120, kPanel.y - 220});
  pop.btnClose = &WidgetBuilder::Button(root, "btnClose");
  AccountLayout::Popup(root, kPanel, pop.btnClose->gameObject());
}

void PopTextAgree::SetInit() {
  UiBase::SetInit();
  btnClose->onClick.Clear();
  btnClose->onClick.Add([self = engine::Handle<PopTextAgree>(this)] {
    if (self) self->gameObject().SetActive(false);
  });
}

}  // namespace zarvo::vrell::Ui
