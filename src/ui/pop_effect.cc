/*
 * Shows one of three effect panels in a shared pop-up and keeps its light turning until the player
 * confirms. Each Set method first calls ShowPanel to switch panels and store the action, then
 * writes its texts, and ends with OpenUI, which activates the pop-up and starts the rotation. The
 * level-up energies come from a function installed from outside and shared by all instances.
 * Confirming stops the rotation, closes, and only then runs the action.
 */
#include "src/ui/pop_effect.h"

#include "platform/tween/transform_tweens.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

// A function-local static is created on first use, so the source can be installed before a pop-up
// exists and regardless of static initialisation order. It starts as an empty function.
PopEffect::LevelEnergySource& EnergySource() {
  static PopEffect::LevelEnergySource source;
  return source;
}

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

}  // namespace

void PopEffect::SetLevelEnergySource(LevelEnergySource source) { EnergySource() = std::move(source); }

void PopEffect::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopEffect>();
  WidgetBuilder::PopupPanel(root, {900, 700});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  // Each kind's content fills the pop-up; its turning light only decorates.
  const auto panel = [&root, &at](const char* name, const char* light, engine::Handle<engine::Transform>& lightField) {
    engine::GameObject& content = WidgetBuilder::FullPanel(root, name);
    engine::ui::Image& glow = WidgetBuilder::Decoration(content, light);
    at(glow.gameObject(), {0, 80}, {420, 420});
    lightField = &glow.transform();
    return &content;
  };
  const auto text = [&at](engine::GameObject& parent, const char* name, engine::Vector2 offset) {
    engine::ui::Text& made = WidgetBuilder::Text(parent, name);
    at(made.gameObject(), offset, {700, 60});
    return &made;
  };
  engine::GameObject* lvUp = panel("obj_LvUp_Content", "trn_LvUp", pop._trn_LvUp);
  pop._obj_LvUp_Content = lvUp;
  pop._txt_Current_Lv = text(*lvUp, "txt_Current_Lv", {0, 200});
  pop._txt_BaseEnergy = text(*lvUp, "txt_BaseEnergy", {0, 90});
  pop._txt_NewEnergy = text(*lvUp, "txt_NewEnergy", {0, 20});
  pop._txt_TotalEnergy = text(*lvUp, "txt_TotalEnergy", {0, -50});
  engine::GameObject* fish = panel("obj_FishResult_Content", "trn_FishResult", pop._trn_FishResult);
  pop._obj_FishResult_Content = fish;
  pop._img_Result_Fish_Icon = &WidgetBuilder::Decoration(*fish, "img_Result_Fish_Icon");
  at(pop._img_Result_Fish_Icon->gameObject(), {0, 190}, {160, 160});
  pop._txt_Result_Fish_Name = text(*fish, "txt_Result_Fish_Name", {0, 80});
  pop._txt_Result_Fish_Desc = text(*fish, "txt_Result_Fish_Desc", {0, 20});
  pop._txt_FishStat_Old = text(*fish, "txt_FishStat_Old", {-250, -60});
  pop._txt_FishStat_Get = text(*fish, "txt_FishStat_Get", {0, -60});
  pop._txt_FishStat_New = text(*fish, "txt_FishStat_New", {250, -60});
  // The text helper makes labels 700 wide, which would overlap at x -250, 0 and 250. At 220 wide
  // the three values stand side by side with gaps of 30.
  for (engine::ui::Text* stat : {pop._txt_FishStat_Old.get(), pop._txt_FishStat_Get.get(), pop._txt_FishStat_New.get()}) {
    WidgetBuilder::Rect(stat->gameObject()).set_sizeDelta({220, 60});
  }
  pop._obj_FishGod_Content = panel("obj_FishGod_Content", "trn_FishGod", pop._trn_FishGod);
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "btn_Confirm");
  at(confirm.gameObject(), {0, -260}, {300, 100});
  confirm.onClick.Add([self = engine::Handle<PopEffect>(&pop)] {
    if (self) self->OnClickConfirm();
  });
}

