#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The resident identity card as the card pop-up shows it: nickname, level,
// issue date, portrait, and the town and plot when the player owns one.
class Ui_ID_Card : public engine::Component {
 public:
  // The card's face, which its parent gives root.
  static constexpr engine::Vector2 kSize{900, 520};

  // Lays the card out under root, on a face that takes the touches on it.
  static Ui_ID_Card& Build(engine::GameObject& root);

  void SetInit();
  void SetText();
  void RefreshThumbnail();
  void SetTownState();
  // The town's letter: areas 1 to 7 are "B" to "H", any other is "A".
  static std::string GetTownName(std::uint32_t area);

  // _txtTitle, _txtInc and _txtBtnTitle keep the layout's own words.
  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtNick;
  engine::Handle<engine::ui::Text> _txtLv;
  engine::Handle<engine::ui::Text> _txtTown;
  engine::Handle<engine::ui::Text> _txtTownLocation;
  engine::Handle<engine::ui::Text> _txtMakeDate;
  engine::Handle<engine::ui::Text> _txtInc;
  engine::Handle<engine::ui::Text> _txtBtnTitle;
  engine::Handle<engine::ui::Image> _imgThumb;
  engine::Handle<engine::ui::Image> _imgHouse;
  engine::Handle<engine::ui::Button> _btn_NFT_Info;
};
