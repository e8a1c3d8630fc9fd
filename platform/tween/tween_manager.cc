/*
 * Keeps the tweens alive and advances them once per engine update. The list shrinks only at the
 * end of Update, so tweens that were killed or put into a sequence can stay in it until then, and
 * the loops here have to skip them. The bulk operations share Each, which takes a matcher that
 * picks tweens and an operation that tells whether it changed one.
 */
#include "platform/tween/tween_manager.h"

#include <utility>

#include "platform/tween/tween_node.h"

namespace engine::tween {

using detail::TweenNode;

TweenManager::TweenManager(Engine& engine)
    : engine_(engine), update_token_(engine.update.Add([this] { Update(); })) {}

// The hook holds a bare pointer to this manager, so it must be removed before the manager is gone.
TweenManager::~TweenManager() { engine_.update.Remove(update_token_); }

TweenManager& TweenManager::Current() { return Engine::Current().Service<TweenManager>(); }

void TweenManager::Add(std::shared_ptr<TweenNode> tween) { tweens_.push_back(std::move(tween)); }

void TweenManager::Update() {
  // Tweens added by callbacks during this pass wait for the next one.
  const std::size_t count = tweens_.size();
  // By index, because a callback may add a tween and make the vector reallocate, which would break
  // iterators.
  for (std::size_t i = 0; i < count; ++i) {
    // A copy rather than a reference: it stays valid when the vector reallocates, and it holds the
    // node for the whole step.
    const std::shared_ptr<TweenNode> tween = tweens_[i];
    if (tween->killed() || tween->nested()) continue;
    // Checked before the update, so that a tween does not read or write a target that is gone.
    if (tween->TargetLost()) {
      tween->Drop();
      continue;
    }
    tween->Update(tween->unscaledTime ? engine_.unscaledDeltaTime() : engine_.deltaTime());
  }
  // Erasing waits until the loop is over, so the indexes and the count taken above hold during the
  // pass.
  std::erase_if(tweens_, [](const auto& tween) { return tween->killed() || tween->nested(); });
}

template <typename Match, typename Operation>
int TweenManager::Each(Match match, Operation operation) {
  // By index: an operation's callbacks may add tweens.
  int changed = 0;
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenNode> tween = tweens_[i];
    // The order matters: killed and nested tweens never reach the matcher, and the operation runs
    // only on a match. A match that the operation leaves alone, such as pausing a paused tween, is
    // not counted.
    if (!tween->killed() && !tween->nested() && match(*tween) && operation(*tween)) ++changed;
  }
  return changed;
}

namespace {

auto Any() {
  return [](const TweenNode&) { return true; };
}
auto WithTarget(const Object& target) {
  // Compares identity, not value: the target must be the same object.
  return [&target](const TweenNode& tween) { return tween.target.get() == &target; };
}
auto WithId(std::string_view id) {
  // The view is not copied, which works because Each finishes with the matcher before it returns.
  return [id](const TweenNode& tween) { return tween.id == id; };
}
auto Killing(bool complete) {
  return [complete](TweenNode& tween) { return tween.Kill(complete); };
}
bool Completing(TweenNode& tween) { return tween.Complete(); }
bool Pausing(TweenNode& tween) { return tween.Pause(); }
bool Playing(TweenNode& tween) { return tween.Play(); }

}  // namespace

int TweenManager::KillAll(bool complete) { return Each(Any(), Killing(complete)); }
int TweenManager::Kill(const Object& target, bool complete) { return Each(WithTarget(target), Killing(complete)); }
int TweenManager::Kill(std::string_view id, bool complete) { return Each(WithId(id), Killing(complete)); }
int TweenManager::CompleteAll() { return Each(Any(), Completing); }
int TweenManager::Complete(const Object& target) { return Each(WithTarget(target), Completing); }
int TweenManager::Complete(std::string_view id) { return Each(WithId(id), Completing); }
int TweenManager::PauseAll() { return Each(Any(), Pausing); }
int TweenManager::Pause(const Object& target) { return Each(WithTarget(target), Pausing); }
int TweenManager::Pause(std::string_view id) { return Each(WithId(id), Pausing); }
int TweenManager::PlayAll() { return Each(Any(), Playing); }
int TweenManager::Play(const Object& target) { return Each(WithTarget(target), Playing); }
int TweenManager::Play(std::string_view id) { return Each(WithId(id), Playing); }

int TweenManager::ActiveCount() const {
  int active = 0;
  // Paused tweens count, and so do completed ones that stay because auto-kill is off.
  for (const auto& tween : tweens_) active += !tween->killed() && !tween->nested() ? 1 : 0;
  return active;
}

}  // namespace engine::tween
