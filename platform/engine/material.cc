/*
 * Stores a material's properties in three maps keyed by name: floats, vectors and texture slots.
 * Integers pass through the float store and colours through the vector store, so each such pair
 * shares one value per name. Setters create or overwrite an entry, while getters only look and
 * fall back to a default, so reading never adds a property.
 */
#include "platform/engine/material.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

// Searches by string_view without building a std::string, which the maps' std::less<> comparison
// permits. The pointer refers to the stored value itself and lasts only as long as the entry.
template <typename Map>
auto Lookup(const Map& map, std::string_view name) -> decltype(&map.begin()->second) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

template <typename Map, typename Value>
void Store(Map& map, std::string_view name, Value value) {
  auto it = map.find(name);
  if (it == map.end()) {
    map.emplace(std::string(name), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

}  // namespace

Material::Material(std::string name, std::string shaderName)
    : Asset(std::move(name)), shader_name_(std::move(shaderName)) {}

bool Material::HasProperty(std::string_view name) const {
  // A texture slot counts even when only its offset or scale was set and it holds no texture.
  return Lookup(floats_, name) || Lookup(vectors_, name) || Lookup(textures_, name);
}

void Material::SetFloat(std::string_view name, float value) { Store(floats_, name, value); }

float Material::GetFloat(std::string_view name) const {
  const float* value = Lookup(floats_, name);
  return value ? *value : 0.0f;
}

// Kept as a float, so the stored value is read back rounded as the engine does.
int Material::GetInt(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }

void Material::SetVector(std::string_view name, const Vector4& value) { Store(vectors_, name, value); }

Vector4 Material::GetVector(std::string_view name) const {
  const Vector4* value = Lookup(vectors_, name);
  return value ? *value : Vector4::zero();
}

void Material::SetColor(std::string_view name, const Color& value) {
  SetVector(name, Vector4(value.r, value.g, value.b, value.a));
}

Color Material::GetColor(std::string_view name) const {
  const Vector4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}

// Creates the slot on first use, so a texture, its offset and its scale can be set in any order
// without one resetting the others.
Material::TextureSlot& Material::Slot(std::string_view name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) it = textures_.emplace(std::string(name), TextureSlot{}).first;
  return it->second;
}

const Material::TextureSlot* Material::FindSlot(std::string_view name) const { return Lookup(textures_, name); }

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Slot(name).texture = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) { Slot(name).offset = offset; }

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot ? slot->offset : Vector2::zero();
}

void Material::SetTextureScale(std::string_view name, const Vector2& scale) { Slot(name).scale = scale; }

// A missing slot answers with the same scale of one that a fresh slot has.
Vector2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot ? slot->scale : Vector2::one();
}

}  // namespace engine
