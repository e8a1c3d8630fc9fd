/*
 * Switches the objects of a fishing hole view to match a grade row or the ice look. SetGrade and
 * SetIce each choose a background, turn the water effects off and remember one of them in
 * _obj_Cur_WaterEffect. SetActivationWaterEffect later shows or hides that one, so it should
 * follow one of the two.
 */
#include "src/fishing/fishing_hole_3d.h"

#include <cstddef>

namespace zarvo::vrell::Ui::Common {

namespace {

// A 1-based number of a row as an index of parts of that count.
bool InRange(std::int32_t number, std::size_t count) {
  // Zero would pass the second test and then index at -1, hence the first; a count of 3 accepts 1
  // to 3.
  return number >= 1 && static_cast<std::size_t>(number) <= count;
}

}  // namespace

bool FishingHole_3D::SetGrade(const FishHoleGradeTable& grade) {
  // All three numbers are tested before the first change, and the unchecked indexing below relies
  // on it.
  if (!InRange(grade.BG, _obj_Bg.size()) || !InRange(grade.FLOAT, _obj_Water.size()) ||
      !InRange(grade.WAVE, _MR_Wave.size())) {
    return false;
  }
  if (_obj_Ice_Bg) _obj_Ice_Bg->SetActive(false);
  for (std::size_t i = 0; i < _obj_Bg.size(); ++i) {
    if (_obj_Bg[i]) _obj_Bg[i]->SetActive(static_cast<std::int32_t>(i) + 1 == grade.BG);
  }
  for (auto& water : _obj_Water) {
    if (water) water->SetActive(false);
  }
  _obj_Cur_WaterEffect = _obj_Water[static_cast<std::size_t>(grade.FLOAT - 1)];
  SetWave(static_cast<std::size_t>(grade.WAVE - 1));
  return true;
}

void FishingHole_3D::SetIce() {
  for (auto& bg : _obj_Bg) {
    if (bg) bg->SetActive(false);
  }
  for (auto& water : _obj_Water) {
    if (water) water->SetActive(false);
  }
  // front() on an empty vector is undefined, so an empty handle stands in.
  _obj_Cur_WaterEffect = _obj_Water.empty() ? engine::Handle<engine::GameObject>() : _obj_Water.front();
  if (_obj_Ice_Bg) {
    _obj_Ice_Bg->SetActive(true);
    return;
  }
  // Without an ice background the first ordinary one and wave 0 are used instead.
  if (!_obj_Bg.empty() && _obj_Bg.front()) _obj_Bg.front()->SetActive(true);
  SetWave(0);
}

void FishingHole_3D::SetActivationWaterEffect(bool on) {
  if (_obj_Cur_WaterEffect) _obj_Cur_WaterEffect->SetActive(on);
}

void FishingHole_3D::SetWave(std::size_t index) {
  if (index >= _MR_Wave.size() || !_MR_Wave[index]) return;
  const auto material = _MR_Wave[index]->sharedMaterial();
  if (!material) return;
  // The speed and height lists may be shorter than the wave list; a missing entry leaves the
  // material's value alone.
  if (index < _wave_Speed.size()) material->SetFloat("_Speed", _wave_Speed[index]);
  if (index < _wave_Hight.size()) material->SetFloat("_Amplitude", _wave_Hight[index]);
}

}  // namespace zarvo::vrell::Ui::Common
