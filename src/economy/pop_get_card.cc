#include "src/economy/pop_get_card.h"

#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

std::string TextOf(const char* key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

void PopGetCard::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopGetCard>();
  const engine::Handle<PopGetCard> self(&pop);
  // The layout's backdrop closes the pop-up when touched.
  engine::GameObject& backdrop = WidgetBuilder::FullPanel(root, "Bg");
  backdrop.AddComponent<engine::ui::Image>();
  backdrop.AddComponent<engine::ui::Button>().onClick.Add([self] {
    if (self) self->Close();
  });
  pop._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  pop._uiIdCard = &Ui_ID_Card::Build(WidgetBuilder::Panel(root, "Ui_ID_Card"));
  pop._btnTown = &WidgetBuilder::Button(root, "_btnTown", {-150, -300});
  pop._txtBtnGoTown = &WidgetBuilder::Text(pop._btnTown->gameObject(), "_txtBtnGoTown");
  pop._btnNFT = &WidgetBuilder::Button(root, "_btnNFT", {150, -300});
  pop._txtBtnGoNFT = &WidgetBuilder::Text(pop._btnNFT->gameObject(), "_txtBtnGoNFT");
}

void PopGetCard::SetInit() {
  UiBase::SetInit();
  _uiIdCard->SetInit();
  _txtTitle->set_text(TextOf("Popup_DominTicket_Quest_Title"));
  const engine::Handle<PopGetCard> self(this);
  _btnTown->onClick.Clear();
  _btnTown->onClick.Add([self] {
    if (self) self->OnClickGoTown();
  });
  _btnNFT->onClick.Clear();
  _btnNFT->onClick.Add([self] {
    if (self) self->ShowNFTreq();
  });
  _txtBtnGoTown->set_text(TextOf("Popup_DominTicket_Get_Notice_Button_Select"));
  _txtBtnGoNFT->set_text(TextOf("Popup_DominTicket_NFTrequest"));
}

void PopGetCard::SetTime(engine::DateTime now) {
  _btnNFT->gameObject().SetActive(Player::PlayerData::Instance().IsNFTIssueTime(now));
}

void PopGetCard::OnClickGoTown() {
  OpenUi(Ui_Type::Ui_Town_Select_Map);
  Close();
}

void PopGetCard::ShowNFTreq() {
  OpenUi(Ui_Type::Ui_NFTPublishRequest);
  Close();
}

void PopGetCard::Close() { OwnObject().SetActive(false); }

}  // namespace zarvo::vrell::Ui
