/*
 * Stores scene lighting values for the engine that is current. Each accessor fetches the state
 * afresh, so making another engine current changes which settings are read and written. The
 * setters keep what they are given, without clamping or checks.
 */
#include "platform/engine/render_settings.h"

#include <utility>

#include "platform/engine/engine.h"

namespace engine {

namespace {

struct RenderSettingsState : EngineService {
  // Starts null, meaning no sky material. The state shares ownership, so a material set here lives
  // at least until it is replaced.
  std::shared_ptr<Material> skybox;
  // The engine's defaults for a new scene.
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
};

// Goes through the current engine on every call; caching the reference in a static would tie all
// engines to one state.
RenderSettingsState& State() { return Engine::Current().Service<RenderSettingsState>(); }

}  // namespace

std::shared_ptr<Material> RenderSettings::skybox() { return State().skybox; }
void RenderSettings::set_skybox(std::shared_ptr<Material> material) { State().skybox = std::move(material); }
Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::set_ambientLight(const Color& color) { State().ambientLight = color; }
bool RenderSettings::fog() { return State().fog; }
void RenderSettings::set_fog(bool enabled) { State().fog = enabled; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::set_fogColor(const Color& color) { State().fogColor = color; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::set_fogDensity(float density) { State().fogDensity = density; }

}  // namespace engine
