#pragma once

#include <memory>
#include <string>

#include "platform/engine/sprite.h"
#include "platform/ui/button.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/economy_messages.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The NFT request screen (Ui_NFTPublishRequest): one button, usable inside
// the issue window, that asks the login server for the card's NFT.
class UINFTPublishRequest : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  // A reopening of the kept screen decides the button again.
  void ResetUi() override { SetRequestButton(); }
  // Decided once per opening, from the device's time.
  void SetRequestButton();
  void OnClickRequest();
  void OnCompleteNFT_IDCard_Make(const std::string& error, Shared::Nft_IDCard_MakeAck& ack,
                                 Shared::HttpActionResult& responses);
  void OnClickClose() { Close(); }
  void Close() { CloseLayer(); }

  engine::Handle<engine::ui::Button> _btn_Request;
  std::shared_ptr<engine::Sprite> _spr_Enable;
  std::shared_ptr<engine::Sprite> _spr_Disable;
};

}  // namespace zarvo::vrell::Ui::Common
