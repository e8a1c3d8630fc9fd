/*
 * Fills the goods pop-up from the player data: Build lays out one text per line, and SetDatas
 * writes the current counts into them. The texts are a snapshot, so SetDatas has to run again
 * after the counts change.
 */
#include "src/world/game_hud_goods.h"

#include <cstdint>
#include <string>

#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using Player::PlayerData;

constexpr std::uint32_t kCommonHook = 10009;
constexpr std::uint32_t kGoldHook = 10010;
// The synthesis tickets count in plain digits.
constexpr std::uint32_t kSynthesisTickets[] = {10014, 10015};

// Uses find, so asking for an item the player lacks reads 0 and adds no entry to the map.
std::int64_t Held(std::uint32_t item_id) {
  const auto& items = PlayerData::Instance().items;
  const auto it = items.find(item_id);
  return it == items.end() ? 0 : it->second.count;
}

// Groups the digits without decimals, as in 1,234,567.
std::string Separated(std::int64_t count) { return Util::StringFormat::Format("{0:N0}", count); }

}  // namespace

Game_Hud_Goods& Game_Hud_Goods::Build(engine::GameObject& parent) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, "Game_Hud_Goods");
  WidgetBuilder::Rect(panel).set_sizeDelta(kSize);
  auto& goods = panel.AddComponent<Game_Hud_Goods>();
  // The purses one under the other on a back that only shows.
  WidgetBuilder::Stretch(WidgetBuilder::Decoration(panel, "img_Back").gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  for (std::size_t i = 0; i < kLines; ++i) {
    goods._txt_Goods[i] = &WidgetBuilder::Text(panel, "txt_Goods_" + std::to_string(i));
    // Lines step down by 40, so index 2 sits at -80; the width of 320 leaves 20 on either side.
    WidgetBuilder::Place(goods._txt_Goods[i]->gameObject(), Anchor::TopLeft,
                         {20, -kLineHeight * static_cast<float>(i)}, {kSize.x - 40, kLineHeight});
  }
  return goods;
}

void Game_Hud_Goods::SetDatas() {
  PlayerData& player = PlayerData::Instance();
  // The position in this array picks the text, so its order is the display order and its length is
  // tied to kLines.
  const std::string lines[kLines] = {
      Separated(player.GetQelCnt()),
      Separated(player.GetRocksCnt()),
      Separated(Held(kCommonHook)),
      Separated(Held(kGoldHook)),
      std::to_string(Held(kSynthesisTickets[0])),
      std::to_string(Held(kSynthesisTickets[1])),
  };
  for (std::size_t i = 0; i < kLines; ++i) _txt_Goods[i]->set_text(lines[i]);
}

}  // namespace zarvo::vrell::Ui
