/*
 * Builds one row of the friend screen, fills it with a player's entry and runs its buttons. A row
 * carries the button groups of all four tabs and SetButtons shows one of them. SetDatas stores the
 * entry, the owning screen and the tab, and has to run before the timer or a button handler, since
 * those read the stored fields. The handlers check the lists cached in PlayerData first; those
 * that change a friendship then post a request whose reply goes to a UIFriend method, not to the
 * row. On the two pending tabs a coroutine watches for the entry's expiry.
 */
#include "src/social/friend_scroll_item.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/social/ui_friend.h"
#include "src/social/social_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/friend_screens.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

const zarvo::vrell::Common::LocalizationMgr& Texts() { return zarvo::vrell::Common::LocalizationMgr::Instance(); }
std::string TextOf(std::string_view key) { return Texts().GetTextOfId(key); }
engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

UiRoot* Root() { return UiRoot::inst.get(); }
void Toast(const char* key) {
  if (Root()) Root()->ShowToast(TextOf(key));
}
void Warning(const char* key) {
  if (Root()) Root()->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf(key));
}
// The one-button confirmation whose button runs the step.
void Confirm(const char* key, std::function<void()> step) {
  if (Root()) Root()->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf(key), std::move(step));
}

// Matches by usn; an absent list counts as holding nobody.
bool Holds(const std::optional<std::vector<Shared::Friend_Info>>& list, std::int64_t usn) {
  return list && std::ranges::find(*list, usn, &Shared::Friend_Info::usn) != list->end();
}

// An unexpired entry of the list with that nickname.
bool HoldsNick(const std::optional<std::vector<Shared::Friend_Info>>& list, const std::optional<std::string>& nick,
               std::int32_t minutes, bool pending) {
  if (!list) return false;
  // Read once, so that all entries are judged against the same moment.
  const engine::DateTime now = UtcNow();
  return std::ranges::any_of(*list, [&](const Shared::Friend_Info& info) {
    // With pending false the date is ignored, so a friend matches however old the entry is. With
    // pending true and minutes at 60, an entry registered at 10:00 still matches at 10:59 but no
    // longer at 11:00, because the comparison is strict.
    return info.nick == nick && (!pending || info.reg_date.AddMinutes(minutes) > now);
  });
}

// Sends a request and hands its reply to the given method of the screen. The screen is held by a
// handle that is tested when the reply arrives, so a reply for a destroyed screen is dropped. The
// row itself is not captured and may be gone by then. Without a client nothing is sent.
template <class TReq, class TAck>
void Post(TReq req, engine::Handle<UIFriend> screen, void (UIFriend::*reply)(const TAck&)) {
  if (!Network::HttpClient::client) return;
  Network::HttpClient::client->Post<TReq, TAck>(std::move(req),
                                                [screen, reply](const std::string&, TAck& ack, Shared::HttpActionResult&) {
                                                  if (screen) (screen.get()->*reply)(ack);
                                                });
}

// A row's buttons.
constexpr engine::Vector2 kRowButton{220, 100};

// Pads with zeros to at least three digits: 7 becomes "007", 42 becomes "042", and 1234 stays
// whole.
std::string Decimal3(std::uint16_t value) {
  std::string text = std::to_string(value);
  return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

}  // namespace

