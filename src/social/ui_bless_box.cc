/*
 * Builds and drives the temple screen, where the player types a wish, pays for it and is shown the
 * gifts. Build wires the widgets once; after that SetInit hides the world around the screen and
 * CheckDate picks the first phase from the temple's record in PlayerData. A wish runs through
 * OnClickBlessButton, OnClickOpenBoxButton and OnReply, with a timed wait running beside the
 * request. SetUIActivation is where the phase panels are switched, and the two looping tweens
 * start there. Every way out ends in CloseScreen, which stops the wait and both tweens, so new
 * timers or tweens must be stopped there too.
 */
#include "src/social/ui_bless_box.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweener.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/command_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/e_item_id.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/bless_box_shake.h"
#include "src/social/social_layout.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using Phase = UIBlessBox::BlessBoxPhase;

engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// May be null while no table manager is set, so each caller tests it before asking for a table.
const Table::GameTableManager* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

// An empty string counts as blank, because all_of holds for an empty range. The parameter is
// unsigned char since isspace is undefined for negative values, which the bytes of UTF-8 text can
// be where char is signed.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// The pattern groups thousands and keeps at least one digit: 1234567 reads 1,234,567 and 0 reads
// 0.
std::string Balance(std::int64_t qel) { return Util::StringFormat::Format("{0:#,0}", qel); }

// SetInit passes false and CloseUI passes true, so the two must stay paired. The HUD and the UI
// root are tested separately, and either may be absent.
void ShowWorldAround(bool shown) {
  if (Ui::Game_Hud::inst) Ui::Game_Hud::inst->gameObject().SetActive(shown);
  if (Ui::UiRoot::inst) {
    if (engine::GameObject* talks = Ui::UiRoot::inst->uiTalkBokPool()) talks->SetActive(shown);
  }
}

}  // namespace

engine::tween::Tween PulseText(engine::ui::Text& text) {
  // The tween can outlive the text, so both lambdas hold a handle and test it on each step instead
  // of keeping a reference.
  const engine::Handle<engine::ui::Text> target(&text);
  return engine::tween::To<float>([target] { return target ? target->color().a : 0.0f; },
                                  [target](float alpha) {
                                    // With the text gone the step does nothing. Otherwise only
                                    // alpha changes, so a colour set elsewhere is kept: from alpha
                                    // 1 the text fades to 0 in the first second and is back at 1
                                    // after the next.
                                    if (!target) return;
                                    engine::Color color = target->color();
                                    color.a = alpha;
                                    target->set_color(color);
                                  },
                                  0.0f, 1)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

engine::tween::Tween SpinEffect(engine::Transform& effect, const engine::Vector3& target) {
  // FastBeyond360 lets the effect make a whole turn; the shortest way to -360 degrees would be no
  // movement. Since -360 ends where 0 began, the restart shows no jump, and linear easing keeps
  // the speed even across it.
  return engine::tween::LocalRotate(effect, target, 1, engine::tween::RotateMode::FastBeyond360)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Restart);
}

