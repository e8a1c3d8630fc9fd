#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The shared e-bike score as a number (Ui_BikeGameScore): the score the
// player model holds, asked of nobody.
class UiBikeUiScore : public Common::UiBase {
 public:
  // The largest score the nine digits show.
  static constexpr std::int64_t kMaxShown = 999'999'999;

  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override { UiBase::CloseLayer(); }
  void SetInitData() override;
  void ResetUi() override {}

  void SetScore(std::int64_t score);
  void ConnectScoreInfo() {}
  void OnCompleteScoreInfo() {}

  std::vector<engine::Handle<engine::ui::Text>> _listTexts;  // ones digit first
};

}  // namespace zarvo::vrell::Ui
