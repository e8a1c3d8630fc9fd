/*
 * Lays out the player's ID card and fills it from PlayerData. Build creates the widgets and must
 * run before SetInit, which writes the texts, wires the NFT button and sets the portrait and town
 * picture. Avatar, card record and town may each be absent, and each has its own fallback: level
 * 0, an empty date, or hidden town widgets.
 */
#include "src/economy/ui_id_card.h"

#include <optional>

#include "src/core/date_text.h"
#include "src/core/game_resource_manager.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/economy/economy_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace {

using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::WidgetBuilder;
using zarvo::vrell::Util::StringFormat;

// Looks a sprite up by its full name; the callers form that name from an avatar id or a town area.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
  return zarvo::vrell::Util::GameResourceManager::Instance().GetSpriteDirect(name);
}

}  // namespace

Ui_ID_Card& Ui_ID_Card::Build(engine::GameObject& root) {
  using zarvo::vrell::Ui::Anchor::Top;
  using zarvo::vrell::Ui::Anchor::TopLeft;
  using zarvo::vrell::Ui::Anchor::TopRight;
  using zarvo::vrell::Ui::Anchor::BottomLeft;
  using zarvo::vrell::Ui::Anchor::BottomRight;
  namespace Layout = zarvo::vrell::Ui::EconomyLayout;
  // A root that already carries an image keeps it, and no second one is added.
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
  auto& card = root.AddComponent<Ui_ID_Card>();
  // The title across the top, the portrait on the left, the lines on its
  // right, the town's picture in the top right corner and the NFT's
  // information in the bottom right one.
  constexpr float kPad = 30;
  constexpr engine::Vector2 kThumb{260, 320};
  constexpr float kLinesX = kPad + kThumb.x + kPad;
  // Lines start at 30 + 260 + 30 = 320 and end 190 short of the right edge. The town picture, 140
  // wide with a margin of 30, begins 170 from that edge, which leaves 20 between them.
  constexpr engine::Vector2 kLine{kSize.x - kLinesX - kPad - 160, 56};
  // Rows are 64 apart, so row 0 starts 110 below the top and row 4 starts 366 below it. Row 4 ends
  // at 422, just above the portrait's lower edge at 430; a sixth row would run past it.
  const auto line = [&](const char* name, int n) {
    engine::ui::Text& text = WidgetBuilder::Text(root, name);
    WidgetBuilder::Place(text.gameObject(), TopLeft, {kLinesX, -(110 + (kLine.y + 8) * static_cast<float>(n))}, kLine);
    return &text;
  };
  card._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  WidgetBuilder::Place(card._txtTitle->gameObject(), Top, {0, -kPad}, {kSize.x - 2 * kPad, 60});
  card._txtNick = line("_txtNick", 0);
  card._txtLv = line("_txtLv", 1);
  card._txtTown = line("_txtTown", 2);
  card._txtTownLocation = line("_txtTownLocation", 3);
  card._txtMakeDate = line("_txtMakeDate", 4);
  card._txtInc = &WidgetBuilder::Text(root, "_txtInc");
  // The 300 taken off the width keeps this text clear of the NFT button, which is 260 wide in the
  // opposite corner.
  WidgetBuilder::Place(card._txtInc->gameObject(), BottomLeft, {kPad, kPad}, {kSize.x - 2 * kPad - 300, 50});
  card._imgThumb = &Layout::Shows(WidgetBuilder::Image(root, "_imgThumb"));
  WidgetBuilder::Place(card._imgThumb->gameObject(), TopLeft, {kPad, -110}, kThumb);
  card._imgHouse = &Layout::Shows(WidgetBuilder::Image(root, "_imgHouse"));
  WidgetBuilder::Place(card._imgHouse->gameObject(), TopRight, {-kPad, -110}, {140, 140});
  card._btn_NFT_Info = &WidgetBuilder::Button(root, "_btn_NFT_Info");
  WidgetBuilder::Place(card._btn_NFT_Info->gameObject(), BottomRight, {-kPad, kPad}, {260, 90});
  card._txtBtnTitle = &WidgetBuilder::Text(card._btn_NFT_Info->gameObject(), "_txtBtnTitle");
  WidgetBuilder::Stretch(card._txtBtnTitle->gameObject(), BottomLeft, TopRight);
  return card;
}

void Ui_ID_Card::SetInit() {
  SetText();
  // Cleared first so that a repeated SetInit does not stack listeners and open the popup several
  // times for one click.
  _btn_NFT_Info->onClick.Clear();
  _btn_NFT_Info->onClick.Add([] {
    if (zarvo::vrell::Ui::UiRoot* root = zarvo::vrell::Ui::UiRoot::inst.get()) {
      root->OpenUIOtherTextPop(zarvo::vrell::Common::Ui_Type::Ui_Popup_Text_IDCard_InfoView);
    }
  });
  RefreshThumbnail();
  // Hidden first, so a picture from an earlier init does not remain when the player has no town.
  _imgHouse->gameObject().SetActive(false);
  if (const std::optional<Shared::Town_Data>& town = PlayerData::Instance()._tonw_Data) {
    _imgHouse->gameObject().SetActive(true);
    _imgHouse->set_sprite(Sprite(StringFormat::Format("Ui_icon_town_{0}", town->area)));
  }
}

void Ui_ID_Card::SetText() {
  PlayerData& player = PlayerData::Instance();
  _txtNick->set_text(player.nick);
  const Shared::AvatarData* avatar = player.GetMyAvatar();
  _txtLv->set_text(StringFormat::Format("Lv {0}", avatar != nullptr ? avatar->level : 0));
  _txtMakeDate->set_text(player._myIDCard
                             ? zarvo::vrell::Util::DateText::General(player._myIDCard->reg_date.ToLocalTime())
                             : std::string());
  SetTownState();
}

// Without an avatar the portrait stays as it was, whereas SetText writes level 0 in that case.
void Ui_ID_Card::RefreshThumbnail() {
  const Shared::AvatarData* avatar = PlayerData::Instance().GetMyAvatar();
  if (avatar == nullptr) return;
  _imgThumb->set_sprite(Sprite(StringFormat::Format("Character_{0}_Icon", avatar->id)));
}

// Both town lines are shown or hidden together, and the return comes before the empty optional
// would be read.
void Ui_ID_Card::SetTownState() {
  const std::optional<Shared::Town_Data>& town = PlayerData::Instance()._tonw_Data;
  _txtTown->gameObject().SetActive(town.has_value());
  _txtTownLocation->gameObject().SetActive(town.has_value());
  if (!town) return;
  _txtTown->set_text(GetTownName(town->area) + " TOWN");
  _txtTownLocation->set_text(StringFormat::Format("X{0} Y{1}", town->x, town->y));
}

// The letter is counted from 'A', so area 1 gives "B", 2 gives "C" and 7 gives "H". Area 0 and
// anything above 7 give "A", which keeps the sum within the letters.
std::string Ui_ID_Card::GetTownName(std::uint32_t area) {
  if (area < 1 || area > 7) return "A";
  return std::string(1, static_cast<char>('A' + area));
}
