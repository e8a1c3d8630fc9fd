#include "src/ui/widget_builder.h"

#include "platform/ui/rect_transform.h"

namespace zarvo::vrell::Ui {

engine::GameObject& WidgetBuilder::Panel(engine::GameObject& parent, std::string name) {
  return engine::ui::CreateUiObject(std::move(name), &parent.transform());
}

engine::GameObject& WidgetBuilder::FullPanel(engine::GameObject& parent, std::string name) {
  engine::GameObject& panel = Panel(parent, std::move(name));
  auto& rect = static_cast<engine::ui::RectTransform&>(panel.transform());
  rect.set_anchorMin(engine::Vector2::zero());
  rect.set_anchorMax(engine::Vector2::one());
  rect.set_sizeDelta(engine::Vector2::zero());
  return panel;
}

engine::ui::Image& WidgetBuilder::Image(engine::GameObject& parent, std::string name) {
  return Panel(parent, std::move(name)).AddComponent<engine::ui::Image>();
}

engine::ui::Text& WidgetBuilder::Text(engine::GameObject& parent, std::string name) {
  auto& text = Panel(parent, std::move(name)).AddComponent<engine::ui::Text>();
  text.set_raycastTarget(false);  // labels never take the press from their button
  return text;
}

engine::ui::Button& WidgetBuilder::Button(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  engine::GameObject& object = Panel(parent, std::move(name));
  static_cast<engine::ui::RectTransform&>(object.transform()).set_anchoredPosition(position);
  object.AddComponent<engine::ui::Image>();
  return object.AddComponent<engine::ui::Button>();
}

engine::ui::InputField& WidgetBuilder::Input(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  engine::GameObject& field = Panel(parent, std::move(name));
  static_cast<engine::ui::RectTransform&>(field.transform()).set_anchoredPosition(position);
  field.AddComponent<engine::ui::Image>();
  auto& input = field.AddComponent<engine::ui::InputField>();
  input.set_textComponent(&Text(field, "Text"));
  return input;
}

}  // namespace zarvo::vrell::Ui
