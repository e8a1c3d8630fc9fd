/*
 * Manages a renderer's material slots and the private copies made from them. Asking for a material
 * swaps the slot's shared one for a copy, which is also remembered in a second list. Assigning
 * materials prunes that list, so it holds only copies still in a slot.
 */
#include "platform/engine/renderer.h"

#include <algorithm>
#include <utility>

namespace engine {

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_materials_ = std::move(materials);
  // Copies no longer shown are dropped, as assigning materials releases them.
  std::erase_if(instances_, [this](const std::shared_ptr<Material>& instance) {
    return std::find(shared_materials_.begin(), shared_materials_.end(), instance) == shared_materials_.end();
  });
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return shared_materials_.empty() ? nullptr : shared_materials_.front();
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> material) {
  // Works on a copy of the list so that slots after the first survive and the pruning in
  // set_sharedMaterials runs.
  std::vector<std::shared_ptr<Material>> materials = shared_materials_;
  if (materials.empty()) {
    materials.push_back(std::move(material));
  } else {
    materials.front() = std::move(material);
  }
  set_sharedMaterials(std::move(materials));
}

std::shared_ptr<Material>& Renderer::Instance(std::size_t slot) {
  std::shared_ptr<Material>& material = shared_materials_[slot];
  // A null slot has nothing to copy, and a slot already holding a copy keeps it, so repeated calls
  // don't stack up "(Instance)" suffixes.
  if (!material || std::find(instances_.begin(), instances_.end(), material) != instances_.end()) return material;
  auto copy = std::make_shared<Material>(*material);
  copy->set_name(material->name() + " (Instance)");
  instances_.push_back(copy);
  // The slot itself now holds the copy, so sharedMaterial() returns it as well. One material in
  // two slots ends up as two separate copies.
  material = std::move(copy);
  return material;
}

std::shared_ptr<Material> Renderer::material() { return shared_materials_.empty() ? nullptr : Instance(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t slot = 0; slot < shared_materials_.size(); ++slot) Instance(slot);
  return shared_materials_;
}

}  // namespace engine
