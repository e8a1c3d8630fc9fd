/*
 * Places a board from its table row and passes taps on to the subclass hook; the pop-up gets its
 * data only when the UI root exists.
 */
#include "src/world/bank_object_base.h"

#include "src/ui/ui_root.h"

namespace zarvo::vrell::World {

void OpenVqAdsDetail(const std::any& data) {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  if (root == nullptr) return;
  if (Ui::Common::UiBase* popup = root->GetOpenUi(Common::Ui_Type::Ui_Pop_VQ_AdsDetail)) popup->SetDataValue(data);
}

void BankObjectBase::SetInit(engine::Transform& parent, const Data::VqAdObjectData& data) {
  myTransform = &transform();
  _vqObjectData = data;
  myTransform->SetParent(&parent, false);
  myTransform->set_localPosition(data.pos);
  myTransform->set_localEulerAngles(data.rot);
  myTransform->set_localScale(data.scale);
  // Runs last, so an override already finds the row stored and the transform placed.
  OnStartAction();
}

void BankObjectBase::OnTouchAction() {
  if (_vqObjectData && _vqObjectData->isEvent) TouchAction();
}

}  // namespace zarvo::vrell::World
