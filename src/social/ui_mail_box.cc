/*
 * Shows the player's mails as pooled rows and lets the player claim gifts or clear mail. Rows and
 * screen both work on PlayerData's mail_list: SetScrollData sorts it and fills the rows, and a row
 * keeps just the mail's id and looks the mail up again when needed. A row claims one mail and the
 * screen claims many, but both replies go through ApplyGifts and mark a mail as received only when
 * the reply names it. A deletion reply first shortens the shared list and then rebuilds the rows.
 */
#include "src/social/ui_mail_box.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/social/social_layout.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using State = MailBoxScrollItem::eMailBox_Type;

// Row states, the countdown and the claim-all filter read this one clock, so they agree on when a
// mail has expired.
engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

const zarvo::vrell::Common::LocalizationMgr& Texts() { return zarvo::vrell::Common::LocalizationMgr::Instance(); }

std::string TextOf(std::string_view key) { return Texts().GetTextOfId(key); }

// The list of mails in the panel: under the close, over the two actions.
constexpr engine::Vector2 kList{1520, 640};
// With the spacing of 12 a row takes 192 of the list's height, so 640 shows three full rows and
// part of a fourth.
constexpr engine::Vector2 kRow{kList.x, 180};
constexpr float kRowSpacing = 12;

// Mail types whose title is a text of their own instead of the sender.
constexpr Shared::eMailType etcMailSender[] = {Shared::eMailType::Rocks_Buy, Shared::eMailType::ZubGMReq,
                                               Shared::eMailType::Welcome_VIP};

// One gift slot of a mail, whose message spreads four of them over numbered fields.
struct Gift {
  Shared::eGiftType type;
  std::uint32_t id;
  std::int32_t count;
};

// Turns the numbered fields into an array in slot order, so slot k matches the row's cell k. Empty
// slots stay in place with type None.
std::array<Gift, 4> GiftsOf(const Shared::MailList_Data& mail) {
  return {Gift{mail.gift_type1, mail.index1, mail.count1}, Gift{mail.gift_type2, mail.index2, mail.count2},
          Gift{mail.gift_type3, mail.index3, mail.count3}, Gift{mail.gift_type4, mail.index4, mail.count4}};
}

// Looks at all four slots, so gaps are allowed: a mail with just its third slot filled has gifts.
bool HasGifts(const Shared::MailList_Data& mail) {
  return std::ranges::any_of(GiftsOf(mail), [](const Gift& g) { return g.type != Shared::eGiftType::None; });
}

Ui::UiRoot* Root() { return Ui::UiRoot::inst.get(); }

void RefreshHudMailDot() {
  if (Ui::Game_Hud::inst) Ui::Game_Hud::inst->SetMailBoxReddot();
}

// Applies a receive reply's gifts into `lines` and opens the reward pop-up
// when any showed.
void ApplyGifts(const Shared::Mail_ConfirmAck& ack, std::vector<Shared::ItemData>& lines) {
  // The caller reuses this vector between claims; without the clear, the pop-up would show earlier
  // rewards again.
  lines.clear();
  if (ack.gift_results && ack.gift_results->results) {
    PlayerData& player = PlayerData::Instance();
    for (const auto& gift : *ack.gift_results->results) player.AddGiftResultBase(gift.get(), &lines);
  }
  if (!lines.empty() && Root()) Root()->ShowRewardPopup(lines, "mailbox_Button_allGet_ok", nullptr);
}

// A reply without a confirm list names no mail at all.
bool Names(const Shared::Mail_ConfirmAck& ack, std::int64_t id) {
  return ack.confirm_list && std::ranges::find(*ack.confirm_list, id) != ack.confirm_list->end();
}

}  // namespace

// ---- Row

