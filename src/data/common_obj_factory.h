#pragma once

#include <string>
#include <string_view>

#include "src/core/singleton.h"
#include "src/data/i_factory_base.h"

namespace zarvo::vrell::Data {

// Makes the world's pooled objects: a copy of the named template from the
// downloaded bundles, placed in the scene.
class CommonObjFactory : public IFactoryBase, public Util::Singleton<CommonObjFactory> {
 public:
  // The pooled classes this factory makes, by full type name, in the order
  // they are compared.
  static constexpr std::string_view kActorForm = "zarvo.vrell.World.ActorForm";
  static constexpr std::string_view kStaticForm = "zarvo.vrell.World.StaticForm";
  static constexpr std::string_view kFxObject = "zarvo.vrell.World.FxObject";
  static constexpr std::string_view kActorFormUI = "zarvo.vrell.World.ActorFormUI";
  static constexpr std::string_view kEquipmentForm = "zarvo.vrell.World.EquipmentForm";

  engine::GameObject* CreateObj(std::string_view type, const std::string& name) override;

  engine::GameObject* CreateWorldPawn(const std::string& name) { return CreateFromTemplate(name); }
  engine::GameObject* CreateItem(const std::string& name) { return CreateFromTemplate(name); }
  engine::GameObject* CreateFxObject(const std::string& name) { return CreateFromTemplate(name); }
  engine::GameObject* CreateWorldPawnUI(const std::string& name) { return CreateFromTemplate(name); }
  engine::GameObject* CreateEquipment(const std::string& name) { return CreateFromTemplate(name); }

 private:
  friend class Util::Singleton<CommonObjFactory>;
  CommonObjFactory() = default;

  // Null when no open bundle holds the template.
  static engine::GameObject* CreateFromTemplate(const std::string& name);
};

}  // namespace zarvo::vrell::Data
