#pragma once

#include <string>
#include <string_view>

#include "platform/engine/game_object.h"

namespace zarvo::vrell::Data {

// Makes the scene object of a pooled class from the template of that name.
class IFactoryBase {
 public:
  virtual ~IFactoryBase() = default;
  // `type` is the full type name of the requested class; null when this
  // factory does not make it or the template is missing.
  virtual engine::GameObject* CreateObj(std::string_view type, const std::string& name) = 0;
};

}  // namespace zarvo::vrell::Data
