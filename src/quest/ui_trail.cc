/*
 * Shows the pop-up of a single trail and reports the player's arrival there to the server.
 * SetTrailArea stores the group and SetButton draws the pop-up from the player's own trail data,
 * so the screen keeps no copy of the state. The confirm sends the request; its answer first
 * updates the player's data and then calls SetButton again, which turns the pop-up to its reached
 * look. _current_Trail_Num ties these steps together, and -1 means that no trail is shown.
 */
#include "src/quest/ui_trail.h"

#include <string>

#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/quest_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

std::string Text(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Any other state counts as reached in SetButton.
constexpr std::uint8_t kNotVisited = static_cast<std::uint8_t>(Shared::eQuestState::Ongoing);

}  // namespace

void UITrail::Build(engine::GameObject& root) {
  auto& trail = root.AddComponent<UITrail>();
  const engine::Handle<UITrail> self(&trail);
  // A pop-up: the trail's name and what to do along the top, its stamp in
  // the middle (spinning once reached), the confirm or the done button at the
  // foot and the close at the panel's corner.
  constexpr engine::Vector2 kPanel{1000, 680};
  WidgetBuilder::PopupPanel(root, kPanel);
  trail._txt_Info1 = &WidgetBuilder::Text(root, "_txt_Info1");
  WidgetBuilder::AtCentre(trail._txt_Info1->gameObject(), {0, 160}, {880, 70});
  trail._txt_Info2 = &WidgetBuilder::Text(root, "_txt_Info2");
  WidgetBuilder::AtCentre(trail._txt_Info2->gameObject(), {0, 90}, {880, 70});
  trail._txt_Trail_Name = &WidgetBuilder::Text(root, "_txt_Trail_Name");
  WidgetBuilder::AtCentre(trail._txt_Trail_Name->gameObject(), {0, 250}, {760, 80});
  trail._obj_Effect = &WidgetBuilder::Decoration(root, "_obj_Effect").gameObject();
  // Shares its centre with the two stamp images below but is larger, 200 against 160, so it
  // reaches 20 units beyond them on each side.
  WidgetBuilder::AtCentre(*trail._obj_Effect, {0, -60}, {200, 200});
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "_obj_Confirm_Button");
  WidgetBuilder::AtCentre(confirm.gameObject(), {0, -250}, QuestLayout::kMainButton);
  confirm.onClick.Add([self] {
    if (self) self->OnClickTrailConfirmButton();
  });
  trail._obj_Confirm_Button = &confirm.gameObject();
  trail._obj_Confirm_Image = &WidgetBuilder::Decoration(root, "_obj_Confirm_Image").gameObject();
  WidgetBuilder::AtCentre(*trail._obj_Confirm_Image, {0, -60}, {160, 160});
  // Where the confirm stood once the trail is reached.
  engine::ui::Button& done = WidgetBuilder::Button(root, "_obj_Done_Button");
  WidgetBuilder::AtCentre(done.gameObject(), {0, -250}, QuestLayout::kMainButton);
  // The arrival has been reported by the time this button shows, so it has nothing to send and
  // only closes.
  done.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
  trail._obj_Done_Button = &done.gameObject();
  trail._obj_Done_Image = &WidgetBuilder::Decoration(root, "_obj_Done_Image").gameObject();
  WidgetBuilder::AtCentre(*trail._obj_Done_Image, {0, -60}, {160, 160});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  QuestLayout::CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

void UITrail::SetInit() {
  UiBase::SetInit();
  // The pop-up becomes visible here; SetTrailArea and SetButton only fill it.
  gameObject().SetActive(true);
}

void UITrail::CloseLayer() {
  UiBase::CloseLayer();
  // An answer that arrives after this finds -1 and leaves the pop-up alone.
  _current_Trail_Num = -1;
  // The spin loops without end and has to be stopped by hand. The reset keeps a later
  // StartConfirmEffect from killing the same tween again.
  if (rotateTween) rotateTween->Kill();
  rotateTween.reset();
}

void UITrail::CloseUI() {
  CloseLayer();
  gameObject().SetActive(false);
}

