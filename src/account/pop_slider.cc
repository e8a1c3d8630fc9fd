/*
 * Builds a fixed strip of picture slots with matching dots and steps through the opening slides by
 * sliding the whole strip. SetInit has to run after Build and before any arrow tap, since it fills
 * table_Slider, shows the first picture and puts the arrows in their starting state. An arrow goes
 * through Move, which shows the next picture and starts the tween, and the tween's end calls
 * OnMoved, which clears the old picture and updates arrows and dots. cur_image_index changes at
 * the start of a move, so during the tween it already names the incoming slide. The show-again
 * switch is stored in the player preferences.
 */
#include "src/account/pop_slider.h"

#include <string>

#include "platform/prefs/player_prefs.h"
#include "platform/tween/ease.h"
#include "platform/tween/value_tweener.h"
#include "src/account/account_layout.h"
#include "src/core/game_resource_manager.h"
#include "src/core/player_prefs_strings.h"
#include "src/data/table_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using zarvo::vrell::Common::PlayerPrefsStrings;

// Makes a sprite that has a name but no texture, with a 1 by 1 rectangle.
std::shared_ptr<engine::Sprite> LayoutSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect(0, 0, 1, 1));
}

}  // namespace

// The click callbacks hold a Handle and test it before use, so a tap that outlives the component
// does nothing.
void PopSlider::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopSlider>();
  const engine::Handle<PopSlider> self(&pop);
  pop.spr_Enable = LayoutSprite("Slider_Dot_Enable");
  pop.spr_Disable = LayoutSprite("Slider_Dot_Disable");
  // The picture in the middle with an arrow on each side, the dots under it,
  // the switch at the foot and the close in the corner. The strip holds the
  // pictures one slide apart and moves a slide at each arrow.
  constexpr engine::Vector2 kPanel{1300, 920};
  constexpr engine::Vector2 kPicture{860, 540};
  // The strip rests at the centre: an opening puts it back there.
  constexpr float kPictureY = 0;
  engine::GameObject& strip = WidgetBuilder::Panel(root, "rect_ImageGroup");
  pop.rect_ImageGroup = &WidgetBuilder::AtCentre(strip, {0, kPictureY}, kPicture);
  engine::GameObject& dots = WidgetBuilder::FullPanel(root, "obj_Dots");
  for (int i = 0; i < kSlots; ++i) {
    // The pictures and the dots only show; the arrows and the switch take the touches.
    engine::ui::Image& picture = WidgetBuilder::Decoration(strip, "target_image_" + std::to_string(i));
    // Slots are spaced by v_Slide.x, the same distance Move shifts the strip, so slot i is centred
    // when the strip stands at -888 * i. With 860 wide pictures this leaves a gap of 28. Changing
    // one distance without the other would stop slides off centre.
    WidgetBuilder::AtCentre(picture.gameObject(), {pop.v_Slide.x * static_cast<float>(i), 0}, kPicture);
    picture.gameObject().SetActive(false);
    pop.target_images.emplace_back(&picture);
    engine::ui::Image& dot = WidgetBuilder::Decoration(dots, "img_dot_" + std::to_string(i));
    // Centres the row of dots: with five slots, i = 0 to 4 gives x = -80, -40, 0, 40 and 80.
    WidgetBuilder::AtCentre(dot.gameObject(), {40.0f * (static_cast<float>(i) - (kSlots - 1) / 2.0f), -310}, {24, 24});
    pop.img_dots.emplace_back(&dot);
  }
  constexpr engine::Vector2 kArrow{120, 180};
  pop.btn_Left = &WidgetBuilder::Button(root, "btn_Left");
  // The arrow's centre lies half a picture, a gap of 20 and half an arrow from the middle: 430 +
  // 20 + 60 = 510, to the left here and to the right for btn_Right.
  WidgetBuilder::AtCentre(pop.btn_Left->gameObject(), {-kPicture.x / 2 - 20 - kArrow.x / 2, kPictureY}, kArrow);
  pop.btn_Left->onClick.Add([self] {
    if (self) self->OnClickLeftButton();
  });
  pop.btn_Right = &WidgetBuilder::Button(root, "btn_Right");
  WidgetBuilder::AtCentre(pop.btn_Right->gameObject(), {kPicture.x / 2 + 20 + kArrow.x / 2, kPictureY}, kArrow);
  pop.btn_Right->onClick.Add([self] {
    if (self) self->OnClickRightButton();
  });
  engine::GameObject& again = WidgetBuilder::Panel(root, "toggle_ShowAgain");
  WidgetBuilder::AtCentre(again, {-380, -370}, {360, 90});
  again.AddComponent<engine::ui::Image>();
  pop.toggle_ShowAgain = &again.AddComponent<engine::ui::Toggle>();
  pop.toggle_ShowAgain->onValueChanged.Add([self](bool isOn) {
    if (self) self->OnValueChangeToggle(isOn);
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

void PopSlider::SetInit() {
  UiBase::SetInit();
  // Stays false until the end of this method, so OnValueChangeToggle stores nothing while the
  // pop-up is being prepared, nor after the early return for an empty table.
  _setUp = false;
  table_Slider.clear();
  // Slides count from 0 without gaps, one for each picture slot.
  const auto& slides = Table::TableMgr::Instance().opening_slider_table;
  // Stops at the first missing index: rows 0, 1 and 3 give two slides. HasSlide can therefore find
  // the end of the strip by looking one index ahead.
  for (std::int64_t index = 0; index < kSlots; ++index) {
    const auto slide = slides.find(index);
    if (slide == slides.end()) break;
    table_Slider.emplace(index, slide->second);
  }
  if (table_Slider.empty()) {
    gameObject().SetActive(false);
    return;
  }

  // A tween still running from an earlier opening would go on writing its position over the reset
  // below, so it ends first.
  tween_Move.Kill();
  rect_ImageGroup->set_anchoredPosition(engine::Vector2(0, 0));
  cur_image_index = 0;
  for (std::int64_t i = 0; i < kSlots; ++i) ClearPicture(i);
  ShowPicture(0);
  for (std::int64_t i = 0; i < kSlots; ++i) SetDot(i, i == 0);
  // Dots of slides that are not there stay hidden.
  for (std::int64_t i = 0; i < kSlots; ++i) img_dots[static_cast<std::size_t>(i)]->gameObject().SetActive(HasSlide(i));
  btn_Left->gameObject().SetActive(false);
  btn_Right->gameObject().SetActive(true);
  // Move disables both arrows and OnMoved enables them again; a move cut short by closing can
  // leave them disabled, so each opening enables them.
  btn_Left->set_interactable(true);
  btn_Right->set_interactable(true);

  if (prefs::PlayerPrefs::HasKey(PlayerPrefsStrings::Allow_Slider_Pop)) {
    // The stored value is the inverse of the switch: 1 lets the slides open and shows the switch
    // off, anything else shows it on. A missing key is written as 1 below, which also shows it
    // off.
    toggle_ShowAgain->SetIsOnWithoutNotify(prefs::PlayerPrefs::GetInt(PlayerPrefsStrings::Allow_Slider_Pop) != 1);
  } else {
    prefs::PlayerPrefs::SetInt(PlayerPrefsStrings::Allow_Slider_Pop, 1);
    toggle_ShowAgain->SetIsOnWithoutNotify(false);
  }
  _setUp = true;
}

void PopSlider::OnClickLeftButton() { Move(-1); }

void PopSlider::OnClickRightButton() { Move(1); }

// Step is 1 or -1. HasSlide rejects a target before the first or after the last slide, and nothing
// has been changed by then.
void PopSlider::Move(int step) {
  const std::int64_t next = cur_image_index + step;
  if (!HasSlide(next)) return;
  cur_image_index = next;
  // No second move may start during the tween: its target is computed from the strip's present
  // position, so a start in mid-slide would leave the strip resting between two pictures.
  btn_Left->set_interactable(false);
  btn_Right->set_interactable(false);
  // The incoming picture is shown before the strip moves, so both pictures are visible while it
  // slides; the outgoing one is cleared in OnMoved.
  ShowPicture(cur_image_index);
  const engine::Vector2 from = rect_ImageGroup->anchoredPosition();
  // Going forward moves the strip left: from x = 0 the first step ends at -888, the next at -1776,
  // and a step back adds 888 again.
  const engine::Vector2 to = step > 0 ? from - v_Slide : from + v_Slide;
  const engine::Handle<PopSlider> self(this);
  const engine::Handle<engine::ui::RectTransform> strip = rect_ImageGroup;
  tween_Move = engine::tween::To<engine::Vector2>(
                   [strip] { return strip ? strip->anchoredPosition() : engine::Vector2(0, 0); },
                   [strip](engine::Vector2 value) {
                     if (strip) strip->set_anchoredPosition(value);
                   },
                   to, kMoveSeconds)
                   .SetEase(engine::tween::Ease::Linear)
                   .SetTarget(strip->gameObject())
                   .OnComplete([self, step] {
                     if (self) self->OnMoved(step);
                   });
}

// Runs when the tween completes and brings pictures, arrows and dots in line with cur_image_index.
void PopSlider::OnMoved(int step) {
  btn_Left->set_interactable(true);
  btn_Right->set_interactable(true);
  // The slide just left, found by undoing the step: arriving at 2 with step 1 gives 1, arriving at
  // 1 with step -1 gives 2.
  const std::int64_t left = cur_image_index - step;
  ClearPicture(left);
  if (step > 0) {
    // After a step forward there is a slide behind, so the left arrow can show without a check;
    // only the far side needs one. With three slides, reaching index 2 hides the right arrow
    // because index 3 is absent.
    btn_Left->gameObject().SetActive(true);
    if (!HasSlide(cur_image_index + 1)) btn_Right->gameObject().SetActive(false);
  } else {
    btn_Right->gameObject().SetActive(true);
    if (!HasSlide(cur_image_index - 1)) btn_Left->gameObject().SetActive(false);
  }
  SetDot(cur_image_index, true);
  SetDot(left, false);
  tween_Move = engine::tween::Tween();
}

// Stores 0 for on and 1 for off, the inverse that SetInit reads back.
void PopSlider::OnValueChangeToggle(bool isOn) {
  if (!_setUp) return;
  prefs::PlayerPrefs::SetInt(PlayerPrefsStrings::Allow_Slider_Pop, isOn ? 0 : 1);
}

void PopSlider::CloseLayer() {
  // Ended before the base class closes the layer, so the tween does not keep moving the strip of a
  // closed pop-up.
  tween_Move.Kill();
  UiBase::CloseLayer();
}

// An index outside the slots is ignored, and a slot without a table row gets a null sprite.
void PopSlider::ShowPicture(std::int64_t index) {
  if (index < 0 || index >= kSlots) return;
  engine::ui::Image& picture = *target_images[static_cast<std::size_t>(index)];
  const auto slide = table_Slider.find(index);
  picture.set_sprite(slide == table_Slider.end() ? nullptr
                                                 : Util::GameResourceManager::Instance().GetSpriteDirect(
                                                       slide->second.image_name));
  picture.gameObject().SetActive(true);
}

// Drops the sprite as well as hiding the slot, so the slot no longer holds on to a picture that is
// out of view.
void PopSlider::ClearPicture(std::int64_t index) {
  if (index < 0 || index >= kSlots) return;
  engine::ui::Image& picture = *target_images[static_cast<std::size_t>(index)];
  picture.set_sprite(nullptr);
  picture.gameObject().SetActive(false);
}

void PopSlider::SetDot(std::int64_t index, bool current) {
  if (index < 0 || index >= kSlots) return;
  img_dots[static_cast<std::size_t>(index)]->set_sprite(current ? spr_Enable : spr_Disable);
}

}  // namespace zarvo::vrell::Ui::Common
