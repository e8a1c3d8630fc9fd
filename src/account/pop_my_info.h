#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui::Common {

// The profile pop-up (UI_MyInfo): the player as a resident (identity-card
// holder, perhaps with a town plot) or a traveller, the four account
// certifications with their start buttons, the NFT button of the card, the
// town-plot prompt and the character change.
class PopMyInfo : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Fills the pop-up from the player data; runs at every opening.
  void SetInit() override;
  // Also ends a running lock of the partner-bank button.
  void CloseLayer() override;
  void OnClickCloseButton() { CloseLayer(); }

  // Each certification shows its done mark exactly when its state is Complete.
  void RefreshAuthGroup();

  void OnClickAuthenticationPASS();
  void OnClickAuthenticationBrightwake();
  // Locks the button for the configured time, then starts the link.
  void OnClickAuthenticationVQBank();
  void OnClickAuthenticationEMail();
  void OnClickShowSelectTown();
  void OnClickNFT_Info();
  void ShowMakeNFTPop();
  void ShowNFTInfoPop();
  // Closes everything, opens the character selection in change mode and
  // reopens the screens that were open once it closes.
  void ChangeCharacter();

  // The town's letter: areas 1 to 7 are "B" to "H", any other is "A".
  static std::string GetTownName(std::uint32_t area);
  // A certification on a provider's page: the world hub hears of it first
  // (when it is busy the announcement is dropped), then the page opens.
  static void StartOutsideCertification(zarvo::vrell::Common::WebviewKind kind);
  // Remembers the open screens, closes them all and opens the character
  // selection in change mode; once it closes, the remembered screens go to
  // the opener's uTypes and open again.
  template <class Opener>
  static void OpenCharacterChange(Opener& opener);

  std::vector<Ui_Type> uTypes;

 private:
  // A certification's done and not-done marks.
  struct AuthMarks {
    engine::Handle<engine::GameObject> complete;
    engine::Handle<engine::GameObject> wait;
  };

  void SetCardPanels();
  void SetNFTButton();
  void StartHalwynLock();
  void EndHalwynLock();
  engine::Routine HalwynLock(float seconds);

  engine::Handle<engine::GameObject> obj_Town;
  engine::Handle<engine::ui::Text> txt_Town_Name;
  engine::Handle<engine::ui::Text> txt_Town_Location;
  engine::Handle<engine::ui::Text> txt_Town_UserName;
  engine::Handle<engine::ui::Text> txt_Town_UserLv;
  engine::Handle<engine::ui::Text> txt_IDCard_Date;
  engine::Handle<engine::GameObject> obj_Traveler;
  engine::Handle<engine::ui::Text> txt_Traveler_UserName;
  engine::Handle<engine::ui::Text> txt_Traveler_UserLv;
  std::vector<AuthMarks> _authMarks;  // in the order of the certification table
  engine::Handle<engine::ui::Button> btn_VQHalwyn;
  engine::Handle<engine::GameObject> obj_Select_Town;
  engine::Handle<engine::ui::Button> btnNFTGet;
  engine::Handle<engine::ui::Text> txtBtnNFTGet;
  engine::Handle<engine::GameObject> obj_KoType;
  engine::Handle<engine::GameObject> obj_EnType;
  engine::Handle<engine::ui::Image> img_Thumbnail;
  engine::RoutineHandle _halwynLock;
};

template <class Opener>
void PopMyInfo::OpenCharacterChange(Opener& opener) {
  UiRoot* root = UiRoot::inst.get();
  if (root == nullptr) return;
  root->UiSaveNowUis();
  root->CloseAllUi();
  UiBase* select = root->UiOpen(Ui_Type::Ui_CharacterSelect);
  if (select == nullptr) return;
  select->SetDataValue(true);  // change mode
  select->OpenUi();
  select->SetCloseCallBack([self = engine::Handle<Opener>(&opener)] {
    if (!self || !UiRoot::inst) return;
    self->uTypes.clear();
    UiRoot::inst->UiGetSaveUi(self->uTypes);
    UiRoot::inst->UiReOpens(self->uTypes);
  });
}

}  // namespace zarvo::vrell::Ui::Common
