#include "src/fishing/ui_bike_ui_score.h"

#include <algorithm>
#include <string>

#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {
constexpr int kDigits = 9;
}

void UiBikeUiScore::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<UiBikeUiScore>();
  engine::GameObject& digits = WidgetBuilder::Panel(root, "Digits");
  for (int i = 0; i < kDigits; ++i) pop._listTexts.emplace_back(&WidgetBuilder::Text(digits, "Digit" + std::to_string(i)));
  const engine::Handle<UiBikeUiScore> self(&pop);
  WidgetBuilder::Button(root, "_btnClose", {400, 500}).onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

void UiBikeUiScore::SetInit() {
  UiBase::SetInit();
  SetInitData();
}

void UiBikeUiScore::SetInitData() { SetScore(Player::PlayerData::Instance().bikeGameTotalScore); }

void UiBikeUiScore::SetScore(std::int64_t score) {
  for (auto& label : _listTexts) {
    if (label) label->set_text("0");
  }
  std::int64_t value = std::min(score, kMaxShown);
  for (std::size_t i = 0; value > 0 && i < _listTexts.size(); ++i, value /= 10) {
    if (_listTexts[i]) _listTexts[i]->set_text(std::to_string(value % 10));
  }
}

}  // namespace zarvo::vrell::Ui
