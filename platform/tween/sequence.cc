#include "platform/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_node.h"

namespace engine::tween {
namespace detail {

class SequenceNode final : public TweenNode {
 public:
  SequenceNode() : TweenNode(0) { ease = Ease::Linear; }

  bool CanTake(const TweenNode& child) const {
    return !started() && !killed() && !nested() && &child != this && !child.killed() && !child.nested() &&
           !child.started();
  }

  // Places `child` (its delay included) at `at`, after the items that start
  // no later than it, or before every item when `first`.
  void Insert(double at, std::shared_ptr<TweenNode> child, bool first = false) {
    child->parent_ = this;
    const double start = at + child->delay;
    const double end = start + child->FullDuration();
    last_at_ = at;
    duration_ = std::max(duration_, end);
    Place({at, start, end, std::move(child), nullptr}, first);
  }

  void InsertCallback(double at, Callback callback) {
    duration_ = std::max(duration_, at);
    Place({at, at, at, nullptr, std::move(callback)}, false);
  }

  // Moves everything later by `seconds`, leaving room at the start.
  void Shift(double seconds) {
    for (Item& item : items_) {
      item.at += seconds;
      item.start += seconds;
      item.end += seconds;
    }
    last_at_ += seconds;
    duration_ += seconds;
  }

  void Extend(double seconds) { duration_ += seconds; }
  double last_at() const { return last_at_; }

 protected:
  void Apply(int loop, double time, bool fire) override {
    if (loop != last_loop_ && loopType != LoopType::Yoyo) {
      // A new loop starts over: children back to their start, callbacks armed.
      for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->tween) item->tween->Rewound();
      }
      playhead_ = -1;
    }
    last_loop_ = loop;
    double t = LoopTime(loop, time);
    if (ease != Ease::Linear && duration_ > 0) t = Evaluate(ease, static_cast<float>(t / duration_)) * duration_;
    Sweep(Snap(t), fire);
  }

  void Reset() override {
    playhead_ = -1;
    last_loop_ = 0;
  }

  void MarkKilled() override {
    TweenNode::MarkKilled();
    for (Item& item : items_) {
      if (item.tween) item.tween->MarkKilled();
    }
  }

 private:
  struct Item {
    double at;     // where it was put
    double start;  // where it begins (after its own delay)
    double end;
    std::shared_ptr<TweenNode> tween;  // or a callback
    Callback callback;
  };

  void Place(Item item, bool first) {
    auto position = first ? items_.begin()
                          : std::upper_bound(items_.begin(), items_.end(), item.start,
                                             [](double start, const Item& other) { return start < other.start; });
    items_.insert(position, std::move(item));
  }

  // A time within the slack of a mark is taken as the mark, so a callback
  // and the tweens ending there agree on whether it was reached.
  double Snap(double t) const {
    t = std::clamp(t, 0.0, duration_);
    if (duration_ - t < kTimeSlack) return duration_;
    for (const Item& item : items_) {
      for (double mark : {item.start, item.end}) {
        if (std::abs(t - mark) < kTimeSlack) return mark;
      }
    }
    return t;
  }

  // Moves the playhead to `t`, visiting the items in timeline order (in
  // reverse when going back). A callback fires when the playhead passes its
  // mark; a tween is moved once the playhead has reached its start.
  void Sweep(double t, bool fire) {
    const std::uint64_t run = generation();
    const double from = playhead_;
    playhead_ = t;
    const bool forward = t >= from;
    const std::size_t count = items_.size();
    for (std::size_t n = 0; n < count; ++n) {
      Item& item = items_[forward ? n : count - 1 - n];
      if (!item.tween) {
        const bool passed = forward ? from < item.at && item.at <= t : t <= item.at && item.at < from;
        if (passed && fire && !Call(item.callback, run)) return;
        continue;
      }
      TweenNode& child = *item.tween;
      // Forward, a child waits until the playhead reaches its start (and a
      // rewind leaves unread one that never started); back, only a child the
      // playhead had passed into has anything to undo.
      const bool untouched = forward ? t < item.start || (!fire && !child.started())
                                     : !child.started() || from < item.start;
      if (child.killed() || untouched) continue;
      child.Goto(t - item.start, fire);
      if (Interrupted(run)) return;
    }
  }

  std::vector<Item> items_;  // by start; equal starts in the order put
  double last_at_ = 0;
  double playhead_ = -1;  // before the start: callbacks at 0 are still ahead
  int last_loop_ = 0;
};

}  // namespace detail

detail::SequenceNode* Sequence::Editable() const {
  auto* node = static_cast<detail::SequenceNode*>(Live());
  return node && !node->started() && !node->nested() ? node : nullptr;
}

namespace {

// The tween of `node` if `sequence` may take it.
std::shared_ptr<detail::TweenNode> Child(detail::SequenceNode* sequence, const std::weak_ptr<detail::TweenNode>& node) {
  auto child = node.lock();
  return sequence && child && sequence->CanTake(*child) ? child : nullptr;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  auto* sequence = Editable();
  if (auto child = Child(sequence, tween.node_)) sequence->Insert(sequence->duration(), std::move(child));
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  auto* sequence = Editable();
  if (auto child = Child(sequence, tween.node_)) sequence->Insert(sequence->last_at(), std::move(child));
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  auto* sequence = Editable();
  if (auto child = Child(sequence, tween.node_)) sequence->Insert(atPosition, std::move(child));
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  auto* sequence = Editable();
  if (auto child = Child(sequence, tween.node_)) {
    sequence->Shift(child->delay + child->FullDuration());
    sequence->Insert(0, std::move(child), true);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* sequence = Editable()) sequence->Extend(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto* sequence = Editable()) sequence->Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (auto* sequence = Editable()) sequence->InsertCallback(sequence->duration(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
  if (auto* sequence = Editable()) sequence->InsertCallback(atPosition, std::move(callback));
  return *this;
}

Sequence NewSequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  TweenManager::Current().Add(node);
  return Sequence(node);
}

Tween DelayedCall(float delay, Tween::Callback callback, bool unscaledTime) {
  return NewSequence().AppendInterval(delay).AppendCallback(std::move(callback)).SetUnscaledTime(unscaledTime);
}

}  // namespace engine::tween
