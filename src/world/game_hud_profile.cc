/*
 * Draws the player's panel from PlayerData and the tables, and animates its experience bar. Build
 * creates the widgets and stores their handles, so it has to come before the drawing methods,
 * which write through them. SetInit draws the whole panel and sets the bar at once, while ChangExp
 * moves the bar with a tween kept in _expTween. Both get the fill from SetExp, which also writes
 * the experience text and the two number fields. Nothing here watches the data, so a caller asks
 * for a redraw after a change.
 */
#include "src/world/game_hud_profile.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/tween/sequence.h"
#include "platform/tween/value_tweener.h"
#include "platform/ui/utf8_char.h"
#include "src/core/game_resource_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using Player::PlayerData;
using Util::StringFormat;

constexpr float kExpSeconds = 0.3f;
constexpr float kExpAfterLevelUpSeconds = 0.1f;
constexpr std::size_t kNickShown = 5;  // UTF-16 code units shown of a long nickname

// A nickname of six or more characters is cut to five and "..".
std::string ShortNick(std::string_view nick) {
  if (engine::ui::Utf16Length(nick) <= kNickShown) return std::string(nick);
  std::string shown;
  std::size_t units = 0;
  while (!nick.empty()) {
    const engine::ui::Utf8Char c = engine::ui::PopUtf8Char(nick);
    // A character that needs two units is not split: after four letters it would make 4 + 2 = 6
    // units, so the result is the four letters and "..". The plain "abcdef" becomes "abcde..".
    if (units + static_cast<std::size_t>(c.utf16Units()) > kNickShown) break;
    units += static_cast<std::size_t>(c.utf16Units());
    shown += c.bytes;
  }
  return shown + "..";
}

// Groups the digits by thousands: 1234567 gives 1,234,567 and 0 gives 0.
std::string Amount(std::int64_t count) { return StringFormat::Format("{0:#,0}", count); }

// Level 0 stands for having no avatar; it falls in the lowest badge band.
std::uint16_t MyLevel() {
  const Shared::AvatarData* avatar = PlayerData::Instance().GetMyAvatar();
  return avatar ? avatar->level : 0;
}

// The badge sprite of a level band, plain or with the identity card.
const std::string& LvBackName(const Data::ConfigData& config, std::uint16_t level, bool hasCard) {
  // The highest band is tested first, so 95 stops here, 85 falls to the next line, and 79 or less,
  // 0 included, takes the last.
  if (level >= 90) return hasCard ? config.Profile_Bg13_String : config.Profile_Bg03_String;
  if (level >= 80) return hasCard ? config.Profile_Bg12_String : config.Profile_Bg02_String;
  return hasCard ? config.Profile_Bg11_String : config.Profile_Bg01_String;
}

}  // namespace

Game_Hud_Profile& Game_Hud_Profile::Build(engine::GameObject& parent) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, "Game_Hud_Profile");
  WidgetBuilder::Rect(panel).set_sizeDelta(kSize);
  auto& profile = panel.AddComponent<Game_Hud_Profile>();
  // The portrait on the left in its level's frame, the level in its lower
  // corner; the name, the experience and the purses beside it.
  engine::ui::Button& thumb = WidgetBuilder::Button(panel, "Img_Thumb");
  WidgetBuilder::Place(thumb.gameObject(), Anchor::TopLeft, {0, 0}, {130, 130});
  profile.Img_Thumb = thumb.GetComponent<engine::ui::Image>();
  // The level's frame lies over the whole portrait and only shows: a touch
  // on it is the portrait's.
  profile.img_LvBack = &WidgetBuilder::Decoration(panel, "img_LvBack");
  WidgetBuilder::Place(profile.img_LvBack->gameObject(), Anchor::TopLeft, {0, 0}, {130, 130});
  profile.Txt_Lv = &WidgetBuilder::Text(panel, "Txt_Lv");
  WidgetBuilder::Place(profile.Txt_Lv->gameObject(), Anchor::TopLeft, {0, -80}, {56, 56});
  const auto line = [&panel](const char* name, float top) -> engine::ui::Text& {
    engine::ui::Text& text = WidgetBuilder::Text(panel, name);
    // Lines start 15 units right of the 130-wide portrait and take the rest of the panel: 310 -
    // 145 = 165 wide.
    WidgetBuilder::Place(text.gameObject(), Anchor::TopLeft, {145, top}, {kSize.x - 145, 30});
    return text;
  };
  profile.Txt_Nick = &line("Txt_Nick", 0);
  profile.Img_ExpBar = &WidgetBuilder::Decoration(panel, "Img_ExpBar");
  WidgetBuilder::Place(profile.Img_ExpBar->gameObject(), Anchor::TopLeft, {145, -36}, {kSize.x - 145, 22});
  profile.Img_ExpBar->set_fillMethod(engine::ui::Image::FillMethod::Horizontal);
  profile.Txt_Exp = &line("Txt_Exp", -36);
  profile.Txt_Money = &line("Txt_Money", -66);
  profile.Txt_Rocks = &line("Txt_Rocks", -98);
  // The button gets a handle and not a bare reference, so a press that comes after the profile is
  // gone does nothing.
  thumb.onClick.Add([self = engine::Handle<Game_Hud_Profile>(&profile)] {
    if (self) self->OnClickMyInfo();
  });
  return profile;
}