void FriendScrollItem::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& item = root.AddComponent<FriendScrollItem>();
  const engine::Handle<FriendScrollItem> self(&item);
  // A row the width of its list: the player on the left, the buttons of the
  // tab at the right end, side by side.
  WidgetBuilder::Rect(root).set_sizeDelta(kSize);
  item._img_Icon = &WidgetBuilder::Decoration(root, "img_Icon");
  WidgetBuilder::Place(item._img_Icon->gameObject(), Anchor::Left, {kRowInset, 0}, {120, 120});
  const auto text = [&root](const char* name, engine::Vector2 anchor, engine::Vector2 offset) {
    engine::ui::Text& made = WidgetBuilder::Text(root, name);
    WidgetBuilder::Place(made.gameObject(), anchor, offset, {400, 50});
    return &made;
  };
  item._txt_Nick = text("txt_Nick", Anchor::TopLeft, {160, -20});
  item._txt_Town = text("txt_Town", Anchor::BottomLeft, {160, 20});
  // The connection time and the two remaining times share one spot; on the pending tabs SetButtons
  // hides the first, and a remaining time takes its place.
  item._txt_ConnectTime = text("txt_ConnectTime", Anchor::Left, {620, 0});
  item._txt_RemainTime_Requested = text("txt_RemainTime_Requested", Anchor::Left, {620, 0});
  item._txt_RemainTime_Received = text("txt_RemainTime_Received", Anchor::Left, {620, 0});
  // The n-th button from the row's right end.
  const auto button = [&](engine::GameObject& group, const char* name, int place, void (FriendScrollItem::*action)()) {
    engine::ui::Button& made = WidgetBuilder::Button(group, name);
    // Place 0 lies 20 from the right end, and each further place moves left by the button's width
    // plus a gap of 20. Place 1 is therefore at -20 - 240 = -260.
    WidgetBuilder::Place(made.gameObject(), Anchor::Right,
                         {-kRowInset - static_cast<float>(place) * (kRowButton.x + 20), 0}, kRowButton);
    // The listener keeps a handle instead of a reference, so a click that arrives after the row is
    // destroyed does nothing.
    made.onClick.Add([self, action] {
      if (self) (self.get()->*action)();
    });
    return &made;
  };
  const auto group = [&root](const char* name) {
    engine::GameObject& made = WidgetBuilder::Panel(root, name);
    // The group covers the whole row, which makes the button places count from the row's own right
    // end.
    Fill(made);
    return &made;
  };
  engine::GameObject& list = *group("objs_ContensBtn_0");
  button(list, "btn_Chat", 0, &FriendScrollItem::OnClickFriendChat);
  button(list, "btn_Delete", 1, &FriendScrollItem::OnClickFriendDelete);
  engine::GameObject& request = *group("objs_ContensBtn_1");
  item._btn_Request = button(request, "btn_Request", 0, &FriendScrollItem::OnClickRequestButton);
  item._txt_Request_Button = &WidgetBuilder::Text(item._btn_Request->gameObject(), "txt_Request_Button");
  Fill(item._txt_Request_Button->gameObject());
  engine::GameObject& sent = *group("objs_ContensBtn_2");
  button(sent, "btn_Cancel", 0, &FriendScrollItem::OnClickCancelButton);
  engine::GameObject& received = *group("objs_ContensBtn_3");
  button(received, "btn_Accept", 1, &FriendScrollItem::OnClickAcceptButton);
  button(received, "btn_Refuse", 0, &FriendScrollItem::OnClickRefuseButton);
  // The order must follow the numbers of Friend_Tab, because SetButtons picks the group by index.
  item._objs_ContensBtn = {&list, &request, &sent, &received};
}

void FriendScrollItem::SetDatas(const Shared::Friend_Info& info, UIFriend* uIFriend, Friend_Tab friend_Tab) {
  _friend_Info = info;
  _UIFriend = uIFriend;
  _scroll_item_type = friend_Tab;
  _img_Icon->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect(
      Util::StringFormat::Format("Character_{0}_Icon", std::to_string(info.avatar_id))));
  _txt_Nick->set_text(Texts().GetTextOfIdWithArgs(
      "UI_Friends_popup_usn_info", {std::to_string(info.lv), Util::EscapeRichText(info.nick.value_or(""))}));
  // Switched on again before SetButtons runs at the end, since a row filled earlier for a pending
  // tab has it hidden.
  _txt_ConnectTime->gameObject().SetActive(true);
  if (info.state == 1) {
    _txt_ConnectTime->set_text(TextOf("UI_Friends_popup_connect"));
  } else if (info.state == 0) {
    _txt_ConnectTime->set_text(GetLogOutTimeText(info.date_logout));
  }
  if (info.town_pos) {
    _txt_Town->set_text(Texts().GetTextOfIdWithArgs(
        "UI_Friends_popup_town_text",
        {GetTownName(info.town_pos->area), Decimal3(info.town_pos->x), Decimal3(info.town_pos->y)}));
  } else {
    _txt_Town->set_text(TextOf("UI_Friends_popup_traveler_text"));
  }
  SetButtons(friend_Tab);
}

