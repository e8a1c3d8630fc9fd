#include "src/login/ui_login_child_base.h"

#include <charconv>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/utf8_char.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_login.h"
#include "src/ui/e_ui_popup_kind.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

constexpr const char* kBackTitle = "Popup_Iayerback_Common_Title";

}  // namespace

std::optional<std::int64_t> ParseUsn(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void UiLoginChildBase::SetInitUi() {
  Mgr();
  LoginState();
  SetInitData();
}

UiLoginMgr* UiLoginChildBase::Mgr() {
  if (!_uiLoginMgr) {
    if (const engine::Transform* parent = transform().parent()) _uiLoginMgr = parent->gameObject().GetComponent<UiLoginMgr>();
  }
  return _uiLoginMgr.get();
}

GameStateLogin* UiLoginChildBase::LoginState() {
  if (!loginState) loginState = dynamic_cast<GameStateLogin*>(GameStateMgr::Instance().GetState(STATE_LOGIN));
  return loginState.get();
}

void UiLoginChildBase::ErrorRequest(Shared::eError error) {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowNetErrorPopup(error);
}

void UiLoginChildBase::OpenLoginUi(UiLoginType type) {
  if (UiLoginMgr* mgr = Mgr()) mgr->OpenUi(type);
}

bool UiLoginChildBase::IsCheckNick(std::string_view nick) {
  while (!nick.empty()) {
    const char32_t c = engine::ui::PopUtf8Char(nick).code;
    const bool allowed = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                         (c >= 0xAC00 && c <= 0xD7A3);
    if (!allowed) return true;
  }
  return false;
}

int UiLoginChildBase::IsNickCheck(std::string_view nick) {
  const std::size_t length = engine::ui::Utf16Length(nick);
  if (length < 2 || length > 13) return 1;
  if (Table::TableMgr::Instance().CheckBadWords(nick)) return 2;
  if (IsCheckNick(nick)) return 3;
  return 0;
}

std::string UiLoginChildBase::GetDeepLink() {
  std::string query = Player::PlayerData::Instance().strDeepLinkValue;
  if (query.empty()) return {};
  std::erase(query, '?');
  std::vector<std::string_view> parts;
  std::string_view rest = query;
  for (std::size_t at; (at = rest.find('=')) != std::string_view::npos; rest.remove_prefix(at + 1)) {
    parts.push_back(rest.substr(0, at));
  }
  parts.push_back(rest);
  if (parts.size() == 2 && parts[0] == "code") return std::string(parts[1]);
  return {};
}

bool UiLoginChildBase::IsCheckBlock(const engine::DateTime& serverTime, const engine::DateTime& blockBegin,
                                    const engine::DateTime& blockEnd) {
  return GameStateBase::IsCheckBlock(serverTime, blockBegin, blockEnd);
}

void UiLoginChildBase::ShowBackPopup(const std::string& key, Action action) {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  if (root == nullptr) return;
  const engine::Handle<Ui::UiRoot> self(root);
  root->ShowPopup(
      Common::E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, Text(kBackTitle), Text(key), "",
      Text("Popup_Iayerback_Button_Cancel"), Text("Popup_Iayerback_Button_Confirm"),
      [self, action = std::move(action)] {
        if (self) self->UiAllClosePop();
        if (action) action();
      },
      nullptr, 0, true);
}

void UiLoginChildBase::ShowBackLayer(const std::string& key, UiLoginType type) {
  const engine::Handle<UiLoginChildBase> self(this);
  ShowBackPopup(key, [self, type] {
    if (self) self->OpenLoginUi(type);
  });
}

engine::ui::Button& UiLoginChildBase::MakeButton(engine::GameObject& root, const char* name, LoginLayout::Slot at) {
  engine::ui::Button& button = Ui::WidgetBuilder::Button(root, name);
  LoginLayout::Put(button.gameObject(), at);
  return button;
}

void UiLoginChildBase::SetLoginState(Shared::eLoginState state) { Player::PlayerData::Instance().SetLoginState(state); }

std::string UiLoginChildBase::Text(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

void UiLoginChildBase::Warn(std::string_view titleKey, std::string_view textKey) {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowSingleWarringPop(Text(titleKey), Text(textKey));
}

void UiLoginChildBase::ShowLoading() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowLoading();
}

void UiLoginChildBase::CloseLoading() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->CloseLoading();
}

void UiLoginChildBase::WarnPassword(int code) {
  Warn(kBackTitle, Util::StringFormat::Format("Error_password_{0}", code));
}

void UiLoginChildBase::WarnNick(int code) const { Warn(kBackTitle, strNickErrorPop + std::to_string(code)); }

std::optional<std::string> UiLoginChildBase::TakeNick(const engine::ui::InputField* input) {
  std::string nick = input ? input->text() : std::string();
  if (nick.empty()) {
    Warn("Popup_Iayerback_Common_Title", "Page_EnterNick_Button_Confirm");
    return std::nullopt;
  }
  if (const int code = IsNickCheck(nick); code != 0) {
    WarnNick(code);
    EnterUi();
    return std::nullopt;
  }
  return nick;
}

}  // namespace zarvo::vrell::GameManager
