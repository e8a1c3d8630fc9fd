/*
 * Moves a group of two slanted white strips across an image, waits, and starts again. Awake
 * measures the image, adds a mask and builds the strips; only then does OnEnable start the Move
 * routine, and OnDisable stops it. The group keeps its place while disabled, so the sweep goes on
 * from there.
 */
#include "src/ui/image_glitter.h"

#include "platform/engine/random.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"

namespace zarvo::vrell::Ui::Common {

namespace {

engine::ui::RectTransform& Rect(engine::GameObject& object) {
  return static_cast<engine::ui::RectTransform&>(object.transform());
}

void AddShine(engine::GameObject& group, const char* name, float width, float height, float x) {
  engine::GameObject& shine = engine::ui::CreateUiObject(name, &group.transform());
  Rect(shine).set_sizeDelta({width, height});
  Rect(shine).set_anchoredPosition({x, 0});
  shine.transform().set_localEulerAngles({0, 0, -40});
  auto& image = shine.AddComponent<engine::ui::Image>();
  image.set_color(engine::Color(1, 1, 1, 0.7f));
  image.set_raycastTarget(false);
}

}  // namespace

void ImageGlitter::Awake() {
  _Target_Image = GetComponent<engine::ui::Image>();
  if (!_Target_Image) return;
  if (GetComponent<engine::ui::Mask>() == nullptr) gameObject().AddComponent<engine::ui::Mask>();
  const engine::Rect rect = _Target_Image->rectTransform()->rect();
  const float width = rect.width;
  const float height = rect.height;
  _Group_SizeX = width;
  _Group_SizeY = height;
  // For an image 200 wide the group starts at -200 and a pass ends beyond 400; the strips are 60
  // and 20 wide, one 100 left of the group's middle and one on it.
  _Start_Position = engine::Vector3(-width, 0, 0);
  _End_Point = 2 * width;
  _Speed_Now = _Glitter_Speed01;

  engine::GameObject& group = engine::ui::CreateUiObject("Glitter_Group", &transform());
  Rect(group).set_sizeDelta({width, height});
  group.transform().set_localPosition(_Start_Position);
  AddShine(group, "Glitter_Image01", 0.3f * width, 1.5f * height, -0.5f * width);
  AddShine(group, "Glitter_Image02", 0.1f * width, 1.5f * height, 0);
  _Glitter_Group = &group;
  _Init = true;
}

void ImageGlitter::OnEnable() {
  if (!_Init) return;
  // An older routine is stopped first, as two at once would move the group twice per frame.
  StopCoroutine(_move);
  _move = StartCoroutine(Move());
}

void ImageGlitter::OnDisable() { StopCoroutine(_move); }

engine::Routine ImageGlitter::Move() {
  while (_Glitter_Group) {
    engine::Transform& group = _Glitter_Group->transform();
    group.Translate(engine::Vector3::right() * _Speed_Now, engine::Space::Self);
    if (group.localPosition().x > _End_Point) {
      group.set_localPosition(_Start_Position);
      // The upper bound is left out of the draw, so 0 or 1 picks one of the two speeds for the
      // next pass.
      _Speed_Now = engine::Random::Range(0, 2) == 0 ? _Glitter_Speed01 : _Glitter_Speed02;
      co_await engine::WaitSeconds{_delay_Secound};
    }
    co_await engine::EndOfFrame{};
  }
}

}  // namespace zarvo::vrell::Ui::Common
