/*
 * Runs the request from button to stored result. Each opening or reopening sets the button from
 * the issue window, a click posts the player's usn, and the reply either shows a message and
 * leaves the screen open or closes it. On success the keyword and the card's new state go into
 * PlayerData, and the keyword is handed on to the complete screen.
 */
#include "src/economy/ui_nft_publish_request.h"

#include "platform/ui/image.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/economy/economy_layout.h"
#include "src/economy/ui_nft_publish_complete.h"
#include "src/net/http_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void UINFTPublishRequest::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UINFTPublishRequest>();
  // Both buttons outlive this function's reference, so they reach the screen through a handle that
  // is tested at each click.
  const engine::Handle<UINFTPublishRequest> self(&screen);
  // The layout's two looks of the request button.
  screen._spr_Enable = std::make_shared<engine::Sprite>("btn_NFT_Request_On", nullptr, engine::Rect(0, 0, 320, 96));
  screen._spr_Disable = std::make_shared<engine::Sprite>("btn_NFT_Request_Off", nullptr, engine::Rect(0, 0, 320, 96));
  // A panel over the profile it opens from, its request button along the
  // bottom, its close in the corner.
  using namespace EconomyLayout;
  WidgetBuilder::PopupPanel(root, kPanel);
  screen._btn_Request = &WidgetBuilder::Button(root, "_btn_Request");
  WidgetBuilder::AtCentre(screen._btn_Request->gameObject(), {0, -kPanel.y / 2 + 48 + kGap + 10}, {320, 96});
  screen._btn_Request->onClick.Add([self] {
    if (self) self->OnClickRequest();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  PanelClose(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

void UINFTPublishRequest::SetInit() {
  UiBase::SetInit();
  SetRequestButton();
  OwnObject().SetActive(true);
}

void UINFTPublishRequest::SetRequestButton() {
  // The device's clock decides only how the button looks and whether it can be pressed; the server
  // judges the time again, and its End_Date answer is handled with the reply.
  const bool open = Player::PlayerData::Instance().IsNFTIssueTime(engine::Engine::Current().clock().Now());
  _btn_Request->set_interactable(open);
  // A button without an Image still becomes usable or unusable; only the change of look is
  // skipped.
  if (auto* image = _btn_Request->GetComponent<engine::ui::Image>()) image->set_sprite(open ? _spr_Enable : _spr_Disable);
}

void UINFTPublishRequest::OnClickRequest() {
  Shared::Nft_IDCard_MakeReq req;
  req.usn = Player::PlayerData::Instance().id;
  // The reply comes later, when the screen may be gone. It is then dropped whole: no message is
  // shown and PlayerData is not updated.
  const engine::Handle<UINFTPublishRequest> self(this);
  Network::HttpClient::PostOrFail<Shared::Nft_IDCard_MakeReq, Shared::Nft_IDCard_MakeAck>(
      std::move(req), [self](const std::string& error, Shared::Nft_IDCard_MakeAck& ack, Shared::HttpActionResult& rest) {
        if (self) self->OnCompleteNFT_IDCard_Make(error, ack, rest);
      });
}

void UINFTPublishRequest::OnCompleteNFT_IDCard_Make(const std::string&, Shared::Nft_IDCard_MakeAck& ack,
                                                    Shared::HttpActionResult&) {
  UiRoot* root = UiRoot::inst.get();
  // A device clock that differs from the server's can leave the button on outside the window, so
  // this case gets a plain toast in place of the error pop-up.
  if (ack.error == Shared::eError::End_Date) {
    if (root) root->ShowToast(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("Toastmessage_NFT_period"));
    return;
  }
  if (ack.error != Shared::eError::None) {
    if (root) root->ShowNetErrorPopup(ack.error);
    return;
  }
  // From here the request has succeeded. Without a UI root no complete screen opens, yet the
  // player's data is still stored below.
  CloseLayer();
  auto* complete = root ? root->GetOpenUi<UINFTPublishComplete>(Ui_Type::Ui_NFTPublishComplete) : nullptr;
  Player::PlayerData& player = Player::PlayerData::Instance();
  // A reply without a keyword stores an empty text, which replaces any earlier keyword.
  player.IDCardKeyWorld = ack.keyword.value_or("");
  if (player._myIDCard) player._myIDCard->nft_state = ack.state;
  if (complete) complete->SetText(player.IDCardKeyWorld);
}

}  // namespace zarvo::vrell::Ui::Common
