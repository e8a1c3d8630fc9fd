#pragma once

#include "platform/engine/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/economy/ui_id_card.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The card-received pop-up (Ui_PopGetCard): the card just granted, the way
// to the town plot map and, inside the issue window, the NFT request.
class PopGetCard : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  // Shows the NFT button exactly while `now` (the reward reply's server
  // time) lies in the issue window.
  void SetTime(engine::DateTime now);
  void OnClickGoTown();
  void ShowNFTreq();
  // Hides the pop-up directly: no click and no close callbacks.
  void Close();

  engine::Handle<Ui_ID_Card> _uiIdCard;
  engine::Handle<engine::ui::Button> _btnNFT;
  engine::Handle<engine::ui::Button> _btnTown;
  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtBtnGoTown;
  engine::Handle<engine::ui::Text> _txtBtnGoNFT;
};

}  // namespace zarvo::vrell::Ui
