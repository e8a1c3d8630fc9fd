/*
 * Builds and drives the friends screen: the friend list, a search for new friends, the invitations
 * sent and the invitations received. OpenFriendUI asks the server for fresh lists, and the reply
 * stores them in PlayerData and picks the first tab. The tabs are drawn from PlayerData, so
 * replies that add or remove a friend change the lists there and most then redraw the tab
 * concerned. One index from 0 to 3 ties together toggles, labels, content panels and Friend_Tab
 * values, and their order must agree. FirstSetUI has to run before any row is added, since it sets
 * up the scrolls and their row pools.
 */
#include "src/social/ui_friend.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "src/social/social_layout.h"
#include "src/ui/pop_time.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

// An empty string is blank too, so a screen opened with no nick lands on the list tab.
bool IsBlank(const std::string& text) {
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// Where a tab's parts stand in the panel: the search line under the tabs,
// the count beside it, the list under both.
constexpr float kTabsY = 400;
constexpr engine::Vector2 kTab{300, 100};
constexpr float kSearchY = 270;
// The width follows the row, so a change of row size carries over to the lists. With the height of
// 620 centred at -120 the list spans -430 to 190; the search line covers 220 to 320 and the tabs
// 350 to 450, which leaves gaps of 30.
constexpr engine::Vector2 kList{FriendScrollItem::kSize.x, 620};
constexpr float kListY = -120;
constexpr float kRowSpacing = 10;

// A tab's list, its rows one under another, scrolled where they do not fit.
CustomScrollRect& Scroll(engine::GameObject& parent, const char* name) {
  // No rows are made here. FirstSetUI later gives each scroll its row item and fills the pool.
  engine::GameObject& scroll = WidgetBuilder::Panel(parent, name);
  WidgetBuilder::AtCentre(scroll, {0, kListY}, kList);
  scroll.AddComponent<engine::ui::Image>();
  auto& rect = scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(rect, ListAxis::Vertical, kRowSpacing);
  return rect;
}

// A search field and its button on the search line.
engine::ui::InputField& Search(engine::GameObject& parent, const char* field, const char* button,
                               engine::Handle<UIFriend> self, void (UIFriend::*click)()) {
  engine::ui::InputField& input = WidgetBuilder::Input(parent, field);
  // The field spans -810 to -50 and the button -20 to 180, so 30 lies between them. Both tabs use
  // the same places because one of them shows at a time.
  WidgetBuilder::AtCentre(input.gameObject(), {-430, kSearchY}, {760, 100});
  engine::ui::Button& search = WidgetBuilder::Button(parent, button);
  WidgetBuilder::AtCentre(search.gameObject(), {80, kSearchY}, {200, 100});
  // The click is a member pointer, which lets one helper serve both searches. The handle is tested
  // first, as the button may outlive the screen.
  search.onClick.Add([self, click] {
    if (self) (self.get()->*click)();
  });
  return input;
}

// Null when there is no state manager or when the world state is not of the expected type. Exists
// is asked first so that Instance is not reached without a manager.
GameManager::GameStateWorld* World() {
  if (!GameManager::GameStateMgr::Exists()) return nullptr;
  return dynamic_cast<GameManager::GameStateWorld*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_WORLD));
}

}  // namespace

