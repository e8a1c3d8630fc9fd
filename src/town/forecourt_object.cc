/*
 * Keeps a decoration's settings, its quarter-turn yaw, its place relative to a carrier and its
 * tint. SetDistant stores the offset and both yaws at the moment of putting it down, and
 * MovePosition later turns that offset by how far the carrier has turned since, so SetDistant has
 * to come first. The list of objects standing on a base is separate from that link: adding to it
 * records no carrier, and colours are passed on through it.
 */
#include "src/town/forecourt_object.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/material.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"

namespace zarvo::vrell {

namespace {

// C++ keeps the sign of the dividend in %, so the extra + 4 brings negative turns into 0 to 3: -1
// gives -1, then 3, and 5 gives 1.
int Wrap(int turns) { return ((turns % 4) + 4) % 4; }

void Tint(engine::GameObject& object, const engine::Color& color) {
  if (auto* renderer = object.GetComponent<engine::Renderer>()) {
    if (auto material = renderer->material()) material->SetColor("_Color", color);
  }
}

}  // namespace

void ForecourtObject::SetDatas(const Shared::house_object_spec& spec) {
  _forecourtObject_ID = spec.id;
  _v3_Size = engine::Vector3(static_cast<float>(spec.x), static_cast<float>(spec.y), static_cast<float>(spec.z));
  _can_Placeable = spec.grid_stack == 1;
  _can_Stackable = spec.on == 1;
  _house_Object_Spec = spec;
}

void ForecourtObject::AddSecondObject(ForecourtObject& object) {
  if (!Second_Obj_List) Second_Obj_List = std::make_shared<SecondObjectList>();
  const auto listed = std::find_if(Second_Obj_List->begin(), Second_Obj_List->end(),
                                   [&](const engine::Handle<ForecourtObject>& o) { return o.get() == &object; });
  if (listed == Second_Obj_List->end()) Second_Obj_List->emplace_back(&object);
}

void ForecourtObject::RemoveSecondObject(std::uint32_t kind, std::int32_t index) {
  if (!Second_Obj_List) return;
  std::erase_if(*Second_Obj_List, [&](const engine::Handle<ForecourtObject>& o) {
    return o && o->GetObjectID() == kind && o->GetAbsoluteIndexNum() == index;
  });
}

std::int32_t ForecourtObject::GetSecondObjectCount() const {
  return Second_Obj_List ? static_cast<std::int32_t>(Second_Obj_List->size()) : 0;
}

void ForecourtObject::SetQuarterTurns(int turns) {
  quarter_turns_ = Wrap(turns);
  transform().set_localRotation(engine::Quaternion::Euler(0, 90.0f * static_cast<float>(quarter_turns_), 0));
}

void ForecourtObject::SetDistant(ForecourtObject& carrier) {
  parent_Object = &carrier;
  const engine::Vector3 own = transform().localPosition();
  const engine::Vector3 base = carrier.transform().localPosition();
  // The offset runs from this object to the carrier, which is why MovePosition subtracts it; y
  // keeps its old value.
  _v3_distant = engine::Vector3(base.x - own.x, _v3_distant.y, base.z - own.z);
  _v3_ori_parent_roration = carrier.QuarterTurns();
  _v3_ori_roration = quarter_turns_;
}

void ForecourtObject::MovePosition(const engine::Vector3& preview, float height, int carrierTurns) {
  // Only the turn since SetDistant counts: remembered at 3 and now at 0, the difference -3 wraps
  // to 1. Case 1 then makes an offset of (2, 0) in x and z into (0, -2), which puts the object 2
  // further along z than the preview.
  diff_rota = Wrap(carrierTurns - _v3_ori_parent_roration);
  const engine::Vector3& d = _v3_distant;
  switch (diff_rota) {
    case 0: moveDistant = engine::Vector3(d.x, moveDistant.y, d.z); break;
    case 1: moveDistant = engine::Vector3(d.z, moveDistant.y, -d.x); break;
    case 2: moveDistant = engine::Vector3(-d.x, moveDistant.y, -d.z); break;
    default: moveDistant = engine::Vector3(-d.z, moveDistant.y, d.x); break;
  }
  transform().set_localPosition(
      engine::Vector3(preview.x - moveDistant.x, preview.y + height, preview.z - moveDistant.z));
}

void ForecourtObject::SetObjectColors(ForecourtObject_Color color) {
  engine::Color chosen = _color_clear;
  switch (color) {
    case ForecourtObject_Color::Clear_Blue: chosen = _color_clear_Blue; break;
    case ForecourtObject_Color::Clear_Red: chosen = _color_clear_Red; break;
    case ForecourtObject_Color::Clear_Default: chosen = _color_clear_Deault; break;
    default: break;
  }
  if (chosen == _current_Obj_Color) return;
  // Stored before the recursion, so a list that leads back to this object ends at the equality
  // test above.
  _current_Obj_Color = chosen;
  Tint(gameObject(), chosen);
  if (engine::Transform* parts = transform().Find("child")) {
    for (engine::Transform* part : parts->children()) Tint(part->gameObject(), chosen);
  }
  if (!Second_Obj_List) return;
  for (const auto& object : *Second_Obj_List) {
    if (object) object->SetObjectColors(color);
  }
}

}  // namespace zarvo::vrell
