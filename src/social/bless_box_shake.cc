/*
 * Switches on the pre-effects and moves the question object to its end position; when that tween
 * completes, the end effects replace the pre-effects.
 */
#include "src/social/bless_box_shake.h"

#include "platform/tween/transform_tweens.h"

namespace zarvo::vrell::Ui::Common {

void BlessBoxShake::PopEffect() {
  for (const auto& effect : _obj_Pre_Effect) {
    if (effect) effect->SetActive(true);
  }
  if (!_obj_Question) return;
  _obj_Question->SetActive(true);
  // A repeated call kills the running move first, so two tweens do not pull on the same transform.
  _tw_Question.Kill();
  _tw_Question = engine::tween::LocalMove(_obj_Question->transform(), _vec_EndQuestion, 1)
                     .SetEase(engine::tween::Ease::InOutBack)
                     .OnComplete([self = engine::Handle<BlessBoxShake>(this)] {
                       // The component can be destroyed before the tween completes, hence the
                       // handle.
                       if (!self) return;
                       for (const auto& effect : self->_obj_Pre_Effect) {
                         if (effect) effect->SetActive(false);
                       }
                       for (const auto& effect : self->_obj_End_Effect) {
                         if (effect) effect->SetActive(true);
                       }
                     });
}

}  // namespace zarvo::vrell::Ui::Common
