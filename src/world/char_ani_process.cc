/*
 * Indexes the animation table by identifier when the component wakes, so a cross-fade can turn an
 * identifier into the name of a controller state.
 */
#include "src/world/char_ani_process.h"

#include "platform/engine/game_object.h"

namespace zarvo::vrell::World {

void CharAniProcess::Awake() {
  dic_ani.clear();
  // For a repeated identifier, emplace keeps the first row.
  for (std::size_t i = 0; i < list_ani.size(); ++i) dic_ani.emplace(list_ani[i].char_ani, i);
  char_animator = GetComponent<engine::Animator>();
}

void CharAniProcess::CrossFade(ActorAni ani, float duration) {
  const auto it = dic_ani.find(ani);
  if (it == dic_ani.end() || !char_animator) return;
  char_animator->CrossFade(list_ani[it->second].ani_name, duration);
}

}  // namespace zarvo::vrell::World
