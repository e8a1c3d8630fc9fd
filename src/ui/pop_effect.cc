#include "src/ui/pop_effect.h"

#include "platform/tween/transform_tweens.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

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
  const auto panel = [&root](const char* name, const char* light, engine::Handle<engine::Transform>& lightField) {
    engine::GameObject& content = WidgetBuilder::Panel(root, name);
    lightField = &WidgetBuilder::Image(content, light).transform();
    return &content;
  };
  engine::GameObject* lvUp = panel("obj_LvUp_Content", "trn_LvUp", pop._trn_LvUp);
  pop._obj_LvUp_Content = lvUp;
  pop._txt_Current_Lv = &WidgetBuilder::Text(*lvUp, "txt_Current_Lv");
  pop._txt_BaseEnergy = &WidgetBuilder::Text(*lvUp, "txt_BaseEnergy");
  pop._txt_NewEnergy = &WidgetBuilder::Text(*lvUp, "txt_NewEnergy");
  pop._txt_TotalEnergy = &WidgetBuilder::Text(*lvUp, "txt_TotalEnergy");
  engine::GameObject* fish = panel("obj_FishResult_Content", "trn_FishResult", pop._trn_FishResult);
  pop._obj_FishResult_Content = fish;
  pop._img_Result_Fish_Icon = &WidgetBuilder::Image(*fish, "img_Result_Fish_Icon");
  pop._txt_Result_Fish_Name = &WidgetBuilder::Text(*fish, "txt_Result_Fish_Name");
  pop._txt_Result_Fish_Desc = &WidgetBuilder::Text(*fish, "txt_Result_Fish_Desc");
  pop._txt_FishStat_Old = &WidgetBuilder::Text(*fish, "txt_FishStat_Old");
  pop._txt_FishStat_Get = &WidgetBuilder::Text(*fish, "txt_FishStat_Get");
  pop._txt_FishStat_New = &WidgetBuilder::Text(*fish, "txt_FishStat_New");
  pop._obj_FishGod_Content = panel("obj_FishGod_Content", "trn_FishGod", pop._trn_FishGod);
  WidgetBuilder::Button(root, "btn_Confirm", {0, -150}).onClick.Add([self = engine::Handle<PopEffect>(&pop)] {
    if (self) self->OnClickConfirm();
  });
}

void PopEffect::SetLvUpData(std::uint8_t nowLv, Action action) {
  ShowPanel(PopEffect_Kind::LvUp, std::move(action));
  const LevelEnergy energy = EnergySource() ? EnergySource()(nowLv) : LevelEnergy{};
  _txt_Current_Lv->set_text(std::to_string(nowLv));
  _txt_BaseEnergy->set_text(std::to_string(energy.base));
  _txt_NewEnergy->set_text(std::to_string(energy.total - energy.base));
  _txt_TotalEnergy->set_text(std::to_string(energy.total));
  OpenUI(PopEffect_Kind::LvUp);
}

void PopEffect::SetFishResultData(std::uint32_t item_id, const std::string& item_name, const std::string& item_desc,
                                  std::int64_t oldStat, std::int64_t getstat, Action action) {
  ShowPanel(PopEffect_Kind::FishResult, std::move(action));
  _img_Result_Fish_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
  _txt_Result_Fish_Name->set_text(TextOf(item_name));
  _txt_Result_Fish_Desc->set_text(TextOf(item_desc));
  _txt_FishStat_Old->set_text(std::to_string(oldStat));
  _txt_FishStat_Get->set_text(std::to_string(getstat));
  _txt_FishStat_New->set_text(std::to_string(oldStat + getstat));
  OpenUI(PopEffect_Kind::FishResult);
}

void PopEffect::SetFishGodData(Action action) {
  ShowPanel(PopEffect_Kind::FishGod, std::move(action));
  OpenUI(PopEffect_Kind::FishGod);
}

void PopEffect::OpenUI(PopEffect_Kind kind) {
  gameObject().SetActive(true);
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
  if (light == nullptr) return;
  _tw_BoxOpen = engine::tween::LocalRotate(*light, _v_Rotate, 1, engine::tween::RotateMode::FastBeyond360)
                    .SetEase(engine::tween::Ease::Linear)
                    .SetLoops(-1, engine::tween::LoopType::Restart);
}

void PopEffect::OnClickConfirm() {
  _tw_BoxOpen.Kill();
  CloseLayer();
  if (Action confirm = _confirm_Action) confirm();
}

void PopEffect::ShowPanel(PopEffect_Kind kind, Action action) {
  _obj_LvUp_Content->SetActive(kind == PopEffect_Kind::LvUp);
  _obj_FishResult_Content->SetActive(kind == PopEffect_Kind::FishResult);
  _obj_FishGod_Content->SetActive(kind == PopEffect_Kind::FishGod);
  _confirm_Action = std::move(action);
}

}  // namespace zarvo::vrell::Ui::Common
