/*
 * Builds and runs the pop-up that shows a newly granted card with two ways on from it. Build
 * creates the controls and stores handles to them; SetInit then fills in the texts and the button
 * actions, so it relies on Build having run. SetTime decides separately whether the NFT button is
 * there. Both buttons open their next screen first and then hide this one.
 */
#include "src/economy/pop_get_card.h"

#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/economy/economy_layout.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

std::string TextOf(const char* key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

void PopGetCard::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  auto& pop = root.AddComponent<PopGetCard>();
  const engine::Handle<PopGetCard> self(&pop);
  // The backdrop around the card closes the pop-up when touched.
  engine::GameObject& backdrop = WidgetBuilder::Backdrop(root, "Bg").gameObject();
  backdrop.AddComponent<engine::ui::Button>().onClick.Add([self] {
    if (self) self->Close();
  });
  pop._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  WidgetBuilder::AtCentre(pop._txtTitle->gameObject(), {0, 440}, {1000, 80});
  // The card at the centre takes the touches on it; its two ways on under it.
  engine::GameObject& card = WidgetBuilder::Panel(root, "Ui_ID_Card");
  WidgetBuilder::AtCentre(card, {0, 60}, Ui_ID_Card::kSize);
  pop._uiIdCard = &Ui_ID_Card::Build(card);
  // The buttons' centre line: from the card's centre at 60 down half the card, one gap of 20 and
  // half a button, 60. That comes to 20 plus half the card's height below the screen's centre, and
  // it follows the card if its size changes.
  constexpr float kUnder = 60 - Ui_ID_Card::kSize.y / 2 - kGap - kWide.y / 2;
  pop._btnTown = &WidgetBuilder::Button(root, "_btnTown");
  // The centres lie 200 to either side (180 + 20), so two buttons 360 wide leave 40 pixels between
  // them.
  WidgetBuilder::AtCentre(pop._btnTown->gameObject(), {-(kWide.x / 2 + kGap), kUnder}, kWide);
  pop._txtBtnGoTown = &WidgetBuilder::Text(pop._btnTown->gameObject(), "_txtBtnGoTown");
  WidgetBuilder::Stretch(pop._txtBtnGoTown->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  pop._btnNFT = &WidgetBuilder::Button(root, "_btnNFT");
  WidgetBuilder::AtCentre(pop._btnNFT->gameObject(), {kWide.x / 2 + kGap, kUnder}, kWide);
  pop._txtBtnGoNFT = &WidgetBuilder::Text(pop._btnNFT->gameObject(), "_txtBtnGoNFT");
  WidgetBuilder::Stretch(pop._txtBtnGoNFT->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
}

void PopGetCard::SetInit() {
  UiBase::SetInit();
  _uiIdCard->SetInit();
  _txtTitle->set_text(TextOf("Popup_DominTicket_Quest_Title"));
  const engine::Handle<PopGetCard> self(this);
  // Cleared before adding, so a repeated SetInit leaves one action on the button and a press does
  // not open the next screen twice.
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
  // The town button keeps its place when this one is hidden. SetInit does not touch the
  // visibility, so it stays as it was until SetTime is called.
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