void MailBoxScrollItem::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& row = root.AddComponent<MailBoxScrollItem>();
  // A row the width of the list: the sender, the text and the time left on
  // the left, up to four gifts and the receive button on the right.
  WidgetBuilder::Rect(root).set_sizeDelta(kRow);
  root.AddComponent<engine::ui::Image>().set_raycastTarget(false);
  row._text_Title = &WidgetBuilder::Text(root, "_text_Title");
  WidgetBuilder::Place(row._text_Title->gameObject(), Anchor::TopLeft, {kRowInset, -15}, {700, 50});
  row._text_Content = &WidgetBuilder::Text(root, "_text_Content");
  WidgetBuilder::Place(row._text_Content->gameObject(), Anchor::Left, {kRowInset, 0}, {700, 50});
  row._txt_Time = &WidgetBuilder::Text(root, "_txt_Time");
  WidgetBuilder::Place(row._txt_Time->gameObject(), Anchor::BottomLeft, {kRowInset, 15}, {700, 40});
  engine::ui::Button& get = WidgetBuilder::Button(root, "_btn_Get");
  WidgetBuilder::Place(get.gameObject(), Anchor::Right, {-kRowInset, 0}, kButton);
  row._btn_Get = &get;
  row._sprite_Enable = &WidgetBuilder::Decoration(get.gameObject(), "_sprite_Enable");
  Fill(row._sprite_Enable->gameObject());
  row._sprite_Disable = &WidgetBuilder::Decoration(get.gameObject(), "_sprite_Disable");
  Fill(row._sprite_Disable->gameObject());
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& cell = WidgetBuilder::Panel(root, "_obj_Items_" + std::to_string(i));
    // Cells are laid out from the button leftwards: cell 3 is next to it and cell 0 lies 390
    // further left. A step of 130 with a width of 120 leaves a gap of 10.
    WidgetBuilder::Place(cell, Anchor::Right, {-kRowInset - kButton.x - 30 - static_cast<float>(3 - i) * 130, 0},
                         {120, 120});
    cell.SetActive(false);
    row._obj_Items[i] = &cell;
    row._img_Items[i] = &WidgetBuilder::Decoration(cell, "_img_Item");
    Fill(row._img_Items[i]->gameObject());
    row._txt_Items[i] = &WidgetBuilder::Text(cell, "_txt_Item");
    WidgetBuilder::Place(row._txt_Items[i]->gameObject(), Anchor::Bottom, {0, 0}, {120, 36});
    // These labels belong to the button's states, not to the gifts; they share the loop because
    // there are four of each. Label i is the one ShowButton turns on for the state with value i.
    engine::GameObject& label = WidgetBuilder::Panel(get.gameObject(), "_obj_Button_Text_" + std::to_string(i));
    Fill(label);
    label.SetActive(false);
    row._obj_Button_Texts[i] = &label;
  }
  get.onClick.Add([self = engine::Handle<MailBoxScrollItem>(&row)] {
    if (self) self->OnClickGetButton();
  });
}

// The pointer leads into the player's own list, so writing through it changes the stored mail.
// Don't keep it across a sort, an insertion or an erase of that list.
Shared::MailList_Data* MailBoxScrollItem::mail() const {
  if (!_current_MailId) return nullptr;
  auto& mails = PlayerData::Instance().mail_list;
  const auto it = std::ranges::find(mails, *_current_MailId, &Shared::MailList_Data::id);
  return it == mails.end() ? nullptr : &*it;
}

void MailBoxScrollItem::SetDatas(const Shared::MailList_Data& mail) {
  _current_MailId = mail.id;
  std::string title = mail.sender.value_or("");
  if (std::ranges::find(etcMailSender, mail.mail_type) != std::end(etcMailSender)) {
    // The type's number is part of the key: one title per kind of mail.
    title = TextOf(Util::StringFormat::Format("mailbox_text_rocks_sender_{0}", static_cast<std::int32_t>(mail.mail_type)));
  }
  _text_Title->set_text(title);
  _text_Content->set_text(mail.msg.value_or(""));

  State state = State::Only_Text;
  // A mail without gifts leaves the cells alone and stays Only_Text, whatever its date. Its cells
  // are already hidden, by Build on a new row and by OnDisable on a reused one.
  if (HasGifts(mail)) {
    const auto gifts = GiftsOf(mail);
    for (std::size_t k = 0; k < gifts.size(); ++k) {
      const bool shown = gifts[k].type != Shared::eGiftType::None;
      _obj_Items[k]->SetActive(shown);
      if (!shown) continue;
      _img_Items[k]->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(gifts[k].id));
      _txt_Items[k]->set_text(std::to_string(gifts[k].count));
    }
    // Received is tested before expiry, so a claimed mail still reads Get_Complete after its
    // deletion date. A mail exactly at its deletion date is already Time_Over.
    if (mail.is_receive != 0) {
      state = State::Get_Complete;
    } else if (mail.delete_date > UtcNow()) {
      state = State::Before_Get;
    } else {
      state = State::Time_Over;
    }
  }
  ShowButton(state);
}

