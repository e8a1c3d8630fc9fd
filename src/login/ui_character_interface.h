#pragma once

#include <functional>

#include "platform/engine/event.h"

namespace zarvo::vrell::Ui {

// What a row of the avatar list calls with its record when it is clicked.
template <class T>
using CallBackButtonEventDelegate = std::function<void(const T& data)>;

// The avatar selection and its rows share one row-click handler and one
// event that every row listens to, so the clicked row alone shows its mark.
template <class T>
class UiCharacterInterface {
 public:
  virtual ~UiCharacterInterface() = default;

  virtual const CallBackButtonEventDelegate<T>& callbackDelegate() const = 0;
  virtual void set_callbackDelegate(CallBackButtonEventDelegate<T> delegate) = 0;
  virtual typename engine::Event<const T&>::Token AddCallbackEvent(CallBackButtonEventDelegate<T> listener) = 0;
  virtual void RemoveCallbackEvent(typename engine::Event<const T&>::Token token) = 0;
};

}  // namespace zarvo::vrell::Ui