void UIBlessBox::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& box = root.AddComponent<UIBlessBox>();
  // The button handlers capture this handle, not the reference, and do nothing once the component
  // is gone.
  const engine::Handle<UIBlessBox> self(&box);
  // The temple hides the HUD: its back takes every touch meant for the
  // world, and its close stays in the panel's corner whatever phase shows.
  WidgetBuilder::PopupPanel(root, kPanel);
  // Each phase panel starts hidden. SetUIActivation uses the panels without a null test, so every
  // one of them must be made here before SetInit runs.
  const auto panel = [&root](const char* name) {
    engine::GameObject& p = WidgetBuilder::Panel(root, name);
    Fill(p);
    p.SetActive(false);
    return &p;
  };
  box._panel_Wish = panel("_panel_Wish");
  box._panel_Wait = panel("_panel_Wait");
  box._panel_BoxOpen = panel("_panel_BoxOpen");
  box._panel_Result = panel("_panel_Result");
  box._panel_Complete = panel("_panel_Complete");
  box._panel_Product = panel("_panel_Product");
  engine::GameObject& spin = WidgetBuilder::Panel(*box._panel_BoxOpen, "_trs_BoxOpenEffect");
  WidgetBuilder::AtCentre(spin, {0, 60}, {520, 520});
  box._trs_BoxOpenEffect = &spin.transform();
  // The opened box shakes and pops when the layout starts it.
  engine::GameObject& shaking = WidgetBuilder::Panel(*box._panel_BoxOpen, "_obj_Box");
  WidgetBuilder::AtCentre(shaking, {0, 60}, {360, 360});
  // The shake component is added before its effects, because the loops below take their length
  // from its arrays. Names count from 1, so index 0 becomes _obj_Pre_Effect_1.
  auto& shake = shaking.AddComponent<BlessBoxShake>();
  const auto effect = [&shaking](std::string name) {
    engine::GameObject& e = WidgetBuilder::Panel(shaking, std::move(name));
    Fill(e);
    e.SetActive(false);
    return &e;
  };
  for (std::size_t i = 0; i < shake._obj_Pre_Effect.size(); ++i) {
    shake._obj_Pre_Effect[i] = effect("_obj_Pre_Effect_" + std::to_string(i + 1));
  }
  for (std::size_t i = 0; i < shake._obj_End_Effect.size(); ++i) {
    shake._obj_End_Effect[i] = effect("_obj_End_Effect_" + std::to_string(i + 1));
  }
  shake._obj_Question = effect("_obj_Question");
  // The wish: the balance and the price over the field, the wish button under it.
  box._txt_Qls_Count = &WidgetBuilder::Text(*box._panel_Wish, "_txt_Qls_Count");
  WidgetBuilder::AtCentre(box._txt_Qls_Count->gameObject(), {-300, 260}, {560, 60});
  box._txt_Bless_Cost = &WidgetBuilder::Text(*box._panel_Wish, "_txt_Bless_Cost");
  WidgetBuilder::AtCentre(box._txt_Bless_Cost->gameObject(), {300, 260}, {560, 60});
  box._inputField = &WidgetBuilder::Input(*box._panel_Wish, "_inputField");
  WidgetBuilder::AtCentre(box._inputField->gameObject(), {0, 80}, {1000, 140});
  engine::ui::Button& bless = WidgetBuilder::Button(*box._panel_Wish, "_btn_Bless");
  WidgetBuilder::AtCentre(bless.gameObject(), {0, -220}, kMainButton);
  bless.onClick.Add([self] {
    if (self) self->OnClickBlessButton();
  });
  box._txt_Wait = &WidgetBuilder::Text(*box._panel_Wait, "_txt_Wait");
  WidgetBuilder::AtCentre(box._txt_Wait->gameObject(), {0, -340}, {800, 60});
  box._txt_Qls_Count2 = &WidgetBuilder::Text(*box._panel_Complete, "_txt_Qls_Count2");
  WidgetBuilder::AtCentre(box._txt_Qls_Count2->gameObject(), {0, 0}, {800, 60});
  box._txt_Special_Item_Name = &WidgetBuilder::Text(*box._panel_Result, "_txt_Special_Item_Name");
  WidgetBuilder::AtCentre(box._txt_Special_Item_Name->gameObject(), {0, 0}, {800, 60});
  engine::ui::Button& result = WidgetBuilder::Button(*box._panel_BoxOpen, "_btn_GoResult");
  WidgetBuilder::AtCentre(result.gameObject(), {0, -300}, kMainButton);
  result.onClick.Add([self] {
    if (self) self->OnClickGoResult();
  });
  // Parented to the root, not to a phase panel, so that switching phases does not hide it.
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

void UIBlessBox::SetInit() {
  UiBase::SetInit();
  ShowWorldAround(false);
  BroadcastManager::Instance().HideBroadcastUI();
  // No panel shows until CheckDate has chosen between the wish and the complete phase.
  SetUIActivation(Phase::None);
}

void UIBlessBox::SetDataValue(const std::any& data) {
  // Data that does not convert to a building id is ignored, and the screen then stays in the None
  // phase.
  if (const auto building_id = To<std::uint32_t>(data)) CheckDate(*building_id);
}

