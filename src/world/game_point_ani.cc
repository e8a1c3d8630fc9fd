/*
 * Shows floating text labels and reuses them through _queuePoint, which holds the hidden ones.
 * SetInit fills the queue, ShowAni takes a label out, and AniEndCallBack, reached through the
 * label's UiAniEvent, puts it back when the animation ends.
 */
#include "src/world/game_point_ani.h"

#include "platform/engine/animator.h"
#include "platform/engine/engine.h"
#include "platform/ui/text.h"
#include "src/ui/ui_ani_event.h"

namespace zarvo::vrell::Ui {

void GamePointAni::SetInit() {
  // Clearing first keeps a second call from queuing a label twice.
  _queuePoint.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::GameObject& label = transform().GetChild(i)->gameObject();
    if (label.GetComponent<engine::Animator>() == nullptr) continue;
    label.SetActive(false);
    _queuePoint.emplace_back(&label);
  }
}

void GamePointAni::ShowAni(const std::string& text) {
  engine::GameObject* label = nullptr;
  while (label == nullptr && !_queuePoint.empty()) {
    // A handle whose label is gone gives null and is dropped; the search goes on to the next.
    label = _queuePoint.front().get();
    _queuePoint.pop_front();
  }
  if (label == nullptr) {
    if (!_txtPoint.build) return;
    label = &engine::Engine::Current().Instantiate(_txtPoint, &transform());
  }
  label->SetActive(true);
  label->transform().SetParent(&transform(), false);
  label->transform().set_localScale(engine::Vector3::one());
  if (auto* txt = label->GetComponentInChildren<engine::ui::Text>()) txt->set_text(text);
  if (auto* relay = label->GetComponent<::UiAniEvent>()) {
    relay->SetInit([self = engine::Handle<GamePointAni>(this)](engine::GameObject& ended) {
      if (self) self->AniEndCallBack(ended);
    });
  }
  if (auto* animator = label->GetComponent<engine::Animator>()) {
    const auto& controller = animator->runtimeAnimatorController();
    if (controller && !controller->states.empty()) {
      // With no default state named, the first in the list plays. The time of 0 makes a reused
      // label start over.
      const std::string& first = controller->defaultState.empty() ? controller->states.front().name
                                                                  : controller->defaultState;
      animator->Play(first, 0, 0.0f);
    }
  }
}

void GamePointAni::AniEndCallBack(engine::GameObject& label) {
  label.SetActive(false);
  _queuePoint.emplace_back(&label);
}

}  // namespace zarvo::vrell::Ui
