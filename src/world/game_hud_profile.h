#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::Ui {

// The player's profile on the HUDs: nickname, level, experience bar, the two
// currencies and the avatar's picture. It shows values only when asked.
class Game_Hud_Profile : public engine::Component {
 public:
  // The panel's size: the portrait and the lines beside it.
  static constexpr engine::Vector2 kSize{310, 130};

  // The panel's widgets under parent, in an object named "Game_Hud_Profile".
  static Game_Hud_Profile& Build(engine::GameObject& parent);

  // Draws everything from the player data.
  void SetInit();
  // Redraws the experience, at nextLv when isLvUp is set and at the avatar's
  // own level otherwise. A level-up first fills the bar to the end.
  void ChangExp(std::uint16_t nextLv, bool isLvUp);
  void ChangeMoney();
  void ChangeLv(std::uint16_t level);
  // The picture of the current avatar.
  void ChangeProfile();
  // The level badge's background by the avatar's level band and whether the
  // player holds an identity card.
  void SetLvBackSprite();
  void OnClickMyInfo();

  engine::Handle<engine::ui::Text> Txt_Nick;
  engine::Handle<engine::ui::Text> Txt_Exp;
  engine::Handle<engine::ui::Text> Txt_Money;
  engine::Handle<engine::ui::Text> Txt_Rocks;
  engine::Handle<engine::ui::Text> Txt_Lv;
  engine::Handle<engine::ui::Image> Img_ExpBar;
  engine::Handle<engine::ui::Image> Img_Thumb;
  engine::Handle<engine::ui::Image> img_LvBack;
  double _fMax_Exp = 0;
  double _fNow_Exp = 0;

 private:
  // The experience within the level and what the next one needs, into the
  // fields and the texts; the bar's fill for them.
  float SetExp(std::uint16_t level);
  void SetThumb(std::uint32_t avatar_id);

  engine::tween::Tween _expTween;
};

}  // namespace zarvo::vrell::Ui
