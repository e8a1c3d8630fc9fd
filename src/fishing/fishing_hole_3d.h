#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/renderer.h"
#include "src/data/fish_hole_grade_table.h"

namespace zarvo::vrell::Ui::Common {

// The 3D view of the fishing hole: background, waves and the water effect of
// a game's grade, or the ice hole's own look.
class FishingHole_3D : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishingHole_3D";

  // False, and the view unchanged, when a number of the row lies outside
  // the view's parts.
  bool SetGrade(const FishHoleGradeTable& grade);
  void SetIce();
  void SetActivationWaterEffect(bool on);

  std::vector<engine::Handle<engine::GameObject>> _obj_Bg;
  std::vector<engine::Handle<engine::GameObject>> _obj_Water;
  std::vector<engine::Handle<engine::Renderer>> _MR_Wave;
  std::vector<float> _wave_Speed;
  std::vector<float> _wave_Hight;
  engine::Handle<engine::GameObject> _obj_Ice_Bg;
  engine::Handle<engine::GameObject> _obj_Cur_WaterEffect;

 private:
  void SetWave(std::size_t index);
};

}  // namespace zarvo::vrell::Ui::Common
