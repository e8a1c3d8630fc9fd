#include "src/account/pop_nft_delete.h"

#include "src/account/account_layout.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

std::string Phrase() { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("quit_popup_input_text"); }

}  // namespace

void PopNftDelete::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopNftDelete>();
  const engine::Handle<PopNftDelete> self(&pop);
  // The phrase's entry over the delete button, the close in the corner.
  constexpr engine::Vector2 kPanel{1000, 620};
  pop.inputField = &WidgetBuilder::Input(root, "inputField");
  WidgetBuilder::AtCentre(pop.inputField->gameObject(), {0, 40}, AccountLayout::kLine);
  engine::ui::Button& remove = WidgetBuilder::Button(root, "btn_DeleteNft");
  WidgetBuilder::AtCentre(remove.gameObject(), {0, -170}, AccountLayout::kButton);
  remove.onClick.Add([self] {
    if (self) self->OnClickDeleteNft();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self] {
    if (self) self->CloseLayer();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

void PopNftDelete::SetInit() {
  UiBase::SetInit();
  inputField->set_text("");
}

void PopNftDelete::OnClickDeleteNft() {
  if (inputField->text() != Phrase()) {
    ShowWarningInputString();
    return;
  }
  ShowUnregisterPopup();
}

void PopNftDelete::ShowWarningInputString() {
  Withdrawal::Warn("Toastmessage_quit_wrong");
  inputField->set_text("");
}

void PopNftDelete::ShowUnregisterPopup() {
  const engine::Handle<PopNftDelete> self(this);
  Withdrawal::AskToConfirm("Popup_Delete_Account_Confirm", [self] {
    if (!self) return;
    if (self->OwnObject().activeSelf()) self->OwnObject().SetActive(false);
    // This form has no password field: the password of the current sign-in is sent.
    Withdrawal::PostUnregister(Player::PlayerData::Instance().webLoginData.pw, self->inputField->text());
  });
}

}  // namespace zarvo::vrell::Ui
