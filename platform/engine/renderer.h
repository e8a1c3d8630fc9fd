#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"

namespace engine {

// Shows an object with materials. Nothing is drawn: a renderer keeps its
// switch (the component's enabled flag) and its materials. The shared
// materials may be used by many renderers; material() and materials() give
// this renderer its own copies first, as the engine does, so changing them
// leaves the others alone.
class Renderer : public Component {
 public:
  Renderer() : Component(false) {}

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_materials_; }
  void set_sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first shared material, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  void set_sharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of the first material (made on first use and
  // named "<name> (Instance)"), or null when it has none.
  std::shared_ptr<Material> material();
  // Taken as given, not copied.
  void set_material(std::shared_ptr<Material> material) { set_sharedMaterial(std::move(material)); }
  // Own copies of every material.
  std::vector<std::shared_ptr<Material>> materials();
  void set_materials(std::vector<std::shared_ptr<Material>> materials) { set_sharedMaterials(std::move(materials)); }

 private:
  std::shared_ptr<Material>& Instance(std::size_t slot);

  std::vector<std::shared_ptr<Material>> shared_materials_;
  // Copies this renderer made; a slot holding one of them is already its own.
  std::vector<std::shared_ptr<Material>> instances_;
};

class MeshRenderer final : public Renderer {};

class SkinnedMeshRenderer final : public Renderer {};

// Shows a sprite, tinted and optionally mirrored.
class SpriteRenderer final : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  bool flipX() const { return flip_x_; }
  void set_flipX(bool value) { flip_x_ = value; }
  bool flipY() const { return flip_y_; }
  void set_flipY(bool value) { flip_y_ = value; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine
