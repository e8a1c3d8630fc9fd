#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

enum class PopEffect_Kind : std::int32_t { LvUp = 0, FishResult = 1, FishGod = 2 };

// The effect pop-up (Ui_Effect_Popup): a level up, a fishing result or the
// fish-god achievement, each a panel with a light that keeps turning.
class PopEffect : public UiBase {
 public:
  using Action = std::function<void()>;

  // The energies the level-up panel shows: every avatar's base energy and
  // the maximum energy at a level.
  struct LevelEnergy {
    std::int64_t base = 0;
    std::int64_t total = 0;
  };
  using LevelEnergySource = std::function<LevelEnergy(std::uint8_t level)>;
  // The player data installs it once the tables are registered; until then
  // the panel shows no energy (zeros).
  static void SetLevelEnergySource(LevelEnergySource source);

  static void Build(engine::GameObject& root);

  void SetLvUpData(std::uint8_t nowLv, Action action);
  // The name and description are text keys; the new value is old plus gain.
  void SetFishResultData(std::uint32_t item_id, const std::string& item_name, const std::string& item_desc,
                         std::int64_t oldStat, std::int64_t getstat, Action action);
  void SetFishGodData(Action action);
  // Shows the pop-up and turns the light of that kind (a full turn a second).
  void OpenUI(PopEffect_Kind kind);
  // Stops the light and closes, then runs the kept action.
  void OnClickConfirm();

 private:
  void ShowPanel(PopEffect_Kind kind, Action action);

  engine::Handle<engine::GameObject> _obj_LvUp_Content;
  engine::Handle<engine::GameObject> _obj_FishResult_Content;
  engine::Handle<engine::GameObject> _obj_FishGod_Content;
  engine::Handle<engine::ui::Image> _img_Result_Fish_Icon;
  engine::Handle<engine::ui::Text> _txt_Result_Fish_Name;
  engine::Handle<engine::ui::Text> _txt_Result_Fish_Desc;
  engine::Handle<engine::ui::Text> _txt_FishStat_Old;
  engine::Handle<engine::ui::Text> _txt_FishStat_Get;
  engine::Handle<engine::ui::Text> _txt_FishStat_New;
  engine::Handle<engine::ui::Text> _txt_Current_Lv;
  engine::Handle<engine::ui::Text> _txt_BaseEnergy;
  engine::Handle<engine::ui::Text> _txt_NewEnergy;
  engine::Handle<engine::ui::Text> _txt_TotalEnergy;
  engine::Handle<engine::Transform> _trn_FishResult;
  engine::Handle<engine::Transform> _trn_LvUp;
  engine::Handle<engine::Transform> _trn_FishGod;
  Action _confirm_Action;
  engine::tween::Tween _tw_BoxOpen;
  engine::Vector3 _v_Rotate{0, 0, -360};
};

}  // namespace zarvo::vrell::Ui::Common
