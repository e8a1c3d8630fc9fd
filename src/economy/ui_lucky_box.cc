/*
 * Drives the lucky box screen as a chain of phases, with SetUIActivation as the one place that
 * changes the visible panel and starts its animation. OpenLuckyBox keeps the building id and
 * begins with the wish or, if nothing can be had today, the complete panel. A wish sends a request
 * and waits; the reply records the use, updates the items and leads to the box, and opening that
 * shows the rewards. The id and the reward list are shared by these steps, and CloseLayer clears
 * both.
 */
#include "src/economy/ui_lucky_box.h"

#include <span>
#include <string>

#include "src/analytics/ad_brix_manager.h"
#include "src/data/player_data.h"
#include "src/economy/economy_layout.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/ui_bless_box.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using Phase = UILuckyBox::LuckyBoxPhase;

}  // namespace

// Makes the five phase panels, all inactive, so nothing but the close button shows until
// SetUIActivation picks one.
void UILuckyBox::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  // The box fills the screen, which hides the HUD: its close stays in the
  // top right corner through every phase.
  FillScreen(root);
  auto& box = root.AddComponent<UILuckyBox>();
  const engine::Handle<UILuckyBox> self(&box);
  const auto panel = [&root](const char* name) {
    engine::GameObject& p = WidgetBuilder::FullPanel(root, name);
    p.SetActive(false);
    return &p;
  };
  box._panel_Wish = panel("_panel_Wish");
  box._panel_Wait = panel("_panel_Wait");
  box._panel_BoxOpen = panel("_panel_BoxOpen");
  box._panel_Result = panel("_panel_Result");
  box._panel_Complete = panel("_panel_Complete");
  // A child of the box-open panel, so the effect shows and hides with that phase.
  engine::GameObject& effect = WidgetBuilder::Panel(*box._panel_BoxOpen, "_trs_BoxOpenEffect");
  WidgetBuilder::AtCentre(effect, {0, 60}, {500, 500});
  box._trs_BoxOpenEffect = &effect.transform();
  box._txt_Wait_Msg = &WidgetBuilder::Text(*box._panel_Wait, "_txt_Wait_Msg");
  WidgetBuilder::AtCentre(box._txt_Wait_Msg->gameObject(), {0, 0}, {900, 100});
  // The panels' one button stands under the box, in the middle.
  constexpr engine::Vector2 kUnderTheBox{0, kEnd + 90};
  engine::ui::Button& open = WidgetBuilder::Button(*box._panel_Wish, "_btn_Open");
  WidgetBuilder::Place(open.gameObject(), Anchor::Bottom, kUnderTheBox, kWide);
  open.onClick.Add([self] {
    if (self) self->OnClickWishLuckyBox();
  });
  engine::ui::Button& boxOpen = WidgetBuilder::Button(*box._panel_BoxOpen, "_btn_BoxOpen");
  WidgetBuilder::Place(boxOpen.gameObject(), Anchor::Bottom, kUnderTheBox, kWide);
  boxOpen.onClick.Add([self] {
    if (self) self->OnClickBoxOpen();
  });
  // Hangs on root and not on a panel, so no change of phase can hide it.
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  TopRightClose(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

// The screen's argument is a building id; data that does not yield one leaves the screen as it is.
void UILuckyBox::SetDataValue(const std::any& data) {
  if (const auto building_id = To<std::uint32_t>(data)) OpenLuckyBox(*building_id);
}

void UILuckyBox::OpenLuckyBox(std::uint32_t building_id) {
  _building_id = building_id;
  SetUIActivation(CanGetToday() ? Phase::UI_Wish : Phase::UI_Complete);
}

// An id of 0 means that no building is set, the state CloseLayer leaves behind, and never allows a
// wish.
bool UILuckyBox::CanGetToday() const {
  return _building_id != 0 && PlayerData::Instance().IsCheckBlessBoxState(_building_id);
}

void UILuckyBox::OnClickWishLuckyBox() {
  // Asked again at the click, since the state may have changed after OpenLuckyBox chose the wish
  // panel.
  if (!CanGetToday()) {
    SetUIActivation(Phase::UI_Complete);
    return;
  }
  // Set before sending, so that the wait phase cannot overwrite what a reply sets. It also hides
  // the open button, which keeps a second press from sending another request.
  SetUIActivation(Phase::UI_Wait);
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Bless_TempleReq, Shared::Bless_TempleAck>(
      Shared::Bless_TempleReq(_building_id, std::string()),
      [self = engine::Handle<UILuckyBox>(this)](Shared::ActionResultBase& ack) {
        if (self) self->OnCompleteLuckyBoxReward(ack);
      });
  // Nothing will answer a request that never left: the box may be tried again.
  if (!sent) SetUIActivation(Phase::UI_Wish);
}

// Keeps the local record in step with the server's date: a first use adds an entry with count 1, a
// later one replaces the date and turns a count of 3 into 4.
void UILuckyBox::RecordUse(std::uint32_t building_id, engine::DateTime bless_date) {
  auto& boxes = PlayerData::Instance().blessbox_dic;
  if (const auto record = boxes.find(building_id); record != boxes.end()) {
    record->second.bless_date = bless_date;
    ++record->second.bless_cnt;
  } else {
    boxes.emplace(building_id, Shared::Bless_BoxStateData(building_id, 1, bless_date));
  }
}

// Handles the reply to a wish. An error closes the layer and shows the network pop-up with nothing
// recorded; success stores the use and the gifts before the box may be opened, because
// OnClickBoxOpen reads the reward list.
void UILuckyBox::OnCompleteLuckyBoxReward(Shared::ActionResultBase& ack) {
  // A lost reply comes back from the protocol manager's time-out as an error.
  if (ack.error != Shared::eError::None) {
    CloseLayer();
    if (_uiRoot) _uiRoot->ShowNetErrorPopup(ack.error);
    return;
  }
  auto* box = dynamic_cast<Shared::Bless_TempleAck*>(&ack);
  if (!box) return;
  RecordUse(_building_id, box->bless_date);
  // A reply may carry no gifts. The null pointer then goes to UpDateItems, and the analytics get
  // an empty gift list.
  const auto* gifts = box->gift_results ? &*box->gift_results : nullptr;
  PlayerData::Instance().UpDateItems(gifts, _listRewardItemDatas);
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.SendRewardLuckyBox(gifts ? GameManager::AdBrixManager::Gifts(*gifts) : GameManager::AdBrixManager::Gifts(),
                               _building_id);
  analytics.SendLuckyBox(_building_id);
  SetUIActivation(Phase::UI_BoxOpen);
}

// With rewards, the result panel stays until the reward pop-up's callback closes the screen. With
// none, or without a _uiRoot, no pop-up would ever call back, so it closes at once.
void UILuckyBox::OnClickBoxOpen() {
  SetUIActivation(Phase::UI_Result);
  if (_listRewardItemDatas.empty() || !_uiRoot) {
    CloseUI();
    return;
  }
  _uiRoot->ShowRewardPopup(_listRewardItemDatas, "Luckybox_popup_result_text1",
                           [self = engine::Handle<UILuckyBox>(this)] {
                             if (self) self->CloseUI();
                           });
}

// Shows the one panel that belongs to the phase and hides the other four. None closes the screen
// instead of touching the panels.
void UILuckyBox::SetUIActivation(Phase phase) {
  _phase = phase;
  if (phase == Phase::None) {
    CloseUI();
    return;
  }
  _panel_Wish->SetActive(phase == Phase::UI_Wish);
  _panel_Wait->SetActive(phase == Phase::UI_Wait);
  _panel_BoxOpen->SetActive(phase == Phase::UI_BoxOpen);
  _panel_Result->SetActive(phase == Phase::UI_Result);
  _panel_Complete->SetActive(phase == Phase::UI_Complete);
  if (phase == Phase::UI_Wait) {
    TweenLoadingImage();
  } else if (phase == Phase::UI_BoxOpen) {
    // The waiting is over once the box appears, so the text's pulse ends before the spin starts.
    KillLoadTween();
    TweenBoxOpen();
  }
}

void UILuckyBox::CloseUI() {
  CloseLayer();
  gameObject().SetActive(false);
}

// Stops both animations, then drops the building id and the rewards, so the next opening starts
// without leftovers. CloseUI also hides the object.
void UILuckyBox::CloseLayer() {
  KillLoadTween();
  KillBoxOpenTween();
  UiBase::CloseLayer();
  _building_id = 0;
  _listRewardItemDatas.clear();
}

void UILuckyBox::BackEvent() {
  UiBase::BackEvent();
  CloseUI();
}

// Ends an earlier pulse first, so entering the wait phase twice never leaves two tweens on one
// text.
void UILuckyBox::TweenLoadingImage() {
  KillLoadTween();
  _tw_Fade = PulseText(*_txt_Wait_Msg);
}

// Also called when no pulse is running, as on the first wait; the empty tween put back keeps
// repeated calls harmless.
void UILuckyBox::KillLoadTween() {
  _tw_Fade.Kill();
  _tw_Fade = {};
}

// Restarts the spin in the same way, with one tween at a time on the effect.
void UILuckyBox::TweenBoxOpen() {
  KillBoxOpenTween();
  _tw_BoxOpen = SpinEffect(*_trs_BoxOpenEffect, _v_Rotate);
}

void UILuckyBox::KillBoxOpenTween() {
  _tw_BoxOpen.Kill();
  _tw_BoxOpen = {};
}

}  // namespace zarvo::vrell::Ui::Common
