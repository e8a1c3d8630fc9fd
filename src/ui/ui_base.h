#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/engine/engine.h"
#include "src/core/command_mgr.h"
#include "src/ui/ui_state.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::Util {
class GameResourceManager;
}
namespace zarvo::vrell::Ui {
class UiRoot;
}

namespace zarvo::vrell::Ui::Common {

// Base of every screen and pop-up. The UI root makes a screen once, keeps it,
// shows it again on later opens and hides it on close; it talks to a screen
// only through these virtual operations. On the first open the root calls
// SetInit twice, on each reopen SetInitData, ResetUi and then SetInit, so
// SetInit must bear repeated calls.
class UiBase : public engine::Component {
 public:
  using UiCallBackClose = std::function<void()>;
  using Ui_Type = zarvo::vrell::Common::Ui_Type;

  // Caches the resource manager, the UI root and the own object, each once.
  virtual void SetInit();
  virtual void SetCloseCallBack(std::function<void()> action) { m_CloseCallBack = std::move(action); }
  // A value an opener hands the screen (a flag, a number, a record); read it
  // with To<T>.
  virtual void SetDataValue(const std::any& data) {}
  virtual void RefreshView() {}
  // Click, then the close event, the extra close action and the caller's
  // close action in that order, then hidden; none of them is cleared.
  virtual void CloseLayer();
  virtual void OnNewICon(int idx) {}
  virtual void OffNewICon(int idx) {}
  // Asks the UI root to open the screen of that type.
  virtual void OpenUi(Ui_Type state);
  virtual void OpenUi() {}
  virtual void SetInitData() {}
  virtual void BackEvent() {}
  virtual void ResetUi() {}
  virtual void ClearUi() {}

  // Attaches the screen under parent, keeping its world placement, and
  // records the parent.
  void SetParent(engine::Transform* parent);
  void SetCommandInfo(const brenn::system::CommandInfo& cmd) { _commandInfo = cmd; }
  brenn::system::CommandInfo GetCommandInfo() const { return _commandInfo; }
  // The click effect; the path is not used.
  void PlaySoundButtonClick(const std::string& audioPath = {});
  void SetUiState(UiState state);

  // A handed value as T: numbers convert to any number type and to a flag,
  // records come back as themselves; none when it cannot be converted.
  template <typename T>
  static std::optional<T> To(const std::any& value);

  Ui_Type uiType() const { return _uiType; }
  void set_uiType(Ui_Type type) { _uiType = type; }
  engine::Transform* trParent() const { return _trParent.get(); }
  const std::function<void()>& closeCallBack() const { return m_CloseCallBack; }
  void set_ActEtcUiClose(std::function<void()> action) { _ActEtcUiClose = std::move(action); }
  engine::Event<>& uiCallBackClose() { return _uiCallBackClose; }

 protected:
  engine::GameObject& OwnObject();

  engine::Handle<Util::GameResourceManager> m_GameResourceMgr;
  engine::Handle<UiRoot> _uiRoot;
  engine::Handle<engine::GameObject> _transform;
  std::function<void()> m_CloseCallBack;
  std::function<void()> _ActEtcUiClose;
  brenn::system::CommandInfo _commandInfo;
  engine::Handle<engine::Transform> _trParent;
  Ui_Type _uiType = Ui_Type::none;
  engine::Event<> _uiCallBackClose;
};

template <typename T>
std::optional<T> UiBase::To(const std::any& value) {
  if (const T* same = std::any_cast<T>(&value)) return *same;
  if constexpr (std::is_arithmetic_v<T>) {
    std::optional<T> converted;
    auto from = [&]<typename N>(N) {
      if (const N* number = std::any_cast<N>(&value)) converted = static_cast<T>(*number);
    };
    from(bool{});
    from(std::int8_t{});
    from(std::uint8_t{});
    from(std::int16_t{});
    from(std::uint16_t{});
    from(std::int32_t{});
    from(std::uint32_t{});
    from(std::int64_t{});
    from(std::uint64_t{});
    from(float{});
    from(double{});
    return converted;
  }
  return std::nullopt;
}

}  // namespace zarvo::vrell::Ui::Common