void UIFriend::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& screen = root.AddComponent<UIFriend>();
  const engine::Handle<UIFriend> self(&screen);
  WidgetBuilder::PopupPanel(root, kPanel);
  // The four tabs side by side along the panel's top, the close in its corner.
  engine::GameObject& tabs = WidgetBuilder::Panel(root, "Tabs");
  SocialLayout::Fill(tabs);
  auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
  // These names, the handlers below and the panel names further down are matched by position. A
  // new or moved tab must change in all three, and in the Friend_Tab values.
  static constexpr std::array<const char*, 4> kTabs{"toggle_Friend_List", "toggle_Friend_Request",
                                                    "toggle_Friend_Request_Done", "toggle_Friend_Received"};
  static constexpr std::array<void (UIFriend::*)(bool), 4> kHandlers{
      &UIFriend::OnValueChangeFriendList, &UIFriend::OnValueChangeFriendRequest,
      &UIFriend::OnValueChangeFriendRequestDone, &UIFriend::OnValueChangeFriendReceived};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    engine::GameObject& tab = WidgetBuilder::Panel(tabs, kTabs[i]);
    // The first tab's centre lies 30 + 150 = 180 in from the panel's left edge, and each next one
    // 320 further on, which leaves 20 between tabs 300 wide.
    WidgetBuilder::AtCentre(tab, {-kPanel.x / 2 + 30 + kTab.x / 2 + static_cast<float>(i) * (kTab.x + 20), kTabsY}, kTab);
    tab.AddComponent<engine::ui::Image>();
    auto& toggle = tab.AddComponent<engine::ui::Toggle>();
    toggle.set_group(&group);
    // The handler is copied into the lambda, because the loop index no longer exists when the
    // toggle changes.
    toggle.onValueChanged.Add([self, handler = kHandlers[i]](bool isOn) {
      if (self) (self.get()->*handler)(isOn);
    });
    screen._toggles[i] = &toggle;
    screen._obj_Texts[i] = &WidgetBuilder::Text(tab, "txt_Label");
    SocialLayout::Fill(screen._obj_Texts[i]->gameObject());
  }
  const auto reddot = [](engine::ui::Toggle& tab) {
    engine::GameObject& dot = WidgetBuilder::Panel(tab.gameObject(), "obj_Reddot");
    WidgetBuilder::Place(dot, Anchor::TopRight, {-6, -6}, {30, 30});
    return &dot;
  };
  // The dots hang on tabs 0 and 3, the friend list and the received invitations. SetInit decides
  // whether they show.
  screen._obj_Reddot_FriendList = reddot(*screen._toggles[0]);
  screen._obj_Reddot_FriendReceive = reddot(*screen._toggles[3]);
  static constexpr std::array<const char*, 4> kPanels{"obj_Friend_List", "obj_Friend_Request", "obj_Friend_Request_Done",
                                                      "obj_Friend_Received"};
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    screen._obj_Friend_Contents[i] = &WidgetBuilder::Panel(root, kPanels[i]);
    SocialLayout::Fill(*screen._obj_Friend_Contents[i]);
  }
  engine::GameObject& list = *screen._obj_Friend_Contents[0];
  screen._input_FriendSearch =
      &Search(list, "input_FriendSearch", "btn_FriendSearch", self, &UIFriend::OnClickFriendSearch);
  screen._scroll_List = &Scroll(list, "scroll_List");
  engine::GameObject& request = *screen._obj_Friend_Contents[1];
  screen._input_ReqSearch = &Search(request, "input_ReqSearch", "btn_ReqSearch", self, &UIFriend::OnClickReqSearch);
  screen._scroll = &Scroll(request, "scroll");
  screen._scroll_Request_Done = &Scroll(*screen._obj_Friend_Contents[2], "scroll_Request_Done");
  screen._scroll_Received = &Scroll(*screen._obj_Friend_Contents[3], "scroll_Received");
  // The count at the right end of the search line; the request tab's hint in its place.
  engine::GameObject& count = WidgetBuilder::Panel(root, "obj_Count");
  WidgetBuilder::AtCentre(count, {kPanel.x / 2 - 30 - 300, kSearchY}, {600, 100});
  screen._obj_Count = &count;
  screen._txt_Count_Desc = &WidgetBuilder::Text(count, "txt_Count_Desc");
  WidgetBuilder::Place(screen._txt_Count_Desc->gameObject(), Anchor::Left, {0, 0}, {400, 100});
  screen._txt_Count_Num = &WidgetBuilder::Text(count, "txt_Count_Num");
  WidgetBuilder::Place(screen._txt_Count_Num->gameObject(), Anchor::Right, {0, 0}, {200, 100});
  screen._obj_Request_Text = &WidgetBuilder::Panel(root, "obj_Request_Text");
  WidgetBuilder::AtCentre(*screen._obj_Request_Text, {kPanel.x / 2 - 30 - 300, kSearchY}, {600, 100});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

