/*
 * Drives a held item's placement, visibility and animation through the parts Init looks up. Until
 * Init has run, SetVisible and StartAni find nothing to act on.
 */
#include "src/world/equipment_form.h"

#include "platform/engine/game_object.h"

namespace zarvo::vrell::World {

std::vector<engine::Handle<engine::Renderer>> ChildRenderers(const engine::Transform& root) {
  std::vector<engine::Handle<engine::Renderer>> renders;
  // Looks at direct children only: a renderer on the root itself or deeper down is not collected,
  // so SetVisible leaves it as it is.
  for (engine::Transform* child : root.children()) {
    if (child->gameObject().name() == "Sphere") continue;
    if (auto* renderer = child->gameObject().GetComponent<engine::Renderer>()) renders.emplace_back(renderer);
  }
  return renders;
}

void EquipmentForm::Init() {
  BaseObjectPool::Init();
  actorCtrl = GetComponent<CharAniProcess>();
  renders = ChildRenderers(transform());
}

void EquipmentForm::SetEquipment() {
  transform().set_localPosition(local_pos);
  transform().set_localEulerAngles(local_rot);
}

void EquipmentForm::SetVisible(bool enable) {
  for (const auto& render : renders) {
    if (render) render->set_enabled(enable);
  }
}

void EquipmentForm::StartAni(ActorAni ani) {
  if (actorCtrl) actorCtrl->CrossFade(ani, 0);
}

}  // namespace zarvo::vrell::World
