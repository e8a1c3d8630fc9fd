/*
 * Builds the full map and drives its group toggles and zoom. A toggle's listener calls its group's
 * handler, which shows or hides that group's icons and then slides the knob; the toggle is locked
 * during the slide and the bar changes its sprite at the end. The toggles, bars, knobs, handlers
 * and icon lists share one index, the Group value, so a new group needs its entry at the same
 * place in each of them. The panel starts hidden, and each enabling puts the toggles back to on
 * without a slide.
 */
#include "src/town/game_hud_full_map.h"

#include <string>
#include <utility>

#include "platform/tween/value_tweener.h"
#include "src/town/town_layout.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

// Follows the order of Group and completes the object names, so index 2 makes _toggle_Finance,
// _img_Bar_Finance and _rect_Bar_Finance.
constexpr std::array<const char*, Game_Hud_FullMap::kGroups> kGroupNames = {"All",     "Town",    "Finance",
                                                                          "Resource", "Fishing", "ESG"};

// The icons of each group, by their object names.
const std::array<std::vector<const char*>, Game_Hud_FullMap::kGroups> kIcons = {{
    {},
    {"_rect_ATown", "_rect_BTown", "_rect_ETown"},
    {"_rect_Bank", "_rect_Rocket"},
    {"_rect_Recycle", "_rect_Waste", "_rect_Workshop", "_rect_AgroFishery", "_rect_AgroFisheryWagon",
     "_rect_AgroFisheryCat", "_rect_AgroFisheryPenguin", "_rect_FishSynthetic"},
    {"_rect_Fishing_East", "_rect_Fishing_West", "_rect_Fishing_Cat", "_rect_Fishing_Ice"},
    {"_rect_Bike"},
}};

// A category toggle: its bar with the knob.
constexpr engine::Vector2 kToggle{240, 90};

engine::ui::RectTransform& RectOf(engine::GameObject& object) {
  return static_cast<engine::ui::RectTransform&>(object.transform());
}

}  // namespace