void UIFriend::SetInit() {
  // Must come before the base SetInit: FirstSetUI takes an empty _uiRoot as the sign of a first
  // opening.
  FirstSetUI();
  UiBase::SetInit();
  gameObject().SetActive(true);
  const PlayerData& player = PlayerData::Instance();
  _obj_Reddot_FriendList->SetActive(player.reddot_friend_list_tab);
  _obj_Reddot_FriendReceive->SetActive(player.reddot_friend_receive_tab);
}

void UIFriend::FirstSetUI() {
  if (!_uiRoot) {
    // The pools are filled while _uiRoot is still empty, so reopening the screen with a root set
    // does not add another kPooledRows rows to each scroll.
    for (CustomScrollRect* scroll : {_scroll_List.get(), _scroll.get(), _scroll_Received.get(), _scroll_Request_Done.get()}) {
      scroll->Initialize(&_scroll_Item);
      scroll->PoolingScrollItem(kPooledRows);
    }
  }
  engine::Color parsed;
  // A colour string that cannot be parsed falls back to blue, so the selected tab still differs
  // from the white ones.
  _color_TgOn = engine::ColorUtility::TryParseHtmlString(_txt_TgOn, parsed) ? parsed : engine::Color::blue();
  PlayerData& player = PlayerData::Instance();
  // A negative count marks the search allowance as not loaded yet. A running count and lock are
  // kept, so closing and reopening the screen does not reset them.
  if (player.friend_search_cnt < 0) {
    const auto& config = Table::TableMgr::Instance().configData;
    player.friend_search_cnt = config ? config->Friend_Search_Cnt : 0;
    // The time is put in the past so that the first search is not locked. The cast comes before
    // the minus sign because negating an unsigned value would wrap round to a huge positive one.
    player.friend_search_time = UtcNow().AddSeconds(-static_cast<double>(_uint_Add_Seconds));
  }
}

void UIFriend::OpenFriendUI(const std::string& nick) {
  // Kept in a member because the reply, which arrives later, decides by it which tab to open.
  _open_nick = nick;
  if (auto* world = World()) world->RefreshFriendRenew();
  PlayerData& player = PlayerData::Instance();
  const engine::Handle<UIFriend> self(this);
  if (Network::HttpClient::client) {
    Network::HttpClient::client->Post<Shared::Friend_Renewal_InfoReq, Shared::Friend_Renewal_InfoAck>(
        Shared::Friend_Renewal_InfoReq(player.id),
        [self](const std::string&, Shared::Friend_Renewal_InfoAck& ack, Shared::HttpActionResult&) {
          if (self) self->OnResponsesFriendRenewal_Info(ack);
        });
  }
  if (player.activationFriendReddot) player.activationFriendReddot(false);
  // Without tables or a config row the limits keep the values they had. The due date is used as
  // minutes by DrawPending.
  if (const auto& tables = Table::TableMgr::Instance().game_table_mgr) {
    if (const auto table = tables->Get<Table::ConfigTable>(); table && table->Spec()) {
      const Shared::config_spec& config = *table->Spec();
      friend_list_Max = config.friends_list_max;
      friend_request_Max = config.friends_invite_send_max;
      friend_receive_Max = config.friends_invite_receive_max;
      friend_delete_time = config.friends_invite_duedate;
    }
  }
}

void UIFriend::OnResponsesFriendRenewal_Info(const Shared::Friend_Renewal_InfoAck& ack) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) {
    CloseLayer();
    return;
  }
  // The lists must be stored before a tab is drawn, as the tabs read them from PlayerData.
  PlayerData::Instance().ApplyFriendRenewal(ack);
  if (IsBlank(_open_nick)) {
    _toggles[0]->set_isOn(true);
    // Label and list are set directly, so the tab is drawn whether or not set_isOn raises a
    // change; the toggle may already have been on.
    SetToggleText(0);
    SetFriendList();
  } else {
    _toggles[1]->set_isOn(true);
    // Has to come before SetRequestNick, because it empties the search field that the nick is then
    // written into.
    SetFriendRequest();
    SetRequestNick(_open_nick);
  }
}

void UIFriend::CloseLayer() {
  UiBase::CloseLayer();
  PlayerData& player = PlayerData::Instance();
  // Both marks are cleared on closing, so the dots stay off at the next opening unless something
  // sets them again.
  player.reddot_friend_list_tab = false;
  player.reddot_friend_receive_tab = false;
}

