#pragma once

#include <cstdint>

namespace zarvo::vrell::Common {

// The kinds of common pop-up.
enum E_UI_Popup_Kind : std::int32_t {
  E_Popup_Single_Button_Warring = 0,
  E_Popup_Single_Button_Single_Action = 1,
  E_Popup_Double_Button_Double_Action = 2,
  E_Popup_Toast_Message = 3,
};

}  // namespace zarvo::vrell::Common
