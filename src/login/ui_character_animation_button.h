#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "src/world/actor_ani.h"

namespace zarvo::vrell::Ui {

// One emote button of the avatar selection: plays its emote on the preview.
class UiCharacterAnimationButton : public engine::Component {
 public:
  using CharacterChange = std::function<void(World::ActorAni ani)>;

  // The button "name" under parent, playing `ani`; the caller places it.
  static UiCharacterAnimationButton& Build(engine::GameObject& parent, std::string name, World::ActorAni ani);

  void OnClickAction();
  // The button calls `func` alone from now on.
  void AddFuncEvent(CharacterChange func);

  World::ActorAni aniActorAction() const { return _aniActorAction; }

 private:
  engine::Handle<engine::ui::Image> _imgThumb;
  engine::Handle<engine::ui::Button> _btnAction;
  World::ActorAni _aniActorAction = World::ActorAni::NONE;
  CharacterChange characterChange;
};

}  // namespace zarvo::vrell::Ui