Game_Hud_FullMap& Game_Hud_FullMap::Build(engine::GameObject& parent) {
  // The map fills its host: the toggles in a column down its left side, the
  // zoom along its foot, the map itself behind them.
  engine::GameObject& panel = WidgetBuilder::FullPanel(parent, "Game_Hud_FullMap");
  // Built inactive, so its first showing resets the toggles once the parts exist.
  panel.SetActive(false);
  auto& map = panel.AddComponent<Game_Hud_FullMap>();
  const engine::Handle<Game_Hud_FullMap> self(&map);

  engine::GameObject& content = WidgetBuilder::FullPanel(panel, "_trans_Content");
  map._trans_Content = &content.transform();
  // The icon panel lies inside the content, so it takes on the content's scale; OnSliderChange
  // relies on this to cancel the zoom.
  engine::GameObject& icons = WidgetBuilder::FullPanel(content, "_trans_Icon_Panel");
  map._trans_Icon_Panel = &icons.transform();
  // Starts past All, whose icon list is empty: it acts on the other groups' icons and the hotel.
  for (int group = Town; group < kGroups; ++group) {
    for (const char* name : kIcons[static_cast<std::size_t>(group)]) {
      map._groupIcons[static_cast<std::size_t>(group)].emplace_back(&RectOf(WidgetBuilder::Panel(icons, name)));
    }
  }
  map._rect_Hotel = &RectOf(WidgetBuilder::Panel(icons, "_rect_Hotel"));

  using Handler = void (Game_Hud_FullMap::*)(bool);
  // Picked by index below, so the order has to match Group; a swapped pair would make one toggle
  // switch another group's icons.
  constexpr std::array<Handler, kGroups> handlers = {
      &Game_Hud_FullMap::OnValueChange_All,      &Game_Hud_FullMap::OnValueChange_Town,
      &Game_Hud_FullMap::OnValueChange_Finance,  &Game_Hud_FullMap::OnValueChange_Resource,
      &Game_Hud_FullMap::OnValueChange_Fishing,  &Game_Hud_FullMap::OnValueChange_ESG};
  for (std::size_t group = 0; group < kGroups; ++group) {
    const std::string name = kGroupNames[group];
    engine::GameObject& toggle = WidgetBuilder::Panel(panel, "_toggle_" + name);
    // Each toggle stands 110 below the one before, 90 of height and 20 of gap: Finance, at index
    // 2, lies 220 under the first.
    WidgetBuilder::Place(toggle, Anchor::TopLeft,
                         {TownLayout::kSide, -TownLayout::kEnd - static_cast<float>(group) * (kToggle.y + 20)},
                         kToggle);
    map._toggles[group] = &toggle.AddComponent<engine::ui::Toggle>();
    map._toggles[group]->SetIsOnWithoutNotify(true);
    map._toggles[group]->onValueChanged.Add([self, call = handlers[group]](bool value) {
      if (self) (self.get()->*call)(value);
    });
    // The bar is what a finger presses; its knob only shows the state.
    map._img_Bars[group] = &WidgetBuilder::Image(toggle, "_img_Bar_" + name);
    WidgetBuilder::Stretch(map._img_Bars[group]->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    engine::GameObject& knob = WidgetBuilder::Panel(map._img_Bars[group]->gameObject(), "_rect_Bar_" + name);
    RectOf(knob).set_sizeDelta({40, 40});
    map._rect_Bars[group] = &RectOf(knob);
  }
  // The zoom's track takes the finger that drags it, right of the toggles.
  engine::GameObject& slider = WidgetBuilder::Panel(panel, "_slider");
  // Begins 280 right of the side margin, the toggle's 240 and a gap of 40, so the column and the
  // track do not overlap.
  WidgetBuilder::Stretch(slider, Anchor::BottomLeft, Anchor::BottomRight,
                         {TownLayout::kSide + kToggle.x + 40, TownLayout::kEnd},
                         {-TownLayout::kSide, TownLayout::kEnd + 80});
  slider.AddComponent<engine::ui::Image>();
  map._slider = &slider.AddComponent<engine::ui::Slider>();
  map._slider->onValueChanged.Add([self](float value) {
    if (self) self->OnSliderChange(value);
  });
  map._spr_Enable = std::make_shared<engine::Sprite>("UI_FullMap_Toggle_On", nullptr, engine::Rect(0, 0, 1, 1));
  map._spr_Disable = std::make_shared<engine::Sprite>("UI_FullMap_Toggle_Off", nullptr, engine::Rect(0, 0, 1, 1));
  return map;
}

void Game_Hud_FullMap::ResetToggles() {
  for (std::size_t group = 0; group < kGroups; ++group) {
    if (_img_Bars[group]) _img_Bars[group]->set_sprite(_spr_Enable);
    if (_toggles[group]) {
      _toggles[group]->set_interactable(true);
      _toggles[group]->SetIsOnWithoutNotify(true);
    }
    if (_rect_Bars[group]) _rect_Bars[group]->set_anchoredPosition(_vec_Left);
  }
}

void Game_Hud_FullMap::ShowGroup(Group group, bool value) {
  for (const auto& icon : _groupIcons[group]) {
    if (icon) icon->gameObject().SetActive(value);
  }
  SlideBar(group, value);
}

// Switching All runs a slide for each group as well, so the other toggles take on its value. The
// reverse does not hold: a single group's change leaves the All toggle as it is.
void Game_Hud_FullMap::OnValueChange_All(bool value) {
  for (int group = Town; group < kGroups; ++group) ShowGroup(static_cast<Group>(group), value);
  if (_rect_Hotel) _rect_Hotel->gameObject().SetActive(value);
  SlideBar(All, value);
}
void Game_Hud_FullMap::OnValueChange_Town(bool value) { ShowGroup(Town, value); }
void Game_Hud_FullMap::OnValueChange_Finance(bool value) { ShowGroup(Finance, value); }
void Game_Hud_FullMap::OnValueChange_Resource(bool value) { ShowGroup(Resource, value); }
void Game_Hud_FullMap::OnValueChange_Fishing(bool value) { ShowGroup(Fishing, value); }
void Game_Hud_FullMap::OnValueChange_ESG(bool value) { ShowGroup(ESG, value); }

void Game_Hud_FullMap::SlideBar(Group group, bool value) {
  engine::ui::Toggle* toggle = _toggles[group].get();
  engine::ui::RectTransform* knob = _rect_Bars[group].get();
  if (toggle == nullptr || knob == nullptr) return;
  // The toggle waits for its knob.
  toggle->set_interactable(false);
  // Set without notice because under All the value comes from another toggle; a notice would call
  // that group's handler and start a second slide.
  toggle->SetIsOnWithoutNotify(value);
  // With the default ends, off slides the knob from -22 to 22 and on slides it back.
  _end_Position = value ? _vec_Left : _vec_Right;
  const engine::Handle<engine::ui::RectTransform> rect(knob);
  // The tween runs on after this call, so its functions hold handles and test them, in case the
  // knob or the map goes away before the end.
  engine::tween::To<engine::Vector2>(
      [rect] { return rect ? rect->anchoredPosition() : engine::Vector2(); },
      [rect](engine::Vector2 at) {
        if (rect) rect->set_anchoredPosition(at);
      },
      _end_Position, kSlideSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetTarget(*knob)
      .OnComplete([self = engine::Handle<Game_Hud_FullMap>(this), group, value] {
        if (!self) return;
        if (self->_img_Bars[group]) self->_img_Bars[group]->set_sprite(value ? self->_spr_Enable : self->_spr_Disable);
        if (self->_toggles[group]) self->_toggles[group]->set_interactable(true);
      });
}

void Game_Hud_FullMap::OnSliderChange(float value) {
  // A value of 0 gives scale 1 and 0.5 gives 1.5 while _slider_Value is 1. The icon panel takes
  // the inverse, 1 / 1.5, and the product of the two is 1 again, so the icons do not grow with the
  // map.
  const float scale = value * _slider_Value + 1;
  if (_trans_Content) _trans_Content->set_localScale(engine::Vector3(scale, scale, 0));
  if (_trans_Icon_Panel) _trans_Icon_Panel->set_localScale(engine::Vector3(1 / scale, 1 / scale, 0));
}

}  // namespace zarvo::vrell::Ui::Common