// Keeps the stored state, the two button sprites and the clickability in step, so change the state
// through here. The button can be pressed in Before_Get alone.
void MailBoxScrollItem::ShowButton(State state) {
  _cur_MailBox_Type = state;
  const bool usable = state == State::Before_Get;
  _sprite_Enable->gameObject().SetActive(usable);
  _sprite_Disable->gameObject().SetActive(!usable);
  _btn_Get->set_interactable(usable);
  // The state's number is the label's index: Get_Complete has value 2 and shows label 2. The enum
  // values and the order of the labels must therefore change together.
  for (std::size_t i = 0; i < _obj_Button_Texts.size(); ++i) {
    _obj_Button_Texts[i]->SetActive(static_cast<std::size_t>(state) == i);
  }
}

void MailBoxScrollItem::StartCountdown() {
  if (!_current_MailId) {
    gameObject().SetActive(false);
    return;
  }
  // Time_Over is given just to mails with gifts, so an expired mail that is text alone still gets
  // its countdown.
  if (_cur_MailBox_Type == State::Time_Over) return;
  // A row may be started again while its old loop runs; stopping that first keeps two loops from
  // writing the same label.
  StopCoroutine(_countdown);
  _countdown = StartCoroutine(Countdown());
}

// The loop has no end of its own. OnDisable stops it, and StartCountdown replaces it.
engine::Routine MailBoxScrollItem::Countdown() {
  // Runs as long as the row shows; past the deletion time it shows the
  // negative span, as it always has.
  while (true) {
    // Written before the first wait, so a new row doesn't show an empty or old time for a second.
    WriteTime();
    co_await engine::WaitSeconds{1};
  }
}

// Looks the mail up on each tick, because it may have left the list since; the label then keeps
// its last text.
void MailBoxScrollItem::WriteTime() {
  const Shared::MailList_Data* shown = mail();
  if (!shown) return;
  _time_Interval = shown->delete_date - UtcNow();
  // Seconds are left out of the text, although the loop runs once a second.
  _txt_Time->set_text(Texts().GetTextOfIdWithArgs(
      "mailbax_text_time", {std::to_string(_time_Interval.Days()), std::to_string(_time_Interval.Hours()),
                            std::to_string(_time_Interval.Minutes())}));
}

// Also runs when SetScrollData deactivates the rows before refilling them. It stops the loop and
// hides the gift cells, so the next mail doesn't inherit cells from the last one.
void MailBoxScrollItem::OnDisable() {
  StopCoroutine(_countdown);
  for (const auto& cell : _obj_Items) cell->SetActive(false);
}

void MailBoxScrollItem::OnClickGetButton() {
  const Shared::MailList_Data* shown = mail();
  if (_cur_MailBox_Type != State::Before_Get || !shown) return;
  // The request takes a list of ids, and a row sends one. The error callback does nothing, so
  // after a failed send the row stays in Before_Get and can be pressed again.
  net::NetProtocolMgr::Instance().Send<Shared::Mail_ConfirmReq, Shared::Mail_ConfirmAck>(
      Shared::Mail_ConfirmReq({shown->id}),
      [self = engine::Handle<MailBoxScrollItem>(this)](Shared::ActionResultBase& ack) {
        if (self) self->OnReceived(ack);
      },
      [](Shared::eError) {});
}

void MailBoxScrollItem::OnReceived(Shared::ActionResultBase& ack) {
  if (!Root() || Root()->IsErrorPopOn(ack.error)) return;
  // The callback receives the base type; a reply of another kind gives null here and is dropped.
  const auto* confirm = dynamic_cast<const Shared::Mail_ConfirmAck*>(&ack);
  if (!confirm) return;
  // Gifts are applied before the id is checked. The row may have been refilled with another mail
  // while the request was under way: the player still gets the gifts, but the new mail isn't
  // marked.
  ApplyGifts(*confirm, _reward_Items);
  // Only what the server says it handed over counts as taken, and only then
  // does the player hear that it was received.
  if (!_current_MailId || !Names(*confirm, *_current_MailId)) return;
  SetReceived();
  Root()->ShowToast(TextOf("mailbox_Button_allGet_ok"));
}

// Marks the stored mail as well as the button, so a later SetScrollData finds the mail received.
// The button changes even if the mail has left the list.
void MailBoxScrollItem::SetReceived() {
  if (Shared::MailList_Data* shown = mail()) shown->is_receive = 1;
  ShowButton(State::Get_Complete);
}

// ---- Screen