void PopEffect::SetLvUpData(std::uint8_t nowLv, Action action) {
  ShowPanel(PopEffect_Kind::LvUp, std::move(action));
  // Calling an empty std::function throws, so the source is tested first and a default LevelEnergy
  // stands in for it.
  const LevelEnergy energy = EnergySource() ? EnergySource()(nowLv) : LevelEnergy{};
  _txt_Current_Lv->set_text(std::to_string(nowLv));
  _txt_BaseEnergy->set_text(std::to_string(energy.base));
  // The source gives only base and total, so the middle line is their difference: base 100 and
  // total 340 show 100, 240 and 340.
  _txt_NewEnergy->set_text(std::to_string(energy.total - energy.base));
  _txt_TotalEnergy->set_text(std::to_string(energy.total));
  OpenUI(PopEffect_Kind::LvUp);
}

void PopEffect::SetFishResultData(std::uint32_t item_id, const std::string& item_name, const std::string& item_desc,
                                  std::int64_t oldStat, std::int64_t getstat, Action action) {
  // The panel and action are set before the texts, and OpenUI comes last, so the pop-up becomes
  // active with its contents already in place.
  ShowPanel(PopEffect_Kind::FishResult, std::move(action));
  _img_Result_Fish_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
  _txt_Result_Fish_Name->set_text(TextOf(item_name));
  _txt_Result_Fish_Desc->set_text(TextOf(item_desc));
  _txt_FishStat_Old->set_text(std::to_string(oldStat));
  _txt_FishStat_Get->set_text(std::to_string(getstat));
  _txt_FishStat_New->set_text(std::to_string(oldStat + getstat));
  OpenUI(PopEffect_Kind::FishResult);
}

// This panel has no texts to fill; Build gives it just its light.
void PopEffect::SetFishGodData(Action action) {
  ShowPanel(PopEffect_Kind::FishGod, std::move(action));
  OpenUI(PopEffect_Kind::FishGod);
}

void PopEffect::OpenUI(PopEffect_Kind kind) {
  gameObject().SetActive(true);
  // The rotation loops without end, so one left from an earlier opening has to be stopped before
  // another starts, perhaps on a different light.
  _tw_BoxOpen.Kill();
  engine::Transform* light = nullptr;
  switch (kind) {
    case PopEffect_Kind::LvUp:
      light = _trn_LvUp.get();
      break;
    case PopEffect_Kind::FishResult:
      light = _trn_FishResult.get();
      break;
    case PopEffect_Kind::FishGod:
      light = _trn_FishGod.get();
      break;
  }
  // A kind outside the enum or a light that no longer exists leaves the pop-up shown without a
  // rotation.
  if (light == nullptr) return;
  // The target of -360 degrees is the same orientation as the start, so FastBeyond360 is needed to
  // travel the whole turn instead of the shortest way. Linear easing keeps the speed even where
  // one loop joins the next, and -1 repeats forever.
  _tw_BoxOpen = engine::tween::LocalRotate(*light, _v_Rotate, 1, engine::tween::RotateMode::FastBeyond360)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLoops(-1, engine::tween::LoopType::Restart);
}

// Closing comes before the action, so an action that opens this pop-up again, say for a second
// effect, is not closed afterwards. The action is read after CloseLayer and therefore depends on
// closing to leave _confirm_Action alone. The local copy keeps it alive if a Set method replaces
// the member meanwhile.
void PopEffect::OnClickConfirm() {
  _tw_BoxOpen.Kill();
  CloseLayer();
  if (Action confirm = _confirm_Action) confirm();
}

// Comparing each panel with the one kind leaves at most one active, whatever was shown before. The
// new action replaces the old one even when it is empty.
void PopEffect::ShowPanel(PopEffect_Kind kind, Action action) {
  _obj_LvUp_Content->SetActive(kind == PopEffect_Kind::LvUp);
  _obj_FishResult_Content->SetActive(kind == PopEffect_Kind::FishResult);
  _obj_FishGod_Content->SetActive(kind == PopEffect_Kind::FishGod);
  _confirm_Action = std::move(action);
}

}  // namespace zarvo::vrell::Ui::Common