// The tab being left reports a change as well, with isOn false. Testing isOn keeps that report
// from drawing the old tab over the new one.
void UIFriend::OnValueChangeFriendList(bool isOn) {
  SetToggleText(0);
  if (isOn) SetFriendList();
}
void UIFriend::OnValueChangeFriendRequest(bool isOn) {
  SetToggleText(1);
  if (isOn) SetFriendRequest();
}
void UIFriend::OnValueChangeFriendRequestDone(bool isOn) {
  SetToggleText(2);
  if (isOn) SetFriendRequestDone();
}
void UIFriend::OnValueChangeFriendReceived(bool isOn) {
  SetToggleText(3);
  if (isOn) SetFriendReceived();
}

void UIFriend::SetDatas(Friend_Tab tab) {
  switch (tab) {
    case Friend_Tab::Friend_Request: return SetFriendRequest();
    case Friend_Tab::Friend_Request_Done: return SetFriendRequestDone();
    case Friend_Tab::Friend_Received: return SetFriendReceived();
    // The friend list is also the fallback for a value that matches none of the cases.
    default: return SetFriendList();
  }
}

void UIFriend::ShowCountLine(bool count) {
  _obj_Count->SetActive(count);
  _obj_Request_Text->SetActive(!count);
}

void UIFriend::SetCount(const char* desc_key, std::size_t count, std::int32_t max) {
  _txt_Count_Desc->set_text(TextOf(desc_key));
  _txt_Count_Num->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "UI_Friends_popup_list_number_count", {std::to_string(count), std::to_string(max)}));
}

void UIFriend::Fill(CustomScrollRect& scroll, const Shared::Friend_Info& info, Friend_Tab tab) {
  // A null row means the scroll gave none, and the entry is skipped. Each row it does give must
  // carry a FriendScrollItem, as the component is used without a test.
  engine::GameObject* row = scroll.AddScrollItem();
  if (row == nullptr) return;
  auto* item = row->GetComponent<FriendScrollItem>();
  item->SetDatas(info, this, tab);
  row->SetActive(true);
  // Started last, when the row has its data and is active.
  item->StartDeleteTimeCheck(tab);
}

void UIFriend::SetFriendList() {
  SetToggleObject(Friend_Tab::Friend_List);
  ShowCountLine(true);
  const auto& friends = PlayerData::Instance().friend_list;
  // A list that was never received counts as 0 friends. The number is the whole list's size, and a
  // search does not change it.
  SetCount("UI_Friends_popup_list_number", friends ? friends->size() : 0, friend_list_Max);
  // Rows are appended by Fill, so without this each redraw would add the friends a second time.
  _scroll_List->ClearItems();
  if (friends) {
    for (const Shared::Friend_Info& info : *friends) Fill(*_scroll_List, info, Friend_Tab::Friend_List);
  }
  // The full list is showing again, so an old search text would no longer match the rows.
  _input_FriendSearch->set_text("");
}

void UIFriend::SetFriendRequest() {
  SetToggleObject(Friend_Tab::Friend_Request);
  ShowCountLine(false);
  // This tab has no stored list: its rows come from a nick search and are dropped whenever the tab
  // is drawn.
  _scroll->ClearItems();
  _input_ReqSearch->set_text("");
}

// Shared by the two invitation tabs. The list is passed by reference because expired entries are
// removed from PlayerData itself and not just left out of the drawing.
void UIFriend::DrawPending(CustomScrollRect& scroll, std::optional<std::vector<Shared::Friend_Info>>& list,
                           Friend_Tab tab, int panel, const char* desc_key, std::int32_t max) {
  SetToggleObject(static_cast<Friend_Tab>(panel));
  ShowCountLine(true);
  _txt_Count_Desc->set_text(TextOf(desc_key));
  scroll.ClearItems();
  if (list) {
    const engine::DateTime now = UtcNow();
    // An invitation goes at the very minute it falls due. With a limit of 60, one dated 10:00 is
    // still kept at 10:59 and removed at 11:00. The time is read once, so every entry is judged by
    // the same moment.
    std::erase_if(*list, [&](const Shared::Friend_Info& info) { return info.reg_date.AddMinutes(friend_delete_time) <= now; });
    for (const Shared::Friend_Info& info : *list) Fill(scroll, info, tab);
  }
  // Counted after the removal, so the number agrees with the rows on screen.
  SetCount(desc_key, list ? list->size() : 0, max);
}

