#pragma once

#include <string>
#include <string_view>

namespace engine {

// A set of the 32 scene layers as bits; converts to and from int freely, as
// the game code uses masks and ints interchangeably. Layer names are project
// settings, shared by every engine in the process.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}    // NOLINT: implicit, as in the engine
  constexpr operator int() const { return value; }  // NOLINT: implicit, as in the engine

  // Whether the layer's bit is set; false for layers out of range.
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (static_cast<unsigned>(value) >> layer & 1u) != 0;
  }

  // The layer of that name, or -1.
  static int NameToLayer(std::string_view layerName);
  // The layer's name; empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  template <typename... Names>
  static int GetMask(const Names&... layerNames) {
    return (0 | ... | MaskOf(NameToLayer(layerNames)));
  }

  // Names a user layer (3 and 6..31); the built-in layers keep their names.
  // False when the layer cannot be named.
  static bool SetLayerName(int layer, std::string layerName);

 private:
  static constexpr int MaskOf(int layer) { return layer < 0 ? 0 : static_cast<int>(1u << layer); }
};

}  // namespace engine
