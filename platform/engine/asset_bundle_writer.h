#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template_asset.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/texture.h"

namespace engine {

// Writes a bundle file that AssetBundle reads (tests, the content server and
// tools make bundles with it). Sprites and materials refer to their textures
// by name, so the bundle must hold those textures too.
class AssetBundleWriter {
 public:
  explicit AssetBundleWriter(std::string bundleName) : bundle_name_(std::move(bundleName)) {}

  // Each returns false, adding nothing, when the asset does not fit the
  // format (a name or data over 4 GiB).
  bool Add(const TextAsset& asset);
  bool Add(const Texture2D& asset);
  bool Add(const Sprite& asset);
  bool Add(const AudioClip& asset);
  bool Add(const Material& asset);
  bool Add(const TemplateAsset& asset);

  std::vector<std::uint8_t> Finish() const;
  // Writes the file whole; false when it cannot be written.
  bool WriteFile(const std::string& path) const;

 private:
  class Body;
  bool Append(std::uint8_t kind, const std::string& name, const Body& body);

  std::string bundle_name_;
  std::uint32_t count_ = 0;
  std::vector<std::uint8_t> entries_;
};

}  // namespace engine
