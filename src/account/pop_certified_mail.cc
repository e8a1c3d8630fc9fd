/*
 * Runs a two-step exchange with the login server: an address is submitted, then the code that was
 * mailed to it. SetSides keeps one step usable at a time, and a successful reply to the first step
 * moves the pop-up to the second. Both steps go through Post, whose callback reaches the pop-up by
 * handle because the reply arrives later. An accepted code closes the pop-up, updates the player
 * data and then informs the settings, the listeners and the event quest hook.
 */
#include "src/account/pop_certified_mail.h"

#include <algorithm>
#include <functional>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/account/pop_setting.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using Player::PlayerData;

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

void Warn(const std::string& key) {
  if (UiRoot::inst) UiRoot::inst->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf(key));
}

// Posts to the login server behind the loading cover; `done` gets the reply,
// a transfer failure as its error, unless the pop-up is gone by then.
template <class TReq, class TAck>
void Post(TReq req, engine::Handle<PopCertifiedMail> self, std::function<void(PopCertifiedMail&, TAck&)> done) {
  // Without a client nothing is sent and `done` is never called, so the pop-up stays on the step
  // it was on.
  if (!Network::HttpClient::client) return;
  Network::HttpClient::client->Post<TReq, TAck>(
      std::move(req), [self, done = std::move(done)](const std::string&, TAck& ack, Shared::HttpActionResult&) {
        // The handle is tested when the reply arrives, since the pop-up may have been destroyed
        // while the request was under way.
        if (self) done(*self, ack);
      });
}

bool IsError(Shared::eError error) { return UiRoot::inst && UiRoot::inst->IsErrorPopOn(error); }

}  // namespace

void PopCertifiedMail::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopCertifiedMail>();
  const engine::Handle<PopCertifiedMail> self(&pop);
  const auto bind = [&](engine::ui::Button& button, void (PopCertifiedMail::*click)()) {
    button.onClick.Add([self, click] {
      if (self) (self.get()->*click)();
    });
    return &button;
  };
  // A small pop-up: the address line over the code line, each field with
  // its button on the right, the close in the panel's corner.
  static constexpr engine::Vector2 kPanel{1100, 560};
  static constexpr engine::Vector2 kField{680, 110};
  static constexpr engine::Vector2 kSend{240, 110};
  const auto line = [](engine::GameObject& field, engine::GameObject& send, float y) {
    // The field's left edge sits 50 inside the panel: its centre is -550 + 50 + 340 = -160, so it
    // spans -500 to 180. The button's centre is 550 - 50 - 120 = 380, spanning 260 to 500, which
    // leaves a gap of 80.
    WidgetBuilder::Place(field, Anchor::Centre, {-kPanel.x / 2 + 50 + kField.x / 2, y}, kField);
    WidgetBuilder::Place(send, Anchor::Centre, {kPanel.x / 2 - 50 - kSend.x / 2, y}, kSend);
  };
  WidgetBuilder::PopupPanel(root, kPanel);
  pop.inputMail = &WidgetBuilder::Input(root, "inputMail");
  pop.btnSendMail = bind(WidgetBuilder::Button(root, "btnSendMail"), &PopCertifiedMail::OnClickSendMail);
  line(pop.inputMail->gameObject(), pop.btnSendMail->gameObject(), 40);
  pop.inputCertified = &WidgetBuilder::Input(root, "inputCertified");
  pop.btnSendCertified = bind(WidgetBuilder::Button(root, "btnSendCertified"), &PopCertifiedMail::OnClickSendCertified);
  line(pop.inputCertified->gameObject(), pop.btnSendCertified->gameObject(), -130);
  engine::ui::Button& close = *bind(WidgetBuilder::Button(root, "btnClose"), &PopCertifiedMail::CloseLayer);
  // The centre works out at (480, 210), so the button's lower edge is at 160, above the address
  // line's top at 40 + 55 = 95.
  WidgetBuilder::Place(close.gameObject(), Anchor::Centre, {kPanel.x / 2 - 70, kPanel.y / 2 - 70}, {100, 100});
}

void PopCertifiedMail::SetInit() {
  UiBase::SetInit();
  inputMail->set_text("");
  inputCertified->set_text("");
  SetLockCertifeid();
  // Drops the previous opening's listeners; an opener has to add its own after this call, or they
  // are lost here.
  callBackComplete.Clear();
  gameObject().transform().SetAsLastSibling();
}

void PopCertifiedMail::OnClickSendMail() {
  const std::string mail = inputMail->text();
  if (!CheckEmailAddress(mail)) {
    Warn("Popup_Option_Permission_Mail_Error");
    return;
  }
  const auto sent = [](PopCertifiedMail& pop, Shared::AuthMailAck& ack) {
    if (IsError(ack.error)) return;
    // The code was mailed; the address counts as certified only once the code is accepted.
    if (UiRoot::inst) UiRoot::inst->ShowToast(TextOf("Popup_Option_Permission_Mail_Ok"));
    // From here the address can't be edited or sent again until SetInit starts the pop-up over.
    pop.SetLockMail();
  };
  Post<Shared::AuthMailReq, Shared::AuthMailAck>(Shared::AuthMailReq(mail, PlayerData::Instance().id), this, sent);
}

void PopCertifiedMail::OnClickSendCertified() {
  const std::string code = inputCertified->text();
  if (code.empty()) {
    Warn("Popup_Option_Permission_Error");
    return;
  }
  const auto checked = [](PopCertifiedMail& pop, Shared::AuthMailNumberAck& ack) {
    if (IsError(ack.error)) {
      // A refused code leaves the pop-up open on the code side for another try, so listeners can
      // hear false several times before a true.
      pop.callBackComplete.Invoke(false);
      return;
    }
    pop.CloseLayer();
    Warn("Popup_Option_Permission_Ok");
    // Done before the settings, the listeners and the quest hook are called, so that they find the
    // new state in the player data.
    PlayerData::Instance().ChangeAuthMail(Shared::eAuthState::Complete);
    if (UiRoot::inst) {
      // The settings may not exist, as this pop-up can also be opened from elsewhere; then there
      // is nothing to update.
      if (auto* setting = UiRoot::inst->UiGet<Popup::PopSetting>(Ui_Type::Ui_Popup_Setting)) setting->CompleteAuthMail();
    }
    pop.callBackComplete.Invoke(true);
    if (connectEventQuestInfo) connectEventQuestInfo();
  };
  Post<Shared::AuthMailNumberReq, Shared::AuthMailNumberAck>(Shared::AuthMailNumberReq(code, PlayerData::Instance().id),
                                                             this, checked);
}

bool PopCertifiedMail::CheckEmailAddress(const std::string& str) {
  // Only the at sign is counted: "a@b" passes, "a@@b" and "ab" fail, and "@" alone passes too.
  return !str.empty() && CountOccurrences(str, '@') == 1;
}

std::size_t PopCertifiedMail::CountOccurrences(const std::string& input, char target) {
  return static_cast<std::size_t>(std::count(input.begin(), input.end(), target));
}

void PopCertifiedMail::SetSides(bool addressSide) {
  // Every control is set on each call, so the result doesn't depend on which side was usable
  // before.
  inputMail->set_interactable(addressSide);
  btnSendMail->set_interactable(addressSide);
  inputCertified->set_interactable(!addressSide);
  btnSendCertified->set_interactable(!addressSide);
}

}  // namespace zarvo::vrell::Ui
