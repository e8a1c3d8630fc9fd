#pragma once

#include <functional>
#include <memory>

#include "platform/tween/tween.h"

namespace engine::tween {

namespace detail {
class SequenceNode;
}

// A timeline of tweens, intervals and callbacks played as one tween. Its
// contents are set before it starts; a tween put in it stops being top level
// and must not have started. A tween's own delay shifts it on the timeline.
// Where tweens overlap, the later one wins; callbacks and the children's
// callbacks fire in timeline order, also on the way back of a yoyo. Its
// timeline is linear unless it is given an ease.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the same place as the tween last appended, inserted or prepended.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  // At the start, moving everything else later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float atPosition, Callback callback);

 private:
  friend Sequence NewSequence();
  explicit Sequence(const std::shared_ptr<detail::TweenNode>& node) : Tween(node) {}
  // The sequence while its contents can still be set.
  detail::SequenceNode* Editable() const;
};

// A new, empty sequence, playing from the next tween update on.
Sequence NewSequence();

// Calls `callback` after `delay` seconds, as a tween (so it can be killed).
Tween DelayedCall(float delay, Tween::Callback callback, bool unscaledTime = false);

}  // namespace engine::tween