void UIBlessBox::CheckDate(std::uint32_t building_id) {
  PlayerData& player = PlayerData::Instance();
  const std::string balance =
      zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs("bless_popup_text11", {Balance(player.GetQelCnt())});
  _txt_Qls_Count->set_text(balance);
  _txt_Qls_Count2->set_text(balance);
  // Runs before the lookup because it may create the very record that is looked for. The branch
  // below is then left for ids that were not seeded: no temple, no tables, or more than two
  // records already known.
  CheckBlessStateData();
  auto record = player.blessbox_dic.find(building_id);
  if (record == player.blessbox_dic.end()) {
    const Table::GameTableManager* tables = Tables();
    const auto buildings = tables ? tables->Get<Table::BuildingInfoTable>() : nullptr;
    const auto* row = buildings ? buildings->TryGet(building_id) : nullptr;
    // The id comes from the caller, so it must name a temple row before a record is made for it. A
    // missing table or a missing row closes the screen in the same way.
    if (!row || row->type != Shared::eBuildingType::BlessTemple) {
      CloseUI();
      return;
    }
    const engine::DateTime today = UtcNow().Date();
    // The iterator is taken from emplace, since the one from find still points at the end.
    record = player.blessbox_dic.emplace(building_id, Shared::Bless_BoxStateData(building_id, 0, today)).first;
  }
  const Shared::Bless_BoxStateData& state = record->second;
  _current_Bless_ID = state.bless_id;
  _bless_Cost = GetBlessBoxCost();
  _txt_Bless_Cost->set_text(std::to_string(_bless_Cost));
  // Both tests are needed. A new record already carries today's date but a count of 0, so the date
  // alone would call it spent. After one wish the count is 1 and the screen opens on UI_Complete
  // while the date still matches, then on UI_Wish again.
  const bool spentToday = state.bless_cnt != 0 && PlayerData::IsSameTimeDayCheck(state.bless_date, true);
  SetUIActivation(spentToday ? Phase::UI_Complete : Phase::UI_Wish);
}

void UIBlessBox::CheckBlessStateData() {
  PlayerData& player = PlayerData::Instance();
  if (player.blessbox_dic.size() > 2) return;
  const Table::GameTableManager* tables = Tables();
  const auto buildings = tables ? tables->Get<Table::BuildingInfoTable>() : nullptr;
  if (!buildings) return;
  for (const Shared::building_info_spec& row : buildings->List()) {
    if (row.type != Shared::eBuildingType::BlessTemple) continue;
    // try_emplace leaves a known temple's count and date alone, so seeding again cannot give back
    // a wish already made. The new count of 0 makes the date irrelevant until the first wish.
    player.blessbox_dic.try_emplace(row.id, row.id, 0, UtcNow());
  }
}

// Looked up afresh for the label, the balance check and the charge. The fallback covers both a
// missing table and a table without a row for the ticket.
std::uint32_t UIBlessBox::GetBlessBoxCost() {
  const Table::GameTableManager* tables = Tables();
  const auto prices = tables ? tables->Get<Table::Item_PriceTable>() : nullptr;
  if (!prices) return kDefaultCost;
  const auto ticket = static_cast<std::uint32_t>(zarvo::vrell::Common::E_ITEM_ID::ITEM_Bless_Ticket);
  for (const Shared::item_price_spec& row : prices->List()) {
    if (row.item_id == ticket) return static_cast<std::uint32_t>(row.price);
  }
  return kDefaultCost;
}

// Expects Build to have set all the panels. Starting a tween here is safe to repeat, as each start
// first kills the one before it.
void UIBlessBox::SetUIActivation(Phase phase) {
  _phase = phase;
  const auto set = [](engine::Handle<engine::GameObject>& panel, bool on) { panel->SetActive(on); };
  switch (phase) {
    case Phase::None:
      set(_panel_Wish, false), set(_panel_Wait, false), set(_panel_BoxOpen, false), set(_panel_Result, false),
          set(_panel_Complete, false), set(_panel_Product, false);
      break;
    case Phase::UI_Wish:
      set(_panel_Wish, true), set(_panel_Wait, false), set(_panel_BoxOpen, false), set(_panel_Result, false),
          set(_panel_Complete, false), set(_panel_Product, false);
      break;
    // The wish panel stays on beneath the waiting panel, so the typed text remains in view. This
    // phase and UI_BoxOpen leave _panel_Product as it was.
    case Phase::UI_Wait:
      set(_panel_Wish, true), set(_panel_Wait, true), set(_panel_BoxOpen, false), set(_panel_Result, false),
          set(_panel_Complete, false);
      TweenLoadingImage();
      break;
    case Phase::UI_BoxOpen:
      set(_panel_Wish, false), set(_panel_Wait, false), set(_panel_BoxOpen, true), set(_panel_Result, false),
          set(_panel_Complete, false);
      TweenBoxOpen();
      break;
    case Phase::UI_Result:
      // The spin belongs to the box panel, which is about to be hidden; left alone it would loop
      // on until the screen closes.
      KillBoxOpenTween();
      set(_panel_Wish, false), set(_panel_Wait, false), set(_panel_BoxOpen, false), set(_panel_Result, true),
          set(_panel_Complete, false), set(_panel_Product, false);
      break;
    case Phase::UI_Complete:
      set(_panel_Wish, false), set(_panel_Wait, false), set(_panel_BoxOpen, false), set(_panel_Result, false),
          set(_panel_Complete, true), set(_panel_Product, false);
      break;
  }
}

