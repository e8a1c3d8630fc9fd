#include "src/login/ui_login_mgr.h"

#include <algorithm>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/utf8_char.h"
#include "src/data/check_string.h"
#include "src/data/player_data.h"
#include "src/login/ui_login_child_base.h"

namespace zarvo::vrell::GameManager {

namespace {

using Player::PlayerData;

template <class Pred>
bool AnyChar(std::string_view text, Pred pred) {
  while (!text.empty()) {
    if (pred(engine::ui::PopUtf8Char(text).code)) return true;
  }
  return false;
}

std::size_t Index(UiLoginType type) { return static_cast<std::size_t>(static_cast<std::int32_t>(type)); }

bool InList(UiLoginType type) {
  return type != UiLoginType::none && Index(type) < UiLoginMgr::kScreenCount;
}

}  // namespace

void UiLoginMgr::SetLoginUi(UiLoginType type, UiLoginChildBase& screen) {
  if (!InList(type)) return;
  _listUiLoginChilds[Index(type)] = &screen;
  // A screen added after the manager first ran is set up at once.
  if (_initialised) screen.SetInitUi();
}

UiLoginChildBase* UiLoginMgr::GetLoginUi(UiLoginType type) const {
  return InList(type) ? _listUiLoginChilds[Index(type)].get() : nullptr;
}

void UiLoginMgr::InitChilds() {
  if (_initialised) return;
  _initialised = true;
  for (const auto& child : _listUiLoginChilds) {
    if (child) child->SetInitUi();
  }
}

void UiLoginMgr::CloseAll() {
  for (const auto& child : _listUiLoginChilds) {
    if (!child || !child->gameObject().activeSelf()) continue;
    child->ExitUi();
    child->gameObject().SetActive(false);
  }
}

UiLoginChildBase* UiLoginMgr::OpenUi(UiLoginType type) {
  // A screen may be asked for before the manager's object was first active.
  InitChilds();
  CloseAll();
  UiLoginChildBase* screen = GetLoginUi(type);
  if (screen == nullptr) return nullptr;
  screen->gameObject().SetActive(true);
  screen->EnterUi();
  return screen;
}

UiLoginType UiLoginMgr::ShownType() const {
  for (std::size_t i = 0; i < _listUiLoginChilds.size(); ++i) {
    if (_listUiLoginChilds[i] && _listUiLoginChilds[i]->gameObject().activeSelf()) {
      return static_cast<UiLoginType>(static_cast<std::int32_t>(i));
    }
  }
  return UiLoginType::none;
}

int UiLoginMgr::isCheckPw(std::string_view pw) const {
  const std::size_t length = engine::ui::Utf16Length(pw);
  if (pw.empty() || length < 8 || length > 30) return 3;
  if (isCheckStringKr(pw)) return 5;
  if (!Shared::CheckString::CheckEnglishNumber(pw)) return 1;
  if (!IsCheckNumber(pw) || !IsCheckEnglish(pw)) return 2;
  if (!strSavePhone.empty() && pw.find(strSavePhone) != std::string_view::npos) return 4;
  return 0;
}

Shared::eProvider UiLoginMgr::GetProvider() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::IPhonePlayer:
      return Shared::eProvider::Ios;
    case engine::RuntimePlatform::Android:
      return Shared::eProvider::Aos;
    default:
      return Shared::eProvider::Etc;
  }
}

bool UiLoginMgr::IsCheckNumber(std::string_view text) {
  return AnyChar(text, [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); });
}

bool UiLoginMgr::IsCheckEnglish(std::string_view text) {
  return AnyChar(text, [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

bool UiLoginMgr::isCheckStringKr(std::string_view text) {
  return AnyChar(text, [](char32_t c) { return (c >= 0x3131 && c <= 0x314E) || (c >= 0xAC00 && c <= 0xD7A3); });
}

std::string UiLoginMgr::strSaveFixedUserPhoneNumber() { return prefs::PlayerPrefs::GetString(PlayerData::KEY_ID); }

void UiLoginMgr::set_strSaveFixedUserPhoneNumber(const std::string& phone) {
  prefs::PlayerPrefs::SetString(PlayerData::KEY_ID, phone);
}

std::string UiLoginMgr::strSaveFixedUserPw() {
  if (auto sealed = prefs::ProtectedPrefs::Get(PlayerData::KEY_PW)) return *sealed;
  // An earlier installation kept it in clear: taken once, then sealed.
  if (!prefs::PlayerPrefs::HasKey(PlayerData::KEY_PW)) return {};
  std::string clear = prefs::PlayerPrefs::GetString(PlayerData::KEY_PW);
  if (prefs::ProtectedPrefs::Set(PlayerData::KEY_PW, clear)) prefs::PlayerPrefs::DeleteKey(PlayerData::KEY_PW);
  return clear;
}

void UiLoginMgr::set_strSaveFixedUserPw(const std::string& pw) {
  prefs::ProtectedPrefs::Set(PlayerData::KEY_PW, pw);
  prefs::PlayerPrefs::DeleteKey(PlayerData::KEY_PW);
}

}  // namespace zarvo::vrell::GameManager
