#include "src/account/pop_text_agree.h"

#include <algorithm>

#include "src/account/account_layout.h"
#include "src/core/ui_text_localize.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

void PopTextAgree::BuildPrivacy(engine::GameObject& root) { Build(root, "option_privacy_text"); }

void PopTextAgree::BuildTerms(engine::GameObject& root) { Build(root, "option_terms_text"); }

void PopTextAgree::BuildAgree(engine::GameObject& root) { Build(root, "option_agree_text"); }

namespace {

// The panel on a landscape screen. The sign-up opens the pop-up in the
// portrait lobby too, whose screen is narrower: there the panel shrinks to
// the screen, this far from its edges, and its close stays in its corner.
constexpr engine::Vector2 kPanel{1500, 920};
constexpr float kScreenMargin = 40;

// The text fills the panel but for its close's corner.
void PlaceText(engine::GameObject& text, engine::Vector2 panel) {
  WidgetBuilder::AtCentre(text, {0, -50}, {panel.x - 120, panel.y - 220});
}

}  // namespace

void PopTextAgree::Build(engine::GameObject& root, const char* textKey) {
  auto& pop = root.AddComponent<PopTextAgree>();
  engine::ui::Text& text = WidgetBuilder::Text(root, "txt_Text");
  text.gameObject().AddComponent<zarvo::vrell::Common::UITextLocalize>(textKey);
  PlaceText(text.gameObject(), kPanel);
  pop._txtText = &text.gameObject();
  pop.btnClose = &WidgetBuilder::Button(root, "btnClose");
  pop._panel = &WidgetBuilder::PopupPanel(root, kPanel);
  AccountLayout::CloseAt(pop.btnClose->gameObject(), kPanel);
}

void PopTextAgree::FitToScreen() {
  // The pop-up fills the screen it opens on.
  const engine::Vector2 screen = WidgetBuilder::Rect(gameObject()).rect().size();
  const engine::Vector2 panel{std::min(kPanel.x, screen.x - 2 * kScreenMargin),
                              std::min(kPanel.y, screen.y - 2 * kScreenMargin)};
  WidgetBuilder::Rect(*_panel).set_sizeDelta(panel);
  PlaceText(*_txtText, panel);
  AccountLayout::CloseAt(btnClose->gameObject(), panel);
}

void PopTextAgree::SetInit() {
  UiBase::SetInit();
  FitToScreen();
  btnClose->onClick.Clear();
  btnClose->onClick.Add([self = engine::Handle<PopTextAgree>(this)] {
    if (self) self->gameObject().SetActive(false);
  });
}

}  // namespace zarvo::vrell::Ui
