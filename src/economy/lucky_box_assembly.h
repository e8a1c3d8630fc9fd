#pragma once

#include <string_view>

namespace zarvo::vrell::Ui {

// The daily boxes in the client: the lucky box screen, and the box shown as
// an object with its treasure-box pop-ups.
struct LuckyBoxAssembly {
  // The lucky box's object, as the build-object paths name it.
  static constexpr std::string_view kLuckyBoxObject = "Obj_LuckyBox";

  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
