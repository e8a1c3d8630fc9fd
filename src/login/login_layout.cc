#include "src/login/login_layout.h"

#include "platform/ui/image.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

using Ui::WidgetBuilder;

constexpr engine::Vector2 kPanelSize{860, 620};
constexpr engine::Vector2 kAnswerSize{340, 130};
constexpr float kAnswerGap = 60;
constexpr float kAnswerRow = -190;  // from the panel's centre

}  // namespace

void LoginLayout::Question(engine::GameObject& root) {
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
  WidgetBuilder::Place(WidgetBuilder::Decoration(root, "imgPanel").gameObject(), Ui::Anchor::Centre, {0, 0},
                       kPanelSize);
}

engine::ui::Button& LoginLayout::Answer(engine::GameObject& root, std::string name, int index, int count) {
  engine::ui::Button& button = WidgetBuilder::Button(root, std::move(name));
  const float span = kAnswerSize.x * static_cast<float>(count) + kAnswerGap * static_cast<float>(count - 1);
  const float x = -span / 2 + kAnswerSize.x / 2 + (kAnswerSize.x + kAnswerGap) * static_cast<float>(index);
  WidgetBuilder::Place(button.gameObject(), Ui::Anchor::Centre, {x, kAnswerRow}, kAnswerSize);
  return button;
}

}  // namespace zarvo::vrell::GameManager
