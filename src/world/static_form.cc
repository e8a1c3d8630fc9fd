/*
 * Keeps a pooled visual's two ids matched on its collision model and switches renderer and
 * collider together, skipping whichever part is absent.
 */
#include "src/world/static_form.h"

#include "platform/engine/game_object.h"

namespace zarvo::vrell::World {

void StaticForm::set_id(std::int64_t value) {
  BaseObjectPool::set_id(value);
  if (collsion_model) collsion_model->obj_id = value;
}

void StaticForm::set_form_id(std::int64_t value) {
  _form_id = value;
  if (collsion_model) collsion_model->form_id = value;
}

void StaticForm::Init() {
  BaseObjectPool::Init();
  render = gameObject().GetComponentInChildren<engine::Renderer>(true);
  if (collsion_model) {
    // Copies both ids again, since a _form_id preset by the template has not passed through
    // set_form_id.
    collsion_model->obj_id = id();
    collsion_model->form_id = _form_id;
  }
}

void StaticForm::SetVisible(bool enable) {
  if (render) render->set_enabled(enable);
}

void StaticForm::SetOperation(bool enable) {
  SetVisible(enable);
  if (collsion_model) collsion_model->SetOperation(enable);
}

}  // namespace zarvo::vrell::World
