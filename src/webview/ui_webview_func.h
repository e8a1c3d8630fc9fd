#pragma once

#include <string>

#include "platform/engine/component.h"

namespace zarvo::vrell::Ui {

// Lets a button of the UI open an address outside the app; the address and
// the way are set where the button is laid out.
class UiWebviewFunc : public engine::Component {
 public:
  UiWebviewFunc() : Component(false) {}
  UiWebviewFunc(std::string url, bool browser) : Component(false), webviewUrl(std::move(url)), webBrowser(browser) {}

  // With webBrowser the address goes to the system's address handler
  // directly, otherwise through the page opener; both open web pages only.
  void FuncCallWebview();

  std::string webviewUrl;
  bool webBrowser = false;
};

}  // namespace zarvo::vrell::Ui
