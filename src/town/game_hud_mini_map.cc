/*
 * Builds a grid of icon buttons with one shared name label, and two sets of markers that start
 * hidden. A click passes the icon's index to OnClickBuildingIcon, which moves the label to that
 * icon and fills in its text; the close button hides the label and itself. The index is the only
 * link between a button, its object name and its text key.
 */
#include "src/town/game_hud_mini_map.h"

#include <string>

#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

// The cast is unchecked, so the object must carry a RectTransform as its transform.
engine::ui::RectTransform& RectOf(engine::GameObject& object) {
  return static_cast<engine::ui::RectTransform&>(object.transform());
}

}  // namespace

const std::array<const char*, Game_Hud_MiniMap::kIcons> Game_Hud_MiniMap::kIconNames = {
    "_rect_ATown",      "_rect_BTown",         "_rect_ETown",          "_rect_Bank",
    "_rect_Hotel",      "_rect_Recycle",       "_rect_Waste",          "_rect_Workshop",
    "_rect_AgroFishery", "_rect_Fishing_East", "_rect_Fishing_West",   "_rect_Fishing_Cat",
    "_rect_AgroFishery_wagon", "_rect_AgroFishery_cat", "_rect_Rocket", "_rect_Bike",
    "_rect_Fishing_Ice", "_rect_AgroFishery_Penguin", "_rect_FishSynthetic"};

// Runs parallel to kIconNames, so an entry keeps its place in both: index 3 is _rect_Bank and
// map_icon_VQbank.
const std::array<const char*, Game_Hud_MiniMap::kIcons> Game_Hud_MiniMap::kIconKeys = {
    "map_icon_Atown",       "map_icon_Btown",          "map_icon_Etown",         "map_icon_VQbank",
    "map_hotel_button",     "map_icon_Recycle",        "map_icon_Waste",         "map_icon_Work",
    "map_icon_nongsusan",   "map_icon_eastfish",       "map_icon_westfish",      "map_icon_catfish",
    "map_icon_nongsusan_wagon", "map_icon_nongsusan_cat", "map_icon_rocket",     "map_icon_bike",
    "map_icon_icefish",     "map_icon_penguin",        "map_icon_fish_Synthetic"};

Game_Hud_MiniMap& Game_Hud_MiniMap::Build(engine::GameObject& parent, int questManSlots, int trailSlots) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, "Game_Hud_MiniMap");
  auto& map = panel.AddComponent<Game_Hud_MiniMap>();
  const engine::Handle<Game_Hud_MiniMap> self(&map);
  for (int i = 0; i < kIcons; ++i) {
    // Five icons to a row, 120 apart and centred on x = 0: index 7 is column 2 of row 1, at (0,
    // -120).
    engine::ui::Button& icon = WidgetBuilder::Button(panel, kIconNames[static_cast<std::size_t>(i)],
                                                     {static_cast<float>(i % 5) * 120 - 240, static_cast<float>(i / 5) * -120});
    map._icons[static_cast<std::size_t>(i)] = &RectOf(icon.gameObject());
    icon.onClick.Add([self, i] {
      if (self) self->OnClickBuildingIcon(i);
    });
  }
  // Fills the object, rect and image lists together, so one index means the same marker in all
  // three; a count of 0 leaves them empty.
  const auto slots = [&](int count, const std::string& name, auto& objects, auto& rects, auto& images) {
    for (int i = 0; i < count; ++i) {
      // A marker only shows where a quest-man or a trail is: the icon under it takes the touch.
      engine::ui::Image& image = WidgetBuilder::Decoration(panel, name + "_" + std::to_string(i));
      objects.emplace_back(&image.gameObject());
      rects.emplace_back(&RectOf(image.gameObject()));
      images.emplace_back(&image);
      image.gameObject().SetActive(false);
    }
  };
  slots(questManSlots, "obj_Quest_Man", map.obj_Quest_Man, map.rect_Quest_Man, map.img_Quest_Man);
  slots(trailSlots, "obj_Trails", map.obj_Trails, map.rect_Trails, map.img_Trail);
  engine::GameObject& label = WidgetBuilder::Panel(panel, "_rect_Icon_Name");
  map._rect_Icon_Name = &RectOf(label);
  map._txt_Icon_Name = &WidgetBuilder::Text(label, "_txt_Icon_Name");
  // The label's close stands over the grid's right end, clear of every icon.
  engine::ui::Button& close = WidgetBuilder::Button(panel, "_obj_Icon_CloseBtn");
  WidgetBuilder::Place(close.gameObject(), Anchor::Centre, {300, 110}, {80, 80});
  map._obj_Icon_CloseBtn = &close.gameObject();
  close.onClick.Add([self] {
    if (self) self->OnClickCloseIcon();
  });
  // Keeps the label and its close button out of sight until an icon is clicked.
  map.OnClickCloseIcon();
  return map;
}

void Game_Hud_MiniMap::OnClickBuildingIcon(std::int32_t number) {
  if (_rect_Icon_Name) _rect_Icon_Name->gameObject().SetActive(true);
  if (_obj_Icon_CloseBtn) _obj_Icon_CloseBtn->SetActive(true);
  // A number outside the icons still opens the label, with its last place and text; the test
  // guards the array reads below.
  if (number < 0 || number >= kIcons) return;
  const auto index = static_cast<std::size_t>(number);
  // The label and the icons are children of the same panel, so the icon's position can be taken
  // over as it is.
  if (_rect_Icon_Name && _icons[index]) _rect_Icon_Name->set_anchoredPosition(_icons[index]->anchoredPosition());
  if (_txt_Icon_Name) {
    _txt_Icon_Name->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(kIconKeys[index]));
  }
}

void Game_Hud_MiniMap::OnClickCloseIcon() {
  if (_rect_Icon_Name) _rect_Icon_Name->gameObject().SetActive(false);
  if (_obj_Icon_CloseBtn) _obj_Icon_CloseBtn->SetActive(false);
}

}  // namespace zarvo::vrell::Ui::Common