void UIFriend::SetFriendRequestDone() {
  DrawPending(*_scroll_Request_Done, PlayerData::Instance().friend_request_list, Friend_Tab::Friend_Request_Done, 2,
              "UI_Friends_popup_invite_send_text", friend_request_Max);
}

void UIFriend::SetFriendReceived() {
  DrawPending(*_scroll_Received, PlayerData::Instance().friend_receive_list, Friend_Tab::Friend_Received, 3,
              "UI_Friends_popup_invite_receive_text", friend_receive_Max);
}

void UIFriend::SetRequestNick(const std::string& nick) {
  // Turns this panel on without hiding the others, and so relies on SetFriendRequest having run.
  // The nick is only filled in; the player still has to press search.
  _obj_Friend_Contents[1]->SetActive(true);
  _input_ReqSearch->set_text(nick);
}

void UIFriend::SetToggleObject(Friend_Tab tab) {
  for (std::size_t i = 0; i < _obj_Friend_Contents.size(); ++i) {
    // The enum value is compared with the panel's index, which is why Friend_Tab must follow the
    // order of the panels.
    _obj_Friend_Contents[i]->SetActive(static_cast<int>(i) == static_cast<int>(tab));
  }
}

// A number outside 0 to 3 matches no label and turns them all white.
void UIFriend::SetToggleText(int num) {
  for (std::size_t i = 0; i < _obj_Texts.size(); ++i) {
    _obj_Texts[i]->set_color(static_cast<int>(i) == num ? _color_TgOn : engine::Color::white());
  }
}

void UIFriend::OnClickFriendSearch() {
  const std::string text = _input_FriendSearch->text();
  if (IsBlank(text)) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Friends_empty_text"));
    return;
  }
  _scroll_List->ClearItems();
  if (const auto& friends = PlayerData::Instance().friend_list) {
    for (const Shared::Friend_Info& info : *friends) {
      // A plain substring match on bytes, so case counts: "ana" finds "banana" but "ANA" does not.
      // Friends without a nick never match. The search runs on the list already held and uses none
      // of the counted searches.
      if (info.nick && info.nick->find(text) != std::string::npos) Fill(*_scroll_List, info, Friend_Tab::Friend_List);
    }
  }
  GameManager::AdBrixManager::Instance().SendFriendListSearch();
}

void UIFriend::OnClickReqSearch() {
  const std::string text = _input_ReqSearch->text();
  if (IsBlank(text)) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Friends_empty_text"));
    return;
  }
  PlayerData& player = PlayerData::Instance();
  const auto& config = Table::TableMgr::Instance().configData;
  const std::int32_t allowed = config ? config->Friend_Search_Cnt : 0;
  // The lock is tested before the text is looked at more closely, and a refused click does not
  // lengthen it. At the exact unlock time the search goes through.
  if (player.friend_search_time > UtcNow()) {
    if (_uiRoot) {
      _uiRoot->ShowTimePopup(PopTime_Type::Check_TargetTime, player.friend_search_time,
                             player.friend_search_cnt == allowed ? "Toastmessage_friends_5time_max"
                                                                 : "Toastmessage_friends_time_max",
                             "", nullptr);
    }
    return;
  }
  // One refused character anywhere in the text is enough. Returning here, like the blank check
  // above, leaves the count and the lock untouched.
  if (text.find_first_of(kRefusedSearchChars) != std::string::npos) {
    _input_ReqSearch->set_text("");
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf("UI_Friends_popup_badwords_text"));
    return;
  }
  const engine::Handle<UIFriend> self(this);
  if (Network::HttpClient::client) {
    Network::HttpClient::client->Post<Shared::Friend_NickSearchReq, Shared::Friend_NickSearchAck>(
        Shared::Friend_NickSearchReq(player.id, text),
        [self](const std::string&, Shared::Friend_NickSearchAck& ack, Shared::HttpActionResult&) {
          if (self) self->OnResponsesFriend_NickSearch(ack);
        });
  }
  // Counted when sent, whatever the reply.
  if (--player.friend_search_cnt <= 0) {
    player.friend_search_cnt = allowed;
    player.friend_search_time = UtcNow().AddMinutes(_uint_Add_Minutes);
  } else {
    player.friend_search_time = UtcNow().AddSeconds(_uint_Add_Seconds);
  }
}

