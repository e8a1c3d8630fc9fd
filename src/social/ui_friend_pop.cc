/*
 * Builds the profile panel of another player and keeps it up to date. Build makes the widgets and
 * stores handles to them; OpenFriendPop then fills in what the caller already knows, picks the
 * button for the relation and asks the server for the town. That answer comes later through
 * OnResponsesFriend_TownReq, which writes the town labels or closes the panel. The relation
 * buttons lead to the friend screen through a hook in World::FriendScreens. Callbacks hold a
 * handle and test it, because the panel may be gone when they run.
 */
#include "src/social/ui_friend_pop.h"

#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/string_format.h"
#include "src/net/http_client.h"
#include "src/social/friend_scroll_item.h"
#include "src/social/social_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/friend_screens.h"

namespace zarvo::vrell::Ui::Common {

void UIFriendPop::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& pop = root.AddComponent<UIFriendPop>();
  const engine::Handle<UIFriendPop> self(&pop);
  // The player's picture on the left of a small panel, his name, level and
  // plot beside it, the relation's one button under them, the close in the
  // corner.
  constexpr engine::Vector2 kPop{1000, 600};
  WidgetBuilder::PopupPanel(root, kPop);
  pop._img_Thumb = &WidgetBuilder::Decoration(root, "img_Thumb");
  WidgetBuilder::AtCentre(pop._img_Thumb->gameObject(), {-300, 60}, {240, 240});
  const auto text = [&root](const char* name, float y) {
    engine::ui::Text& made = WidgetBuilder::Text(root, name);
    WidgetBuilder::AtCentre(made.gameObject(), {120, y}, {520, 60});
    return &made;
  };
  pop._txt_Nick = text("txt_Nick", 150);
  pop._txt_Level = text("txt_Level", 80);
  pop._txt_Town = text("txt_Town", 10);
  pop._txt_Location = text("txt_Location", -60);
  // Takes the handler as a member pointer, so one lambda wires the relation buttons and the close
  // alike. The click callback copies self and action, since it runs long after Build has returned.
  const auto button = [&](const char* name, void (UIFriendPop::*action)()) {
    engine::ui::Button& made = WidgetBuilder::Button(root, name);
    made.onClick.Add([self, action] {
      if (self) (self.get()->*action)();
    });
    return &made.gameObject();
  };
  // Puts the button's lower edge 40 above the panel's lower edge: with a height of 600 the centre
  // is at -300 + 40 plus half the button's height.
  constexpr engine::Vector2 kRelation{0, -kPop.y / 2 + 40 + kMainButton.y / 2};
  pop._btn_Request = button("btn_Request", &UIFriendPop::OnClickFriendRequest);
  pop._btn_Ing = button("btn_Ing", &UIFriendPop::OnClickFriendIng);
  pop._btn_Friend = button("btn_Friend", &UIFriendPop::OnClickFriend);
  // The three buttons share one spot, so SetFriendButton has to keep the other two hidden.
  for (engine::GameObject* relation : {pop._btn_Request.get(), pop._btn_Ing.get(), pop._btn_Friend.get()}) {
    WidgetBuilder::AtCentre(*relation, kRelation, kMainButton);
  }
  CloseAt(*button("btn_Close", &UIFriendPop::OnClickCloseButton), kPop);
  // The relation's caption over its button.
  const auto caption = [&root, kRelation](const char* name) {
    engine::GameObject& made = WidgetBuilder::Panel(root, name);
    WidgetBuilder::AtCentre(made, kRelation, kMainButton);
    return &made;
  };
  pop._obj_Request = caption("obj_Request");
  pop._obj_Ing = caption("obj_Ing");
  pop._obj_Friend = caption("obj_Friend");
}

void UIFriendPop::SetInit() {
  UiBase::SetInit();
  gameObject().SetActive(true);
}

void UIFriendPop::OpenFriendPop(std::int64_t user_usn, std::uint32_t avatar_id, const std::string& nick,
                                std::uint16_t level, eFriendUIType friend_type) {
  _nick = nick;
  // Escaped so that markup characters in a nickname show as plain text.
  _txt_Nick->set_text(Util::EscapeRichText(nick));
  _txt_Level->set_text(Util::StringFormat::Format("Lv. {0}", std::to_string(level)));
  // The sprite is found by name: avatar 12 asks for Character_12_Icon.
  _img_Thumb->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect(
      Util::StringFormat::Format("Character_{0}_Icon", std::to_string(avatar_id))));
  SetFriendButton(friend_type);
  // Without a client the panel still shows what the caller passed in; just the town request is
  // left out.
  if (!Network::HttpClient::client) return;
  const engine::Handle<UIFriendPop> self(this);
  Network::HttpClient::client->Post<Shared::Friend_TownReq, Shared::Friend_TownAck>(
      Shared::Friend_TownReq(user_usn), [self](const std::string&, Shared::Friend_TownAck& ack, Shared::HttpActionResult&) {
        if (self) self->OnResponsesFriend_TownReq(ack);
      });
}

// Switches each button together with its caption. A value outside the three relations hides all of
// them.
void UIFriendPop::SetFriendButton(eFriendUIType friend_type) {
  const auto show = [](const engine::Handle<engine::GameObject>& a, const engine::Handle<engine::GameObject>& b, bool on) {
    a->SetActive(on);
    b->SetActive(on);
  };
  show(_btn_Request, _obj_Request, friend_type == eFriendUIType::Request);
  show(_btn_Ing, _obj_Ing, friend_type == eFriendUIType::Ing);
  show(_btn_Friend, _obj_Friend, friend_type == eFriendUIType::Friend);
}

std::string UIFriendPop::GetTownName(std::uint32_t area) { return FriendScrollItem::GetTownName(area); }

// A reply without a position shows the player as a traveller.
void UIFriendPop::OnResponsesFriend_TownReq(const Shared::Friend_TownAck& ack) {
  // With no UI root the error test is skipped and the labels are filled from the reply.
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) {
    CloseLayer();
    return;
  }
  const Shared::Town_Position pos = ack.pos.value_or(Shared::Town_Position{});
  // All three values must be zero: area 3 at X0 Y0 is still a real position.
  if (pos.area == 0 && pos.x == 0 && pos.y == 0) {
    _txt_Town->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("UI_Friends_popup_traveler_text"));
    _txt_Location->set_text("");
    return;
  }
  _txt_Town->set_text(GetTownName(pos.area) + " Town");
  _txt_Location->set_text("X" + std::to_string(pos.x) + " Y" + std::to_string(pos.y));
}

void UIFriendPop::OpenFriendScreen(const std::string& nick) {
  // The hook may be unset; the click then opens nothing.
  if (World::FriendScreens::openFriendUI) World::FriendScreens::openFriendUI(nick);
}

void UIFriendPop::OnClickFriendRequest() {
  OpenFriendScreen(_nick);
  GameManager::AdBrixManager::Instance().SendFriendMiniPopRequest();
}

// Passes an empty nickname, so the friend screen is opened without naming a player, unlike the
// request button.
void UIFriendPop::OnClickFriendIng() { OpenFriendScreen({}); }

void UIFriendPop::OnClickFriend() { OpenFriendScreen({}); }

}  // namespace zarvo::vrell::Ui::Common