// Takes any number: a group the player does not hold is caught in SetButton, which closes the
// pop-up with a message.
void UITrail::SetTrailArea(std::int32_t trailGroup) {
  _current_Trail_Num = trailGroup;
  SetButton();
}

void UITrail::SetButton() {
  const auto& trails = PlayerData::Instance()._trail_dic;
  const auto held = trails.find(_current_Trail_Num);
  // The return is needed because there is no entry to read the state from. CloseUI also sets the
  // trail number back to -1.
  if (held == trails.end()) {
    CloseUI();
    if (UiRoot::inst) UiRoot::inst->ShowToast(Text("Toastmessage_trail_error"));
    return;
  }
  const bool reached = held->second.state != kNotVisited;
  _txt_Info1->set_text(Text(reached ? "trail_popup_text3" : "trail_popup_text1"));
  _txt_Info2->set_text(Text(reached ? "trail_popup_text4" : "trail_popup_text2"));
  // Confirm and done stand in the same place, so the two are switched in opposite ways and one of
  // them shows at a time.
  _obj_Confirm_Button->SetActive(!reached);
  _obj_Confirm_Image->SetActive(!reached);
  _obj_Done_Button->SetActive(reached);
  _obj_Done_Image->SetActive(reached);
  _obj_Effect->SetActive(reached);
  if (reached) StartConfirmEffect();
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto quests = tables ? tables->Get<Table::QuestTable>() : nullptr;
  // Without the quest table only the name stays as it was; texts and buttons are already set by
  // then.
  if (!quests) return;
  for (const Shared::quest_spec& row : quests->List()) {
    if (row.quest_group != _current_Trail_Num) continue;
    _txt_Trail_Name->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
        "trail_popup_text5", {Text(row.quest_title.value_or(""))}));
    // A group can have several rows, and the first one gives the name.
    break;
  }
}

void UITrail::StartConfirmEffect() {
  // SetButton can run more than once for a reached trail, and two endless tweens must not turn the
  // same object.
  if (rotateTween) rotateTween->Kill();
  // A full turn ends at the angle where it began, so a rotation by the shortest way would not move
  // at all; FastBeyond360 makes it go the whole 360 degrees. With linear speed the restart from 0
  // shows no jump.
  rotateTween = engine::tween::Rotate(_obj_Effect->transform(), {0, 0, -360}, kSpinSeconds,
                                      engine::tween::RotateMode::FastBeyond360)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLoops(-1, engine::tween::LoopType::Restart);
}

void UITrail::OnClickTrailConfirmButton() {
  // With no trail set there is no group to send, so the button just closes the pop-up.
  if (_current_Trail_Num == -1) {
    CloseUI();
    return;
  }
  Shared::Quest_TrailArrivalReq request;
  request.group_id = _current_Trail_Num;
  const engine::Handle<UITrail> self(this);
  // SetButton runs after a failure too. The trail's data is unchanged in that case, so the confirm
  // button is still there for another try.
  net::NetProtocolMgr::Instance().Send<Shared::Quest_TrailArrivalReq, Shared::Quest_TrailArrivalAck>(
      request, [self](Shared::ActionResultBase& ack) {
        const auto* arrival = dynamic_cast<const Shared::Quest_TrailArrivalAck*>(&ack);
        if (ack.error != Shared::eError::None) {
          if (UiRoot::inst) UiRoot::inst->IsErrorPopOn(ack.error);
        } else if (arrival != nullptr) {
          PlayerData& player = PlayerData::Instance();
          // Has to come before the SetButton at the end, which reads the trail's state from the
          // player's data; the other way round the confirm button would stay.
          if (arrival->quest) player.UpdateTrail(*arrival->quest);
          if (UiRoot::inst) UiRoot::inst->ShowToast(Text("Toastmessage_trail_complete"));
          player.UpdateQuestReddot();
        }
        // A screen closed meanwhile holds no trail any more.
        if (self && self->_current_Trail_Num != -1) self->SetButton();
      });
}

}  // namespace zarvo::vrell::Ui::Common