void Game_Hud_Profile::SetInit() {
  PlayerData& player = PlayerData::Instance();
  Txt_Nick->set_text(ShortNick(player.nick));
  ChangeMoney();
  const std::uint16_t level = MyLevel();
  Img_ExpBar->set_fillAmount(SetExp(level));
  ChangeLv(level);
  SetThumb(player.GetMyAvatarKey());
}

void Game_Hud_Profile::ChangExp(std::uint16_t nextLv, bool isLvUp) {
  // The text and the fields take the new values here at once; only the bar lags behind, moving to
  // the returned fill.
  const float fill = SetExp(isLvUp ? nextLv : MyLevel());
  SetLvBackSprite();
  // The earlier tween is stopped first, or two tweens would write the same bar's fill.
  _expTween.Kill();
  // The tween's functions hold the image's handle by value and test it at each call, since the
  // image may go before the tween ends.
  const engine::Handle<engine::ui::Image> bar = Img_ExpBar;
  const auto to = [bar](float end, float seconds) {
    return engine::tween::To<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                    [bar](float value) {
                                      if (bar) bar->set_fillAmount(value);
                                    },
                                    end, seconds)
        .SetEase(engine::tween::Ease::Linear);
  };
  if (!isLvUp) {
    _expTween = to(fill, kExpSeconds);
    return;
  }
  engine::tween::Sequence sequence = engine::tween::NewSequence();
  // A level-up takes 0.4 seconds: the bar fills in 0.3, drops to empty, then climbs to the new
  // level's fill in 0.1.
  sequence.Append(to(1.0f, kExpSeconds));
  sequence.AppendCallback([bar] {
    if (bar) bar->set_fillAmount(0.0f);
  });
  sequence.Append(to(fill, kExpAfterLevelUpSeconds));
  _expTween = sequence;
}

void Game_Hud_Profile::ChangeMoney() {
  PlayerData& player = PlayerData::Instance();
  if (Txt_Money) Txt_Money->set_text(Amount(player.GetQelCnt()));
  if (Txt_Rocks) Txt_Rocks->set_text(Amount(player.GetRocksCnt()));
}

void Game_Hud_Profile::ChangeLv(std::uint16_t level) {
  Txt_Lv->set_text(std::to_string(level));
  SetLvBackSprite();
}

void Game_Hud_Profile::ChangeProfile() {
  // Without an avatar the old picture stays, while the badge is still redrawn.
  if (const Shared::AvatarData* avatar = PlayerData::Instance().GetMyAvatar()) SetThumb(avatar->id);
  SetLvBackSprite();
}

void Game_Hud_Profile::SetLvBackSprite() {
  const auto& config = Table::TableMgr::Instance().configData;
  if (!config) {
    img_LvBack->set_sprite(nullptr);
    return;
  }
  const std::string& name = LvBackName(*config, MyLevel(), PlayerData::Instance()._myIDCard.has_value());
  img_LvBack->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect(name));
}

void Game_Hud_Profile::OnClickMyInfo() {
  if (UiRoot::inst) UiRoot::inst->OpenUi(zarvo::vrell::Common::Ui_Type::Ui_Pop_MyInfo);
}

float Game_Hud_Profile::SetExp(std::uint16_t level) {
  const Shared::AvatarData* avatar = PlayerData::Instance().GetMyAvatar();
  const std::int64_t exp = avatar ? avatar->exp : 0;
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto levels = registry ? registry->Get<Table::AvatarLevelTable>() : nullptr;
  const Shared::avatar_level_spec* row = levels ? levels->TryGet(level) : nullptr;
  std::uint16_t top = 0;
  if (levels) {
    for (const Shared::avatar_level_spec& each : levels->List()) top = std::max(top, each.level);
  }
  // The last level keeps showing what it took to reach it.
  const std::uint16_t next = std::min<std::uint16_t>(static_cast<std::uint16_t>(level + 1), top);
  // With a highest level of 100, level 99 reads row 100 and level 100 reads row 100 again.
  const Shared::avatar_level_spec* nextRow = levels ? levels->TryGet(next) : nullptr;
  // The avatar's exp is a running total, so the level's sumexp is taken off it. With exp 250,
  // sumexp 200 and 100 in the next row, the text is "50 / 100" and the fill 0.5. A missing next
  // row gives a maximum of 0 and a fill of 0, which avoids a division by zero.
  _fNow_Exp = static_cast<double>(row ? exp - row->sumexp : exp);
  _fMax_Exp = static_cast<double>(nextRow ? nextRow->exp : 0);
  Txt_Exp->set_text(StringFormat::Format("{0} / {1}", _fNow_Exp, _fMax_Exp));
  return _fMax_Exp > 0 ? static_cast<float>(_fNow_Exp / _fMax_Exp) : 0.0f;
}

void Game_Hud_Profile::SetThumb(std::uint32_t avatar_id) {
  Img_Thumb->set_sprite(
      Util::GameResourceManager::Instance().GetSpriteDirect(StringFormat::Format("Character_{0}_Icon", avatar_id)));
}

}  // namespace zarvo::vrell::Ui
