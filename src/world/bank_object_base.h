#pragma once

#include <any>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "src/data/vq_ad_object_data.h"

namespace zarvo::vrell::World {

// Opens the partner-bank advert pop-up and hands it `data`: a board's row or
// a world surface's advert type.
void OpenVqAdsDetail(const std::any& data);

// A partner-bank advert board placed inside a building from its table row.
class BankObjectBase : public engine::Component {
 public:
  BankObjectBase() : Component(false) {}

  // Keeps the row and places the board under `parent` at the row's local
  // position, rotation and scale.
  virtual void SetInit(engine::Transform& parent, const Data::VqAdObjectData& data);
  virtual void OnStartAction() {}
  virtual void TouchAction() {}

  // A tap on the board: only a board whose row is an event reacts.
  void OnTouchAction();

  std::optional<Data::VqAdObjectData> _vqObjectData;
  engine::Handle<engine::Transform> myTransform;
};

}  // namespace zarvo::vrell::World
