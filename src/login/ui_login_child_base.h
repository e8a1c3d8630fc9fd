#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/button.h"
#include "src/login/login_layout.h"
#include "src/login/ui_login_mgr.h"
#include "src/net/e_error.h"
#include "src/net/http_action_result.h"
#include "src/net/http_client.h"
#include "src/net/messages/shared_enums.h"

namespace engine::ui {
class InputField;
}

namespace zarvo::vrell::GameManager {

class GameStateLogin;

// Base of the native login's child screens: the show and hide slots, the
// nickname rule, the back questions, the invite code of the last dynamic
// link and the network error pop-up for a failed reply. A screen is a scene
// object under the manager's; the manager alone shows and hides it.
class UiLoginChildBase : public engine::Component {
 public:
  using Action = std::function<void()>;

  UiLoginChildBase() : Component(true) {}

  // Once: finds the manager and the login state when the scene left them
  // empty, then SetInitData.
  virtual void SetInitUi();
  virtual void EnterUi() = 0;
  virtual void ExitUi() = 0;
  virtual void OnClickBack() = 0;
  virtual void SetInitData() {}
  virtual void ErrorRequest(Shared::eError error);

  // Opens the type through the manager and hands the new screen back; its
  // EnterUi has run, so what the caller sets on it stays.
  template <class T>
  T* ChangeUi(UiLoginType type) {
    UiLoginMgr* mgr = Mgr();
    return mgr ? mgr->OpenUi<T>(type) : nullptr;
  }
  void OpenLoginUi(UiLoginType type);

  // The nickname rule: 0 when it passes, 1 length outside 2 to 13, 2 a
  // banned word, 3 a character other than ASCII letters, digits and Hangul
  // syllables.
  static int IsNickCheck(std::string_view nick);
  static bool IsCheckNick(std::string_view nick);
  // The invite code of the last dynamic link ("?code=AB12"), else empty.
  static std::string GetDeepLink();
  static bool IsCheckBlock(const engine::DateTime& serverTime, const engine::DateTime& blockBegin,
                           const engine::DateTime& blockEnd);
  // The leave question; confirmed, every pop-up closes and the action runs.
  static void ShowBackPopup(const std::string& key, Action action);
  // The same question, confirmed opening a screen.
  void ShowBackLayer(const std::string& key, UiLoginType type);
  static void SetLoginState(Shared::eLoginState state);

  UiLoginMgr* Mgr();
  GameStateLogin* LoginState();

  engine::Handle<UiLoginMgr> _uiLoginMgr;
  engine::Handle<GameStateLogin> loginState;
  const std::string strNickErrorPop = "Error_InputNick_";

 protected:
  static std::string Text(std::string_view key);
  static void Warn(std::string_view titleKey, std::string_view textKey);
  static void ShowLoading();
  static void CloseLoading();
  // The rule's code as its warning, "Error_password_{0}".
  static void WarnPassword(int code);
  void WarnNick(int code) const;
  // The nickname typed in `input`; none, after its warning, when it is empty
  // or the nickname rule refuses it (the screen then starts over).
  std::optional<std::string> TakeNick(const engine::ui::InputField* input);

  // A button under root, in its slot, whose click reaches `handler` while
  // the screen exists.
  template <class T>
  engine::ui::Button& Bind(engine::GameObject& root, const char* name, LoginLayout::Slot at, void (T::*handler)()) {
    engine::ui::Button& button = MakeButton(root, name, at);
    const engine::Handle<T> self(static_cast<T*>(this));
    button.onClick.Add([self, handler] {
      if (self) (self.get()->*handler)();
    });
    return button;
  }
  static engine::ui::Button& MakeButton(engine::GameObject& root, const char* name, LoginLayout::Slot at);

  // Posts to the login server, one request of the screen at a time: while one
  // is out the screen sends nothing more, whatever lets a second tap through
  // the loading cover, and false says so. `done` takes the reply, or the
  // error text, the reply and the other replies; it runs only while the
  // screen exists. Without an HTTP client the answer is a transfer failure.
  template <class TReq, class TAck, class F>
  bool Post(TReq req, F done) {
    if (_isRequestOn) return false;
    _isRequestOn = true;
    const engine::Handle<UiLoginChildBase> self(this);
    auto reply = [self, done = std::move(done)](const std::string& error, TAck& ack, Shared::HttpActionResult& rest) {
      if (!self) return;
      self->_isRequestOn = false;
      if constexpr (std::is_invocable_v<F&, const std::string&, TAck&, Shared::HttpActionResult&>) {
        done(error, ack, rest);
      } else {
        done(ack);
      }
    };
    Network::HttpClient::PostOrFail<TReq, TAck>(std::move(req), std::move(reply));
    return true;
  }
  // The screen's request is out: its handlers take no tap until it is answered.
  bool IsRequestOn() const { return _isRequestOn; }

 private:
  bool _isRequestOn = false;
};

// The country code every request of these screens sends with the number.
inline constexpr const char* kLoginNationNo = "82";

// The user number the integration requests name the account by.
std::optional<std::int64_t> ParseUsn(std::string_view text);

}  // namespace zarvo::vrell::GameManager
