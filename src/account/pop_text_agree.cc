#include "src/account/pop_text_agree.h"

#include "src/core/ui_text_localize.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

void PopTextAgree::BuildPrivacy(engine::GameObject& root) { Build(root, "option_privacy_text"); }

void PopTextAgree::BuildTerms(engine::GameObject& root) { Build(root, "option_terms_text"); }

void PopTextAgree::BuildAgree(engine::GameObject& root) { Build(root, "option_agree_text"); }

void PopTextAgree::Build(engine::GameObject& root, const char* textKey) {
  auto& pop = root.AddComponent<PopTextAgree>();
  WidgetBuilder::Text(root, "txt_Text").gameObject().AddComponent<zarvo::vrell::Common::UITextLocalize>(textKey);
  pop.btnClose = &WidgetBuilder::Button(root, "btnClose", {400, 600});
}

void PopTextAgree::SetInit() {
  UiBase::SetInit();
  btnClose->onClick.Clear();
  btnClose->onClick.Add([self = engine::Handle<PopTextAgree>(this)] {
    if (self) self->gameObject().SetActive(false);
  });
}

}  // namespace zarvo::vrell::Ui
