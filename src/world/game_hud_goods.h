#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::Ui {

// The goods pop-up: the two currencies, the two hooks and the two synthesis
// tickets the player holds.
class Game_Hud_Goods : public engine::Component {
 public:
  static constexpr std::size_t kLines = 6;
  static constexpr float kLineHeight = 40;
  static constexpr engine::Vector2 kSize{360, kLineHeight * kLines};

  // The panel under parent, in an object named "Game_Hud_Goods", its texts
  // "txt_Goods_0" to "txt_Goods_5".
  static Game_Hud_Goods& Build(engine::GameObject& parent);

  void SetDatas();

  std::array<engine::Handle<engine::ui::Text>, kLines> _txt_Goods;
};

}  // namespace zarvo::vrell::Ui
