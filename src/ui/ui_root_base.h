#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::Ui {

using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Ui::Common::UiBase;

// Base of the two screen roots: the cache of made screens (each type made
// once and reused), the asset table, and the open-order list.
class UiRootBase : public engine::Component {
 public:
  UiRootBase() : Component(false) {}

  // Empties the cache, the asset table and the open-order list; nothing is
  // destroyed.
  virtual void SetInit();
  // The screen of a type placed under parent and shown: made on first use,
  // refreshed (SetInitData, then ResetUi) when cached. Null when the type has
  // no asset or its screen cannot be made; lastError() says why.
  virtual UiBase* MakeUi(Ui_Type type, engine::Transform* parent) = 0;
  template <typename T>
  T* MakeUi(Ui_Type type, engine::Transform* parent) {
    return dynamic_cast<T*>(MakeUi(type, parent));
  }
  // Whether any cached screen, or the one of a type, is shown.
  bool IsOpenUi() const;
  bool IsOpenUi(Ui_Type type) const;
  // Closes every cached screen that is shown, in cache order.
  virtual void CloseAllUi();
  // Places a cached screen again under the parent it was last placed under.
  void UiReOpen(Ui_Type type);
  // Each shown screen gets ResetUi and is then hidden.
  void ResetUi();
  virtual void AddLayer(UiBase& ui, engine::Transform* parent, Ui_Type type);
  // Closes the cached screen of a type (its CloseLayer).
  virtual void CloseUi(Ui_Type type);

  void SaveUi(Ui_Type type) { saveOpenUi_.push_back(type); }
  void UiSaveKeep() { _keepUiTypes = saveOpenUi_; }
  // Appends the kept types to out and forgets them.
  void UiGetKeep(std::vector<Ui_Type>& out);
  // ClearUi on every cached screen, then its object is destroyed; the cache
  // is emptied.
  void DestroyObject();

  UiBase* GetUi(Ui_Type type) const;
  template <typename T>
  T* GetUi(Ui_Type type) const {
    return dynamic_cast<T*>(GetUi(type));
  }
  // The types in the order their screens were placed; a type placed twice
  // without closing is listed twice, and closing it removes every entry.
  const std::vector<Ui_Type>& saveOpenUi() const { return saveOpenUi_; }
  const std::string& lastError() const { return lastError_; }

 protected:
  // Fills the asset table with the rows of the type table this root serves.
  void SetAssets(bool (*serves)(const zarvo::vrell::Common::UiTypeInfo&));
  // Makes the screen of a type from its asset, places it, runs its SetInit
  // and caches it; null, with lastError() set, when it cannot.
  UiBase* Create(Ui_Type type, engine::Transform* parent);
  // The cached screen, placed under parent again.
  UiBase* Reuse(Ui_Type type, engine::Transform* parent);

  std::vector<std::pair<Ui_Type, engine::Handle<UiBase>>> _dicUis;  // in the order made

 private:
  std::map<Ui_Type, std::string> _dicUiPaths;
  std::vector<Ui_Type> _keepUiTypes;
  std::vector<Ui_Type> saveOpenUi_;
  std::string lastError_;
};

// The screen root: every screen that is not a 3D one.
class UiRootUi : public UiRootBase {
 public:
  void SetInit() override;
  UiBase* MakeUi(Ui_Type type, engine::Transform* parent) override;
  using UiRootBase::MakeUi;
  // Also makes the screen fill its container.
  void AddLayer(UiBase& ui, engine::Transform* parent, Ui_Type type) override;
};

}  // namespace zarvo::vrell::Ui
