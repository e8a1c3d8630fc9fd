#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/asset.h"
#include "platform/engine/color.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector4.h"

namespace engine {

// A shader name and named properties. As in the engine, colours and vectors
// share one store (a colour reads back as a vector and the other way round),
// integers are kept as floats, and textures carry an offset and a scale.
// Reading a property that was never set gives its zero value.
class Material final : public Asset {
 public:
  struct TextureSlot {
    std::shared_ptr<Texture> texture = {};
    Vector2 offset = Vector2::zero();
    Vector2 scale = Vector2::one();
  };

  // The render queue that means "the shader's own".
  static constexpr int kShaderRenderQueue = -1;

  explicit Material(std::string name, std::string shaderName = "Standard");
  // A copy with the same name, shader and properties: what a renderer makes
  // when it is asked for its own instance.
  Material(const Material& source) = default;
  Material& operator=(const Material&) = delete;

  const std::string& shaderName() const { return shader_name_; }
  void set_shaderName(std::string name) { shader_name_ = std::move(name); }

  // The queue set on the material, or the shader's (2000, opaque geometry).
  int renderQueue() const { return render_queue_ == kShaderRenderQueue ? 2000 : render_queue_; }
  void set_renderQueue(int queue) { render_queue_ = queue; }

  bool HasProperty(std::string_view name) const;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view name) const;

  // The shorthands of the engine's standard properties.
  Color color() const { return GetColor("_Color"); }
  void set_color(const Color& value) { SetColor("_Color", value); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void set_mainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void set_mainTextureOffset(const Vector2& offset) { SetTextureOffset("_MainTex", offset); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void set_mainTextureScale(const Vector2& scale) { SetTextureScale("_MainTex", scale); }

  // The stores, in name order (the bundle writer reads them).
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
  const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

 private:
  TextureSlot& Slot(std::string_view name);
  const TextureSlot* FindSlot(std::string_view name) const;

  std::string shader_name_;
  int render_queue_ = kShaderRenderQueue;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