// Areas 0 to 7 map to A to H, so area 2 gives "C"; a larger number falls back to "A".
std::string FriendScrollItem::GetTownName(std::uint32_t area) {
  static constexpr const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  return area < 8 ? kLetters[area] : "A";
}

// Gives the time since logout in one unit, rounded down by the integer division: 59 minutes and 59
// seconds show as 59 minutes, 90 minutes as 1 hour and 47 hours as 1 day.
std::string FriendScrollItem::GetLogOutTimeText(engine::DateTime logoutTime) {
  const engine::TimeSpan span = UtcNow() - logoutTime;
  std::int64_t number = 0;
  const char* unit = nullptr;
  if (span < engine::TimeSpan::FromHours(1)) {
    number = span.Ticks() / engine::TimeSpan::kTicksPerMinute;
    unit = "UI_Friends_popup_minute_text";
  } else if (span < engine::TimeSpan::FromDays(1)) {
    number = span.Ticks() / engine::TimeSpan::kTicksPerHour;
    unit = "UI_Friends_popup_hour_text";
  } else {
    number = span.Ticks() / engine::TimeSpan::kTicksPerDay;
    unit = "UI_Friends_popup_day_text";
  }
  return std::to_string(number) + TextOf(unit);
}

std::string FriendScrollItem::GetDeleteTime(engine::DateTime regTime) const {
  const std::int32_t minutes = _UIFriend ? _UIFriend->friend_delete_time : 0;
  const engine::TimeSpan left = regTime.AddMinutes(minutes) - UtcNow();
  // Whole minutes are split into days, hours and minutes. With 1565 left, 1565 / 1440 gives 1 day,
  // 1565 / 60 % 24 gives 2 hours and 1565 % 60 gives 5 minutes.
  const std::int64_t total_minutes = left.Ticks() / engine::TimeSpan::kTicksPerMinute;
  return Texts().GetTextOfIdWithArgs("UI_Friends_popup_time_text",
                                     {std::to_string(total_minutes / (24 * 60)), std::to_string(total_minutes / 60 % 24),
                                      std::to_string(total_minutes % 60)});
}

void FriendScrollItem::SetButtons(Friend_Tab friend_Tab) {
  const int tab = static_cast<int>(friend_Tab);
  for (int i = 0; i < 4; ++i) _objs_ContensBtn[i]->SetActive(i == tab);
  if (friend_Tab == Friend_Tab::Friend_Request) {
    // A search result can already be a friend; its button then stays visible but disabled, with a
    // label that says so.
    const bool isFriend = Holds(PlayerData::Instance().friend_list, _friend_Info.usn);
    _btn_Request->set_interactable(!isFriend);
    _txt_Request_Button->set_text(TextOf(isFriend ? "UI_Friends_popup_friends_text" : "UI_Friends_popup_invite_send_button"));
  } else if (friend_Tab == Friend_Tab::Friend_Request_Done || friend_Tab == Friend_Tab::Friend_Received) {
    _txt_ConnectTime->gameObject().SetActive(false);
    auto& remain = friend_Tab == Friend_Tab::Friend_Request_Done ? _txt_RemainTime_Requested : _txt_RemainTime_Received;
    // The text is computed at this call; DeleteTimeCheck tests the expiry but does not rewrite it.
    remain->set_text(GetDeleteTime(_friend_Info.reg_date));
  }
}

