#pragma once

#include <array>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "src/login/ui_character_interface.h"
#include "src/net/messages/avatar_price_spec.h"

namespace zarvo::vrell::Ui {

// One row of the avatar list ("Ui_Character_Raw"): the avatar's picture on
// the background of its kind, a selection mark, and a button that hands the
// row's price record to the screen's handler.
class UiCharacterItem : public engine::Component, public UiCharacterInterface<Shared::avatar_price_spec> {
 public:
  static constexpr const char* kAsset = "Ui_Character_Raw";

  // The row's widget tree on root.
  static void Build(engine::GameObject& root);

  // Binds the row to its record and to the screen: it joins the screen's
  // selection event and takes its row-click handler.
  void SetItem(const Shared::avatar_price_spec& data,
               UiCharacterInterface<Shared::avatar_price_spec>& uiCharacterSelectEvent);
  // The mark shows exactly when `data` is this row's own record.
  void SetButtonState(const Shared::avatar_price_spec& data);
  void ResetUi();
  void OnClickEvent();

  const Shared::avatar_price_spec* data() const { return _data ? &*_data : nullptr; }
  engine::GameObject& selectMark() const { return *_objSelect; }

  const CallBackButtonEventDelegate<Shared::avatar_price_spec>& callbackDelegate() const override {
    return _callbackDelegate;
  }
  void set_callbackDelegate(CallBackButtonEventDelegate<Shared::avatar_price_spec> delegate) override {
    _callbackDelegate = std::move(delegate);
  }
  engine::Event<const Shared::avatar_price_spec&>::Token AddCallbackEvent(
      CallBackButtonEventDelegate<Shared::avatar_price_spec> listener) override {
    return callbackEvent.Add(std::move(listener));
  }
  void RemoveCallbackEvent(engine::Event<const Shared::avatar_price_spec&>::Token token) override {
    callbackEvent.Remove(token);
  }

  engine::Event<const Shared::avatar_price_spec&> callbackEvent;

 private:
  void SetUp();

  engine::Handle<engine::ui::Image> _imgThum;
  std::array<engine::Handle<engine::GameObject>, 2> _objBack;  // normal, special
  engine::Handle<engine::ui::Button> _btnSelect;
  engine::Handle<engine::GameObject> _objSelect;
  // Owned by the row; the screen compares records by address.
  std::optional<Shared::avatar_price_spec> _data;
  CallBackButtonEventDelegate<Shared::avatar_price_spec> _callbackDelegate;
};

}  // namespace zarvo::vrell::Ui