void UIBlessBox::Warn(const char* key) {
  if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf(key));
}

void UIBlessBox::OnClickBlessButton() {
  const std::string text = _inputField->text();
  // The checks run from the text to the price, and the first failure ends the click. A blank wish
  // leaves the field as it is, while a forbidden word empties it.
  if (IsBlank(text)) {
    Warn("Toastmessage_blessbox_input_null");
    return;
  }
  if (Table::TableMgr::Instance().CheckBadWords(text)) {
    _inputField->set_text("");
    Warn("Popup_Chat_Forbiddenword");
    return;
  }
  // A balance equal to the price is enough: with a price of 10, a balance of 10 passes and 9 gets
  // the warning. Nothing is deducted here; OnReply charges once the temple has answered.
  if (PlayerData::Instance().GetQelCnt() >= GetBlessBoxCost()) {
    OnClickOpenBoxButton();
  } else {
    Warn("bless_popup_lack_QLS");
  }
}

void UIBlessBox::OnClickOpenBoxButton() {
  // An id of 0 means CheckDate has not accepted a temple yet, so there is nothing to send a wish
  // to.
  if (_current_Bless_ID == 0) return;
  SetUIActivation(Phase::UI_Wait);
  // Stops an earlier wait before its handle is overwritten. Otherwise that wait could no longer be
  // cancelled and would raise its time-out during the new request.
  StopWait();
  _wait = StartCoroutine(Wait());
  const std::string typed = _inputField->text();
  const engine::Handle<UIBlessBox> self(this);
  // A refused send is left to the wait, whose time-out closes the screen.
  net::NetProtocolMgr::Instance().Send<Shared::Bless_TempleReq, Shared::Bless_TempleAck>(
      Shared::Bless_TempleReq(_current_Bless_ID, IsBlank(typed) ? TextOf("bless_popup_text6") : typed),
      [self](Shared::ActionResultBase& ack) {
        if (self) self->OnReply(ack);
      },
      [self](Shared::eError) {
        if (!self) return;
        self->StopWait();
        self->CloseUI();
      });
}

engine::Routine UIBlessBox::Wait() {
  co_await engine::WaitSeconds{kWaitSeconds};
  // The handle is cleared before the pop-up opens, because the pop-up's close leads to StopWait,
  // which should not be given a routine that has run out.
  _wait = {};
  OpenWaitErrorPopup();
}

void UIBlessBox::StopWait() {
  StopCoroutine(_wait);
  _wait = {};
}

void UIBlessBox::OpenWaitErrorPopup() {
  if (!_uiRoot) return;
  _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("bless_waiting_popup_text"),
                                [self = engine::Handle<UIBlessBox>(this)] {
                                  // The screen may be gone by the time the player dismisses the
                                  // pop-up, hence the handle.
                                  if (self) self->CloseUI();
                                });
}

void UIBlessBox::OnReply(Shared::ActionResultBase& ack) {
  // An error that the UI root reports ends the visit before anything is charged or recorded.
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) {
    StopWait();
    CloseUI();
    return;
  }
  auto* temple = dynamic_cast<Shared::Bless_TempleAck*>(&ack);
  if (!temple) {
    // The wait runs on: its time-out closes the screen.
    Warn("Toastmessage_wrong_bless_dataerror1");
    return;
  }
  // The reply is good, so the time-out must not fire over the opened box. The pulse ends here as
  // well, because the UI_BoxOpen phase does not stop it.
  StopWait();
  KillLoadTween();
  PlayerData& player = PlayerData::Instance();
  player.MinusQel(GetBlessBoxCost());
  _txt_Qls_Count->set_text(Balance(player.GetQelCnt()));
  if (const auto record = player.blessbox_dic.find(_current_Bless_ID); record != player.blessbox_dic.end()) {
    // Date and count change together, since CheckDate reads both. From here on, opening this
    // temple again on the same day leads to UI_Complete.
    record->second.bless_date = temple->bless_date;
    ++record->second.bless_cnt;
  }
  // The pointer refers to the list inside the reply and is valid only during this call. A reply
  // without gifts passes null.
  UpdateGiftResult(temple->gift_results ? &*temple->gift_results : nullptr);
  // A reply after the time-out closed the screen is still applied above;
  // the screen itself stays closed.
  if (gameObject().activeSelf()) SetUIActivation(Phase::UI_BoxOpen);
}