void FriendScrollItem::StartDeleteTimeCheck(Friend_Tab friend_Tab) {
  // Stopping comes before the tab test, so a row that moves to a tab without expiry loses its old
  // timer, and a restart never leaves two coroutines on one row.
  StopDeleteTimeCheck();
  if (friend_Tab != Friend_Tab::Friend_Request_Done && friend_Tab != Friend_Tab::Friend_Received) return;
  // The argument only decides whether the timer starts; the coroutine reads the entry and tab
  // stored by SetDatas, so both calls should name the same tab.
  _deleteTimer = StartCoroutine(DeleteTimeCheck());
}

void FriendScrollItem::StopDeleteTimeCheck() {
  if (_deleteTimer) StopCoroutine(_deleteTimer);
  // Cleared so that a second call finds nothing to stop.
  _deleteTimer = {};
}

engine::Routine FriendScrollItem::DeleteTimeCheck() {
  while (true) {
    const std::int32_t minutes = _UIFriend ? _UIFriend->friend_delete_time : 0;
    // Tested before the first wait, so an entry already past its time goes at once, and then about
    // once a second. Without a screen the lifetime counts as 0 minutes, which makes an entry
    // registered in the past expired.
    if (_friend_Info.reg_date.AddMinutes(minutes) - UtcNow() < engine::TimeSpan(0)) {
      PlayerData& player = PlayerData::Instance();
      // The stored tab decides which of the player's two pending lists is refreshed.
      if (_scroll_item_type == Friend_Tab::Friend_Received) {
        player.RefreshFriendReceiveList(minutes);
      } else {
        player.RefreshFriendRequestList(minutes);
      }
      // The row hides itself and the coroutine ends here; a row filled again needs a new
      // StartDeleteTimeCheck.
      gameObject().SetActive(false);
      co_return;
    }
    co_await engine::WaitSeconds{1.0f};
  }
}

// ---- Friend actions

void FriendScrollItem::OnClickRequestButton() {
  const PlayerData& player = PlayerData::Instance();
  const std::int32_t minutes = _UIFriend ? _UIFriend->friend_delete_time : 0;
  const std::size_t friends = player.friend_list ? player.friend_list->size() : 0;
  // The maximum lives on the screen, so a row without one is refused like a full list. With a
  // maximum of 50, 49 friends pass and 50 do not.
  if (!_UIFriend || static_cast<std::int64_t>(friends) >= _UIFriend->friend_list_Max) return Warning("Toastmessage_friends_max");
  if (HoldsNick(player.friend_list, _friend_Info.nick, minutes, false)) return Toast("Toastmessage_Friends_already_friends_text");
  // Pending requests count only until they expire, so a player whose earlier request ran out can
  // be invited again.
  if (HoldsNick(player.friend_request_list, _friend_Info.nick, minutes, true)) return Toast("Toastmessage_Friends_already_invite_text");
  if (HoldsNick(player.friend_receive_list, _friend_Info.nick, minutes, true)) return Toast("Toastmessage_Friends_already_receive_text");
  if (_friend_Info.usn == player.id) return Toast("Toastmessage_friends_search_self_error");
  Post(Shared::Friend_RequestReq(player.id, _friend_Info.usn), _UIFriend, &UIFriend::OnResponsesFriend_Request);
  // The analytics event follows the post without waiting for the reply, so it counts attempts and
  // not successes.
  GameManager::AdBrixManager::Instance().SendFriendRequestRequest();
}