void UIMailBox::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& box = root.AddComponent<UIMailBox>();
  const engine::Handle<UIMailBox> self(&box);
  WidgetBuilder::PopupPanel(root, kPanel);
  // The mails one under another in the middle, scrolled where they do not
  // fit; the close in the corner above them, the two list actions under them.
  engine::GameObject& scroll = WidgetBuilder::Panel(root, "_scroll");
  WidgetBuilder::AtCentre(scroll, {0, 0}, kList);
  scroll.AddComponent<engine::ui::Image>();
  auto& scrollRect = scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(scrollRect, ListAxis::Vertical, kRowSpacing);
  box._scroll = &scrollRect;
  engine::GameObject& none = WidgetBuilder::Panel(root, "_obj_NoMail");
  WidgetBuilder::AtCentre(none, {0, 0}, {800, 100});
  none.SetActive(false);
  box._obj_NoMail = &none;
  // The actions sit 20 below the list: its lower edge is at -320, so their upper edge is at -340.
  const float below = -kList.y / 2 - 20 - kMainButton.y / 2;
  engine::ui::Button& all = WidgetBuilder::Button(root, "_btn_GetAll");
  // Each action is moved half its width plus 20 from the middle, which leaves 40 between the two.
  WidgetBuilder::AtCentre(all.gameObject(), {-kMainButton.x / 2 - 20, below}, kMainButton);
  all.onClick.Add([self] {
    if (self) self->OnClickGetAll();
  });
  engine::ui::Button& clear = WidgetBuilder::Button(root, "_btn_Delete");
  WidgetBuilder::AtCentre(clear.gameObject(), {kMainButton.x / 2 + 20, below}, kMainButton);
  clear.onClick.Add([self] {
    if (self) self->OnClickDelete();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

void UIMailBox::SetInit() {
  // An unset _uiRoot is taken as the sign of a first opening, so this test stands before
  // UiBase::SetInit. The list needs its template before it can pool rows.
  if (!_uiRoot) {
    _scroll->Initialize(&_scroll_Item);
    _scroll->PoolingScrollItem(kPooledRows);
  }
  UiBase::SetInit();
  const auto& info = PlayerData::Instance().mail_info;
  // The list below is built from the mail already held and doesn't wait for this reply.
  if (info && info->is_new_mail != 0) ReqOpenMail();
  SetScrollData();
  gameObject().SetActive(true);
}

// The reply touches PlayerData and the HUD but not this screen, so it takes no handle and still
// counts when the mailbox has been closed meanwhile.
void UIMailBox::ReqOpenMail() {
  net::NetProtocolMgr::Instance().Send<Shared::Mail_OpenReq, Shared::Mail_OpenAck>(
      Shared::Mail_OpenReq(),
      [](Shared::ActionResultBase& ack) {
        if (!Root() || Root()->IsErrorPopOn(ack.error)) return;
        const auto* open = dynamic_cast<const Shared::Mail_OpenAck*>(&ack);
        if (!open) return;
        auto& info = PlayerData::Instance().mail_info;
        // The record is optional, so it is created before the flag is written.
        if (!info) info.emplace();
        info->is_new_mail = open->is_new ? 1 : 0;
        RefreshHudMailDot();
      },
      [](Shared::eError) {});
}

// Rebuilds the whole list. The rows are deactivated first, which runs their OnDisable and returns
// them to a blank state, and the id map is emptied because its rows are about to show other mails.
void UIMailBox::SetScrollData() {
  for (const auto& row : _scroll->items()) {
    if (row) row->SetActive(false);
  }
  _scroll_Item_Dic.clear();
  auto& mails = PlayerData::Instance().mail_list;
  // Sorts the player's own list and not a copy, so pointers into it no longer lead to the same
  // mail afterwards.
  std::ranges::stable_sort(mails, std::ranges::greater(), &Shared::MailList_Data::id);
  for (const Shared::MailList_Data& mail : mails) {
    // Ids are unique in a mailbox; a repeated one is not shown twice.
    if (_scroll_Item_Dic.contains(mail.id)) continue;
    engine::GameObject* object = _scroll->AddScrollItem();
    // When the list hands out no more rows, the remaining mails are not shown.
    if (!object) break;
    auto* row = object->GetComponent<MailBoxScrollItem>();
    // SetDatas comes first because StartCountdown reads the id and the state it sets. Without an
    // id, StartCountdown would hide the row again.
    row->SetDatas(mail);
    object->SetActive(true);
    row->StartCountdown();
    _scroll_Item_Dic.emplace(mail.id, row);
  }
  _obj_NoMail->SetActive(mails.empty());
}

// The map holds handles, so a row that has been destroyed also gives null.
MailBoxScrollItem* UIMailBox::RowOf(std::int64_t mail_id) const {
  const auto it = _scroll_Item_Dic.find(mail_id);
  return it == _scroll_Item_Dic.end() ? nullptr : it->second.get();
}

void UIMailBox::OnClickGetAll() {
  std::vector<std::int64_t> ids;
  // Read once, so that one moment decides for the whole list.
  const engine::DateTime now = UtcNow();
  for (const Shared::MailList_Data& mail : PlayerData::Instance().mail_list) {
    if (HasGifts(mail) && mail.is_receive != 1 && now < mail.delete_date) ids.push_back(mail.id);
  }
  // With nothing to claim the player gets a toast and no request is sent.
  if (ids.empty()) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("mailbox_Button_empty"));
    return;
  }
  net::NetProtocolMgr::Instance().Send<Shared::Mail_ConfirmReq, Shared::Mail_ConfirmAck>(
      Shared::Mail_ConfirmReq(std::move(ids)),
      [self = engine::Handle<UIMailBox>(this)](Shared::ActionResultBase& ack) {
        if (self) self->OnReceivedAll(ack);
      },
      [](Shared::eError) {});
}

