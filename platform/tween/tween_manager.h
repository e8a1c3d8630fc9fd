#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace engine::tween {

namespace detail {
class TweenNode;
}

// The running tweens of one engine, advanced by its update hook: after the
// components' Update, by the frame's scaled time, or its unscaled time for
// tweens that ask for it. Tweens made during the update start with the next.
//
// The operations below act on top-level tweens (a tween inside a sequence
// follows its sequence) and return how many tweens they changed.
class TweenManager final : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager() override;

  // The manager of the current engine.
  static TweenManager& Current();

  // Takes a new tween (for the factories).
  void Add(std::shared_ptr<detail::TweenNode> tween);
  // Shakes draw their moves from here; seed it for repeatable shakes.
  RandomGenerator& random() { return random_; }

  int KillAll(bool complete = false);
  int Kill(const Object& target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  // Endless tweens do not complete.
  int CompleteAll();
  int Complete(const Object& target);
  int Complete(std::string_view id);
  int PauseAll();
  int Pause(const Object& target);
  int Pause(std::string_view id);
  // Resumes paused tweens; completed ones stay as they are.
  int PlayAll();
  int Play(const Object& target);
  int Play(std::string_view id);

  // Top-level tweens not yet killed.
  int ActiveCount() const;

 private:
  void Update();
  template <typename Match, typename Operation>
  int Each(Match match, Operation operation);

  Engine& engine_;
  Event<>::Token update_token_;
  std::vector<std::shared_ptr<detail::TweenNode>> tweens_;
  RandomGenerator random_;
};

}  // namespace engine::tween
