#pragma once

#include <memory>

#include "platform/engine/color.h"
#include "platform/engine/material.h"

namespace engine {

// The scene's lighting settings, kept per engine.
struct RenderSettings {
  // The scene's current sky material, or null.
  static std::shared_ptr<Material> skybox();
  static void set_skybox(std::shared_ptr<Material> material);
  static Color ambientLight();
  static void set_ambientLight(const Color& color);
  static bool fog();
  static void set_fog(bool enabled);
  static Color fogColor();
  static void set_fogColor(const Color& color);
  static float fogDensity();
  static void set_fogDensity(float density);
};

}  // namespace engine
