/*
 * Lays out nine digit labels and fills them with the bike score the player model holds. Build
 * stores the labels from the right, ones first, and SetScore relies on that order when it peels
 * digits off the number. SetInit ends in SetInitData, which reads the total again, so each SetInit
 * shows the current value.
 */
#include "src/fishing/ui_bike_ui_score.h"

#include <algorithm>
#include <string>

#include "src/data/player_data.h"
#include "src/fishing/fishing_layout.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {
constexpr int kDigits = 9;
}

void UiBikeUiScore::Build(engine::GameObject& root) {
  // The shared score's digits across the panel, the ones on the right; the
  // close in the panel's top right corner.
  constexpr engine::Vector2 kPanel{1000, 500};
  constexpr engine::Vector2 kDigit{80, 120};
  WidgetBuilder::PopupPanel(root, kPanel);
  auto& pop = root.AddComponent<UiBikeUiScore>();
  engine::GameObject& digits = WidgetBuilder::Panel(root, "Digits");
  WidgetBuilder::Place(digits, Anchor::Centre, {0, -20}, {kDigits * kDigit.x, kDigit.y});
  for (int i = 0; i < kDigits; ++i) {
    engine::ui::Text& digit = WidgetBuilder::Text(digits, "Digit" + std::to_string(i));
    WidgetBuilder::Place(digit.gameObject(), Anchor::Right, {-static_cast<float>(i) * kDigit.x, 0}, kDigit);
    pop._listTexts.emplace_back(&digit);
  }
  const engine::Handle<UiBikeUiScore> self(&pop);
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btnClose");
  WidgetBuilder::Place(close.gameObject(), Anchor::Centre,
                       {kPanel.x / 2 - FishingLayout::kClose.x / 2 - 10, kPanel.y / 2 - FishingLayout::kClose.y / 2 - 10},
                       FishingLayout::kClose);
  close.onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

void UiBikeUiScore::SetInit() {
  UiBase::SetInit();
  SetInitData();
}

void UiBikeUiScore::SetInitData() { SetScore(Player::PlayerData::Instance().bikeGameTotalScore); }

void UiBikeUiScore::SetScore(std::int64_t score) {
  // Zeros go in first because the loop below stops at the number's last digit: 42 keeps seven
  // leading zeros, and zero or a negative score keeps nine.
  for (auto& label : _listTexts) {
    if (label) label->set_text("0");
  }
  // The cap keeps a tenth digit from being cut off: 1,234,567,890 shows as 999999999, not as
  // 234567890.
  std::int64_t value = std::min(score, kMaxShown);
  for (std::size_t i = 0; value > 0 && i < _listTexts.size(); ++i, value /= 10) {
    if (_listTexts[i]) _listTexts[i]->set_text(std::to_string(value % 10));
  }
}

}  // namespace zarvo::vrell::Ui
