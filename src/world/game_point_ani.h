#pragma once

#include <deque>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"

namespace zarvo::vrell::Ui {

// The floating point labels of the e-bike game: each shown label plays its
// animation once and waits, hidden, to be shown again.
class GamePointAni : public engine::Component {
 public:
  GamePointAni() : Component(false) {}

  // Every animated child label goes into the queue, hidden.
  void SetInit();
  // A queued label, or a new one from the label template, shows the text and
  // plays its animation from the start.
  void ShowAni(const std::string& text);
  // The animation's end: the label is hidden and queued.
  void AniEndCallBack(engine::GameObject& label);

  // The label template: an animated text with its animation-event relay.
  engine::ObjectTemplate _txtPoint;
  std::deque<engine::Handle<engine::GameObject>> _queuePoint;
};

}  // namespace zarvo::vrell::Ui
