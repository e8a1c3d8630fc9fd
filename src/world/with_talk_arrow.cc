/*
 * Bobs the image between its starting height and _end_Value; Awake must record the start before
 * OnEnable first resets to it.
 */
#include "src/world/with_talk_arrow.h"

#include "platform/tween/transform_tweens.h"

namespace zarvo::vrell::World {

void WithTalk_Arrow::Awake() {
  if (_trs_Image) _origin_Position = _trs_Image->localPosition();
}

void WithTalk_Arrow::OnEnable() {
  // The tween starts from the current height, so a leftover offset would shorten the bob.
  ResetImage();
  if (!_trs_Image) return;
  _tween = engine::tween::LocalMoveY(*_trs_Image, _end_Value, kBobSeconds).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void WithTalk_Arrow::OnDisable() { ResetImage(); }

void WithTalk_Arrow::ResetImage() {
  _tween.Kill();
  if (_trs_Image) _trs_Image->set_localPosition(_origin_Position);
}

}  // namespace zarvo::vrell::World
