#pragma once

#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "src/net/e_error.h"

namespace zarvo::vrell::Network {

// What the network roads show on screen. The UI root sits above this library,
// so the assembly installs these calls on the engine; one not installed shows
// nothing, as when there is no UI root.
class NetworkUi : public engine::EngineService {
 public:
  static NetworkUi& Current() { return engine::Engine::Current().Service<NetworkUi>(); }

  std::function<void()> showLoading;
  std::function<void()> closeLoading;
  std::function<void(Shared::eError)> showNetErrorPopup;
  std::function<void(const std::string& title, const std::string& message)> showSingleWarringPop;
  std::function<void(const std::string& title, const std::string& message, std::function<void()> action)>
      showSingleWarringPopWithAction;
  // Clears the world data's logout mark, which lives above this library, once
  // the states have heard of a world-hub close.
  std::function<void()> clearLogOutEvent;

  void ShowLoading() const { Call(showLoading); }
  void CloseLoading() const { Call(closeLoading); }
  void ClearLogOutEvent() const { Call(clearLogOutEvent); }
  void ShowNetErrorPopup(Shared::eError error) const { Call(showNetErrorPopup, error); }
  void ShowSingleWarringPop(const std::string& title, const std::string& message) const {
    Call(showSingleWarringPop, title, message);
  }
  // The same box whose `action` is the road's only way on: its button, its
  // close button and the back key all run it.
  void ShowSingleWarringPop(const std::string& title, const std::string& message,
                            const std::function<void()>& action) const {
    Call(showSingleWarringPopWithAction, title, message, action);
  }

 private:
  template <typename F, typename... Args>
  static void Call(const F& f, const Args&... args) {
    if (f) f(args...);
  }
};

}  // namespace zarvo::vrell::Network
