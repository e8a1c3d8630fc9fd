#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The cover over a full-screen video: its button ends the video, for a
// counted quest video only once the seconds have run down.
class UIYoutubeCount : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // The button unlocks after `seconds`; the seconds left show meanwhile.
  void SetCount(std::int32_t seconds, std::function<void()> endAction);
  // The button is usable at once.
  void SetGiude(std::function<void()> endAction);
  void OnClickReward();
  void CloseLayer() override;

  engine::Handle<engine::ui::Button> _btnReward;
  engine::Handle<engine::ui::Text> _txtCount;

 private:
  void Tick();

  std::function<void()> _endAction;
  std::int32_t _leftSeconds = 0;
  std::optional<std::uint64_t> _tick;
};

}  // namespace zarvo::vrell::Ui
