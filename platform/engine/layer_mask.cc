/*
 * Keeps one process-wide table of layer names, seeded from the fixed built-in list, and answers
 * name and index lookups from it while refusing to rename built-in entries.
 */
#include "platform/engine/layer_mask.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The engine's built-in layers; the rest are free for the project.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kBuiltinNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

// Indexes without a check, so the caller tests the range first, as SetLayerName does by
// short-circuit.
bool IsBuiltin(int layer) { return !kBuiltinNames[static_cast<std::size_t>(layer)].empty(); }

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> initial;
    for (std::size_t i = 0; i < initial.size(); ++i) initial[i] = kBuiltinNames[i];
    return initial;
  }();
  return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
  // Unnamed layers hold empty strings, so an empty query would otherwise match the first of them.
  if (layerName.empty()) return -1;
  const auto& names = Names();
  // Searches upwards, so the lowest layer wins when two share a name.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names[static_cast<std::size_t>(layer)] == layerName) return layer;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string layerName) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltin(layer)) return false;
  Names()[static_cast<std::size_t>(layer)] = std::move(layerName);
  return true;
}

}  // namespace engine
