/*
 * Registers one shared accessor under five class names, which GetObject later matches exactly to
 * find the factory.
 */
#include "src/data/factory_mgr.h"

#include "src/data/common_obj_factory.h"

namespace zarvo::vrell::Data {

void FactoryMgr::SetData() {
  const FactoryAccess common = []() -> IFactoryBase& { return CommonObjFactory::Instance(); };
  for (const std::string_view type : {CommonObjFactory::kActorForm, CommonObjFactory::kStaticForm,
                                      CommonObjFactory::kFxObject, CommonObjFactory::kActorFormUI,
                                      CommonObjFactory::kEquipmentForm}) {
    // emplace keeps an entry already present, so a repeated SetData replaces nothing.
    dicFactory.emplace(std::string(type), common);
  }
}

}  // namespace zarvo::vrell::Data
