#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "src/ui/e_ui_popup_kind.h"
#include "src/ui/popup_layer.h"

namespace zarvo::vrell::Ui {

using Popup::PopupLayer;

// The pool of message boxes. A box is made when every box is open and is
// reused once closed; the pool never shrinks.
class UiRootPopup : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The template of a box, built into the application.
  static constexpr const char* popPath = "UI_Prefab/Ui_PopupLayerBack";

  UiRootPopup() : Component(false) {}

  // Hides every box without running or forgetting its actions.
  void SetInit();
  void SetParent(engine::Transform* parent) { _parent = parent; }
  engine::Transform* parent() const { return _parent.get(); }

  // The first closed box in pool order, or none.
  PopupLayer* GetAlReadyPopup() const;
  // A fresh box placed last in the container: the first closed one, else a
  // new one. None when the box template is missing.
  PopupLayer* MakeUi(engine::Transform* container);
  // The first open box in pool order, or none.
  PopupLayer* GetOpenPop() const;
  bool IsOpen() const { return GetOpenPop() != nullptr; }
  // Closes the first open box, running its cancel action.
  void CloseSingleUi();
  // ClosePop on every box in pool order, open or not.
  void CloseAllUi();
  // Places an object last in a container, filling it.
  static void AddLayer(engine::GameObject& object, engine::Transform* container);

  // Each returns the box it showed, or none.
  PopupLayer* ShowSingleWarringPop(const std::string& title, const std::string& message, const std::string& label);
  PopupLayer* ShowSingleWarringPop(const std::string& title, const std::string& message, Action action,
                                   const std::string& label);
  PopupLayer* ShowDoublePop(const std::string& title, const std::string& message, const std::string& right,
                            const std::string& left, Action confirm, Action cancel);
  // A box of the kind; a non-zero font sets the message in that size. Kind
  // 3 and unknown kinds show nothing.
  PopupLayer* ShowPopup(zarvo::vrell::Common::E_UI_Popup_Kind kind, const std::string& title, std::string message,
                        const std::string& confirmLabel, const std::string& right, const std::string& left,
                        Action confirm, Action cancel, int font);

  // On the first open box.
  void SetChangeButtonTextConfirm(const std::string& text);
  void SetChangeButtonTextRight(const std::string& text);
  void SetChangeButtonTextLeft(const std::string& text);
  void SetClearCloseAction();

  // The message in the rich-text size of font.
  static std::string SizedText(const std::string& message, int font);

  const std::vector<engine::Handle<PopupLayer>>& pool() const { return _listPops; }

 private:
  std::vector<engine::Handle<PopupLayer>> _listPops;
  engine::Handle<engine::Transform> _parent;
};

}  // namespace zarvo::vrell::Ui
