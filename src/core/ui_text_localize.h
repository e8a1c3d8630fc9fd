#pragma once

#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::Common {

// Puts the text of a key, set in the scene data, on the label of its object
// each time the object is activated.
class UITextLocalize : public engine::Component {
 public:
  explicit UITextLocalize(std::string id = {}) : Component(false), stringID(std::move(id)) {}

  std::string stringID;

 protected:
  void Awake() override { targetText = GetComponent<engine::ui::Text>(); }
  void OnEnable() override;

 private:
  engine::Handle<engine::ui::Text> targetText;
};

}  // namespace zarvo::vrell::Common
