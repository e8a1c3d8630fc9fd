#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "src/town/game_hud_mini_map.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The quest situation map (Ui_Quest_Situation): the HUD's mini map with a
// marker for up to two quest-men, up to two trail spots and the own avatar,
// a title row for each (the partner bank's trail as an extra row), a zoom
// slider and the time left to the next UTC midnight.
class UIQuestSituation : public UiBase {
 public:
  static constexpr int kRows = 2;
  // The quest-man numbers the map shows; 3 is never shown.
  static constexpr std::uint8_t kShownQuestManMax = 2;
  static constexpr std::uint8_t kHiddenQuestMan = 3;
  static constexpr std::int32_t kBankTrailGroup = 102;
  static constexpr float kCountdownSeconds = 1.0f;
  static constexpr float kPulseScale = 2.0f;
  static constexpr float kPulseSeconds = 0.2f;
  static constexpr int kPulseLoops = 6;

  static void Build(engine::GameObject& root);
  // A world position on the map: (-x, -z); the height is not shown.
  static engine::Vector2 MapPosition(const engine::Vector3& world) { return {-world.x, -world.z}; }

  void OpenUi() override { OpenUI(); }
  void OpenUI();
  void ReqQuestManData();
  void SetDataAndOpenUI();
  void SetDatas();
  void ResetObject();
  void CloseUI();

  void SetInit() override { UiBase::SetInit(); }
  void CloseLayer() override;
  void BackEvent() override { CloseUI(); }

  void OnClickQuestManTitle(int index);
  void OnClickTrailTitle(int index);
  void OnClickBankTrail(int index);
  void OnSliderChange(float value);
  void OnClickCloseButton() { CloseUI(); }

  engine::Handle<Game_Hud_MiniMap> _MiniMap;
  engine::Handle<engine::ui::RectTransform> _my_Position;
  std::vector<engine::Handle<engine::ui::Text>> _txt_QuestMan_Title;
  std::vector<engine::Handle<engine::GameObject>> _obj_Complete;
  std::vector<engine::Handle<engine::ui::Button>> _btn_Quest;
  std::vector<engine::Handle<engine::ui::Button>> _btn_Quest_Bg;
  // The trail rows, the bank's row last.
  std::vector<engine::Handle<engine::ui::Text>> _txt_Trail_Title;
  std::vector<engine::Handle<engine::GameObject>> _obj_Trail_Complete;
  std::vector<engine::Handle<engine::ui::Button>> _btn_Trail;
  std::vector<engine::Handle<engine::ui::Button>> _btn_Trail_Bg;
  std::shared_ptr<engine::Sprite> _spr_Enable_Quest;
  std::shared_ptr<engine::Sprite> _spr_Enable_Trail;
  std::shared_ptr<engine::Sprite> _spr_Disable;
  engine::Handle<engine::ui::Slider> _slider;
  engine::Handle<engine::Transform> _trans_Content;
  float _slider_Value = 1.0f;
  engine::Handle<engine::ui::Text> _text_Remain_Time;
  engine::DateTime _tomorrow;
  engine::TimeSpan _Time_Interval;

 private:
  // Three pulses of a marker; its row's buttons wait for the end.
  void Pulse(engine::Transform& marker, engine::ui::Button* title, engine::ui::Button* background);
  void StartCountdown();
  void StopCountdown();
  void Countdown();

  std::optional<std::uint64_t> _countdown;
  // The trail row that holds the partner bank's trail; -1 when none does.
  int _bank_Row = -1;
};

}  // namespace zarvo::vrell::Ui::Common