void UIFriend::OnResponsesFriend_NickSearch(const Shared::Friend_NickSearchAck& ack) {
  // On an error the earlier results stay, since the scroll is cleared only after this test.
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  _scroll->ClearItems();
  if (ack.list) {
    for (const Shared::Friend_Info& info : *ack.list) {
      // The player's own entry is left out, so nobody is offered themselves as a friend.
      if (info.usn != PlayerData::Instance().id) Fill(*_scroll, info, Friend_Tab::Friend_Request);
    }
  }
  GameManager::AdBrixManager::Instance().SendFriendRequestSearch();
}

void UIFriend::OnResponsesFriend_Request(const Shared::Friend_RequestAck& ack) {
  if ((_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) || !ack.info) return;
  PlayerData& player = PlayerData::Instance();
  // An invitation already in the list is not added twice, and no toast appears for it.
  if (PlayerData::FindFriend(player.friend_request_list, ack.info->usn) != nullptr) return;
  // The list is empty of any value until one has been received, and push_back needs it to exist.
  // Nothing is redrawn here; the sent tab reads the list when it is next drawn.
  if (!player.friend_request_list) player.friend_request_list.emplace();
  player.friend_request_list->push_back(*ack.info);
  if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_friends_send_success"));
}

void UIFriend::OnResponsesFriend_RecReqDelReq(const Shared::Friend_RecReqDelAck& ack) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  PlayerData& player = PlayerData::Instance();
  // Type 0 removes an invitation the player sent, type 1 one the player received. Other values
  // change nothing.
  if (ack.type == 0) {
    PlayerData::RemoveFriend(player.friend_request_list, ack.request_usn);
    SetFriendRequestDone();
  } else if (ack.type == 1) {
    PlayerData::RemoveFriend(player.friend_receive_list, ack.request_usn);
    // Drawing also removes expired invitations, so it comes before the save below, which then
    // stores the number that is left.
    SetFriendReceived();
    // A reply may come before any list was received.
    prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY,
                               player.friend_receive_list ? static_cast<std::int32_t>(player.friend_receive_list->size()) : 0);
  }
}

void UIFriend::OnResponsesFriend_Confirm(const Shared::Friend_ConfirmAck& ack) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  PlayerData& player = PlayerData::Instance();
  // Created even when the reply carries no friend, because the size is read further down without a
  // test.
  if (!player.friend_list) player.friend_list.emplace();
  // A friend already listed is not added again, which keeps the saved count right if the same
  // confirmation arrives twice.
  if (ack.info && PlayerData::FindFriend(player.friend_list, ack.info->usn) == nullptr) {
    player.friend_list->push_back(*ack.info);
  }
  // The invitation is dropped whether or not a friend was added, so it does not stay on the
  // received tab after it has been answered.
  PlayerData::RemoveFriend(player.friend_receive_list, ack.request_usn);
  SetFriendReceived();
  prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_LIST_REDDOT_KEY, static_cast<std::int32_t>(player.friend_list->size()));
  prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY,
                             player.friend_receive_list ? static_cast<std::int32_t>(player.friend_receive_list->size()) : 0);
}

void UIFriend::OnResponsesFriend_DelReq(const Shared::Friend_DelAck& ack) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  PlayerData& player = PlayerData::Instance();
  PlayerData::RemoveFriend(player.friend_list, ack.friend_usn);
  // Redraws the whole list and empties the search field, so a filtered view ends with the
  // deletion.
  SetFriendList();
  // Unlike the confirmation, this does not create a missing list, so its absence is tested and
  // saved as 0.
  prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_LIST_REDDOT_KEY,
                             player.friend_list ? static_cast<std::int32_t>(player.friend_list->size()) : 0);
}

}  // namespace zarvo::vrell::Ui::Common
