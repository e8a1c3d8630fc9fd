#pragma once

#include <string>

#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The NFT request-complete screen (Ui_NFTPublishComplete): the keyword the
// server gave for the player's card.
class UINFTPublishComplete : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // The texts keep what they last held.
  void SetInit() override;
  void SetText(const std::string& keyword);
  void OnClickClose() { Close(); }
  void Close() { CloseLayer(); }

  engine::Handle<engine::ui::Text> _txt_Nick;
  engine::Handle<engine::ui::Text> _txt_Keyword;
  engine::Handle<engine::ui::Text> _txt_Nick_Desc;
};

}  // namespace zarvo::vrell::Ui::Common