void UIBlessBox::UpdateGiftResult(const std::vector<std::unique_ptr<Shared::GiftResultBase>>* gifts) {
  PlayerData::Instance().UpDateItems(gifts, _reward_Items);
  for (const Shared::ItemData& gift : _reward_Items) {
    // Reports one event per entry of _reward_Items, so a wish with three gifts sends three.
    GameManager::AdBrixManager::Instance().SendBlessTemple(_current_Bless_ID, gift.id, gift.count);
  }
}

void UIBlessBox::OnClickGoResult() {
  SetUIActivation(Phase::UI_Result);
  if (!_uiRoot) return;
  const engine::Handle<UIBlessBox> self(this);
  const auto close = [self] {
    if (self) self->CloseUI();
  };
  // Whether there are gifts decides the pop-up, but both pop-ups take the same callback, so
  // dismissing either one closes the screen.
  if (!_reward_Items.empty()) {
    _uiRoot->ShowRewardPopup(_reward_Items, "bless_popup_result3", close);
  } else {
    _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("bless_waiting_popup_text"), close);
  }
}

void UIBlessBox::SetProduct() { _panel_Product->SetActive(true); }

void UIBlessBox::CloseUI() {
  // Closing can lead back here through CloseLayer, and the flag turns such a nested call into
  // nothing.
  if (_closing) return;
  _closing = true;
  ShowWorldAround(true);
  BroadcastManager& banners = BroadcastManager::Instance();
  banners.ShowBroadcastUI();
  CloseScreen();
  // OnReply reads this active state: a late reply still updates the player data but opens no
  // panel.
  gameObject().SetActive(false);
  banners.StartMyMsgAgain();
  // Cleared last so that the same screen can be closed again after it is reopened.
  _closing = false;
}

// A call from outside becomes a full CloseUI, which also brings the HUD and banners back. While a
// close is under way it does just the inner part, so the two methods cannot call each other
// without end.
void UIBlessBox::CloseLayer() {
  if (!_closing) {
    CloseUI();
    return;
  }
  CloseScreen();
}

void UIBlessBox::CloseScreen() {
  // The base version is named explicitly. A plain CloseLayer call would reach the override above,
  // which calls this method again while _closing is set, and never return.
  UiBase::CloseLayer();
  StopWait();
  KillLoadTween();
  KillBoxOpenTween();
  brenn::system::CommandInfo exit;
  exit.command_type = brenn::system::CMD_BUILDING_EXIT;
  // Parameters 1, 2 and 6 are carried over from the command this screen holds; the other fields
  // keep their defaults.
  exit.param_1 = _commandInfo.param_1;
  exit.param_2 = _commandInfo.param_2;
  exit.param_6 = _commandInfo.param_6;
  brenn::system::CommandMgr::Instance().Invoke(exit);
}

void UIBlessBox::BackEvent() {
  UiBase::BackEvent();
  CloseUI();
}

void UIBlessBox::TweenLoadingImage() {
  // Killing first keeps one pulse on the text. A second would write the same alpha, and the handle
  // of the first would be lost.
  KillLoadTween();
  _tw_Fade = PulseText(*_txt_Wait);
}

void UIBlessBox::KillLoadTween() {
  _tw_Fade.Kill();
  _tw_Fade = {};
}

void UIBlessBox::TweenBoxOpen() {
  KillBoxOpenTween();
  _tw_BoxOpen = SpinEffect(*_trs_BoxOpenEffect, _v_Rotate);
}

void UIBlessBox::KillBoxOpenTween() {
  // The handle is reset after the kill, so this can be called from several places, whether or not
  // a spin is running.
  _tw_BoxOpen.Kill();
  _tw_BoxOpen = {};
}

}  // namespace zarvo::vrell::Ui::Common