void UIMailBox::OnReceivedAll(Shared::ActionResultBase& ack) {
  if (!_uiRoot || _uiRoot->IsErrorPopOn(ack.error)) return;
  const auto* confirm = dynamic_cast<const Shared::Mail_ConfirmAck*>(&ack);
  if (!confirm) return;
  // Applied before the confirm list is looked at, so gifts in the reply count even when it names
  // no mail.
  ApplyGifts(*confirm, _reward_Items);
  // The reply names the mails the server handed over; those alone are taken,
  // and the player hears of it only when one was.
  if (!confirm->confirm_list || confirm->confirm_list->empty()) return;
  for (const std::int64_t id : *confirm->confirm_list) {
    if (MailBoxScrollItem* row = RowOf(id)) row->SetReceived();
  }
  _uiRoot->ShowToast(TextOf("mailbox_Button_allGet_ok"));
}

// ReqDeleteMail runs from the pop-up's callback, so without a UI root to ask through nothing is
// deleted.
void UIMailBox::OnClickDelete() {
  if (!_uiRoot) return;
  _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, TextOf("Popup_Iayerback_Common_Title"),
                     TextOf("mailbox_popup_allClear_text"), "", TextOf("Popup_Iayerback_Button_Cancel"),
                     TextOf("Popup_Iayerback_Button_Confirm"),
                     [self = engine::Handle<UIMailBox>(this)] {
                       if (self) self->ReqDeleteMail();
                     },
                     nullptr, 0, true);
}

// Sends no ids. Unlike the claim requests, a failed send is shown to the player in an error
// pop-up.
void UIMailBox::ReqDeleteMail() {
  net::NetProtocolMgr::Instance().Send<Shared::Mail_DelReq, Shared::Mail_DelAck>(
      Shared::Mail_DelReq(),
      [self = engine::Handle<UIMailBox>(this)](Shared::ActionResultBase& ack) {
        if (self) self->OnDeleted(ack);
      },
      [](Shared::eError error) {
        if (Root()) Root()->ShowNetErrorPopup(error);
      });
}

void UIMailBox::OnDeleted(Shared::ActionResultBase& ack) {
  if (!_uiRoot || _uiRoot->IsErrorPopOn(ack.error)) return;
  const auto* deleted = dynamic_cast<const Shared::Mail_DelAck*>(&ack);
  if (!deleted) return;
  auto& mails = PlayerData::Instance().mail_list;
  // A missing list removes nothing, and an id the player doesn't hold is skipped; the toast and
  // the rebuild follow either way.
  if (deleted->del_list) {
    for (const std::int64_t id : *deleted->del_list) {
      const auto it = std::ranges::find(mails, id, &Shared::MailList_Data::id);
      if (it != mails.end()) mails.erase(it);
    }
  }
  _uiRoot->ShowToast(TextOf("Toastmessage_mail_allClear_ok"));
  // Comes after the erasing, so the rows and the no-mail note are made from the shortened list.
  SetScrollData();
}

}  // namespace zarvo::vrell::Ui::Common
