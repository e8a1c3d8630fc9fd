/*
 * Makes one button that carries a single emote value and hands it to a handler on each click.
 * Build puts the component on the button's own object and wires the click; the owner then gives
 * its handler through AddFuncEvent.
 */
#include "src/login/ui_character_animation_button.h"

#include <utility>

#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

UiCharacterAnimationButton& UiCharacterAnimationButton::Build(engine::GameObject& parent, std::string name,
                                                              World::ActorAni ani) {
  engine::ui::Button& button = WidgetBuilder::Button(parent, std::move(name));
  auto& emote = button.gameObject().AddComponent<UiCharacterAnimationButton>();
  emote._btnAction = &button;
  emote._imgThumb = &WidgetBuilder::Decoration(button.gameObject(), "imgThumb");
  WidgetBuilder::Stretch(emote._imgThumb->gameObject(), engine::Vector2::zero(), engine::Vector2::one());
  emote._aniActorAction = ani;
  const engine::Handle<UiCharacterAnimationButton> self(&emote);
  button.onClick.Add([self] {
    if (self) self->OnClickAction();
  });
  return emote;
}

void UiCharacterAnimationButton::OnClickAction() {
  // Until AddFuncEvent has given a handler the function is empty, and a click does nothing.
  if (characterChange) characterChange(_aniActorAction);
}

void UiCharacterAnimationButton::AddFuncEvent(CharacterChange func) { characterChange = std::move(func); }

}  // namespace zarvo::vrell::Ui