void FriendScrollItem::OnClickCancelButton() {
  const PlayerData& player = PlayerData::Instance();
  // The row may show an entry that has since left the cached list, for example by expiring. In
  // that case the screen's tab method is called and no request is sent.
  if (!Holds(player.friend_request_list, _friend_Info.usn)) {
    Toast("UI_Friends_popup_empty_request_text");
    if (_UIFriend) _UIFriend->SetFriendRequestDone();
    return;
  }
  // Withdrawing and refusing share one message and one reply method; the last argument is 0 here
  // for a sent request and 1 in ReqRefuse for a received one.
  Post(Shared::Friend_RecReqDelReq(player.id, _friend_Info.usn, 0), _UIFriend, &UIFriend::OnResponsesFriend_RecReqDelReq);
  GameManager::AdBrixManager::Instance().SendFriendRequestDoneCancel();
}

void FriendScrollItem::OnClickAcceptButton() {
  const PlayerData& player = PlayerData::Instance();
  // Accepting depends on the received list, while the cancel button looks in the list of sent
  // requests.
  if (!Holds(player.friend_receive_list, _friend_Info.usn)) {
    Toast("UI_Friends_popup_empty_request_text");
    if (_UIFriend) _UIFriend->SetFriendReceived();
    return;
  }
  Post(Shared::Friend_ConfirmReq(player.id, _friend_Info.usn), _UIFriend, &UIFriend::OnResponsesFriend_Confirm);
  GameManager::AdBrixManager::Instance().SendFriendReceiveOK();
}

void FriendScrollItem::OnClickRefuseButton() {
  // Nothing is sent until the pop-up's button runs the step, and the row can be destroyed in
  // between, so the step tests a handle.
  const engine::Handle<FriendScrollItem> self(this);
  Confirm("popup_friends_decline", [self] {
    if (self) self->ReqRefuse();
  });
}

void FriendScrollItem::ReqRefuse() {
  const PlayerData& player = PlayerData::Instance();
  // Checked after the confirmation and not at the click, because the list can change while the
  // pop-up is open.
  if (!Holds(player.friend_receive_list, _friend_Info.usn)) {
    Toast("UI_Friends_popup_empty_request_text");
    if (_UIFriend) _UIFriend->SetFriendReceived();
    return;
  }
  Post(Shared::Friend_RecReqDelReq(player.id, _friend_Info.usn, 1), _UIFriend, &UIFriend::OnResponsesFriend_RecReqDelReq);
  GameManager::AdBrixManager::Instance().SendFriendReceiveRefuse();
}

void FriendScrollItem::OnClickFriendDelete() {
  const engine::Handle<FriendScrollItem> self(this);
  Confirm("popup_friends_delete", [self] {
    if (self) self->ReqDelete();
  });
}

void FriendScrollItem::ReqDelete() {
  const PlayerData& player = PlayerData::Instance();
  // As with a refusal, the friend is looked up only once the player has confirmed, so a friendship
  // that ended meanwhile leads to a toast and the list tab, not to a request.
  if (!Holds(player.friend_list, _friend_Info.usn)) {
    Toast("UI_Friends_popup_error_request_tex");
    if (_UIFriend) _UIFriend->SetFriendList();
    return;
  }
  Post(Shared::Friend_DelReq(player.id, _friend_Info.usn), _UIFriend, &UIFriend::OnResponsesFriend_DelReq);
  GameManager::AdBrixManager::Instance().SendFriendListDelete();
}

void FriendScrollItem::OnClickFriendChat() {
  if (!Holds(PlayerData::Instance().friend_list, _friend_Info.usn)) {
    Toast("UI_Friends_popup_error_request_tex");
    if (_UIFriend) _UIFriend->SetFriendList();
    return;
  }
  // The slot is filled by FriendAssembly::Assemble and is tested because it can be empty before
  // that; the red dot update and the analytics event run either way.
  if (World::FriendScreens::openFriendChat) World::FriendScreens::openFriendChat(_friend_Info.usn);
  PlayerData::Instance().UpdateFriendChatReddot();
  GameManager::AdBrixManager::Instance().SendFriendListChat();
}

}  // namespace zarvo::vrell::Ui::Common
