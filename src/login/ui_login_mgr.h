#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "src/net/messages/shared_enums.h"

namespace zarvo::vrell::GameManager {

class UiLoginChildBase;

// The native account screens; the value is the screen's index in the
// manager's list.
enum class UiLoginType : std::int32_t {
  none = -1,
  UiLoginType_Id_Lv = 0,
  UiLoginType_Title = 1,
  UiLoginType_Base = 2,
  UiLoginType_Create_Phone = 3,
  UiLoginType_Create_Phone_Certify = 4,
  UiLoginType_Create_PW = 5,
  UiLoginType_Create_Nick = 6,
  UiLoginType_PwReset_Phone = 7,
  UiLoginType_PwReset_Phone_Certify = 8,
  UiLoginType_PwReset_Pw = 9,
  UILoginType_Zub_Phone = 10,
  UILoginType_Zub_Phone_Certify = 11,
  UILoginType_Zub_PW_Setting = 12,
  UILoginType_Zub_BasePw = 13,  // 13 to 16: no screen opens them
  UILoginType_Zub_PwReset_Phone = 14,
  UILoginType_Zub_PwReset_Phone_Certify = 15,
  UILoginType_Zub_PwReset_Pw = 16,
  UILoginType_Zub_Setting_Nick = 17,
};

// The native login's screen manager: shows exactly one of its child screens
// and keeps what travels from one to the next (the phone number being
// certified, the chosen password, the user number of the account just
// signed in).
class UiLoginMgr : public engine::Component {
 public:
  static constexpr std::size_t kScreenCount = 18;

  UiLoginMgr() : Component(false) {}

  // The screen of a type; its slot is filled once, when the scene is built.
  void SetLoginUi(UiLoginType type, UiLoginChildBase& screen);
  UiLoginChildBase* GetLoginUi(UiLoginType type) const;
  // Hides every shown screen, each told first.
  void CloseAll();
  UiLoginChildBase* OpenUi(UiLoginType type);
  template <class T>
  T* OpenUi(UiLoginType type) {
    return dynamic_cast<T*>(OpenUi(type));
  }
  // The shown screen's type, or none.
  UiLoginType ShownType() const;

  void SetSavePhone(const std::string& phone) { strSavePhone = phone; }
  void SetSavePw(const std::string& pw) { strSavePw = pw; }
  void SetSaveUsn(const std::string& usn) { strUsn = usn; }

  // The password rule: 0 when it passes, else the code of the first rule it
  // breaks: 3 length outside 8 to 30, 5 Hangul, 1 a character not allowed,
  // 2 no letter or no digit, 4 holds the saved phone number.
  int isCheckPw(std::string_view pw) const;
  static Shared::eProvider GetProvider();
  // True when the text holds an ASCII letter (the name is the game's own).
  static bool IsCheckNumber(std::string_view text);
  // True when the text holds a decimal digit.
  static bool IsCheckEnglish(std::string_view text);
  // True when the text holds a Hangul consonant letter or syllable.
  static bool isCheckStringKr(std::string_view text);

  // The last successful credentials on the device; the password is kept
  // protected, and one found in clear is taken once and sealed.
  static std::string strSaveFixedUserPhoneNumber();
  static void set_strSaveFixedUserPhoneNumber(const std::string& phone);
  static std::string strSaveFixedUserPw();
  static void set_strSaveFixedUserPw(const std::string& pw);

  std::string strSavePhone;
  std::string strSavePw;
  std::string strUsn;

 protected:
  void Awake() override { InitChilds(); }

 private:
  void InitChilds();

  std::vector<engine::Handle<UiLoginChildBase>> _listUiLoginChilds{kScreenCount};
  bool _initialised = false;
};

}  // namespace zarvo::vrell::GameManager
