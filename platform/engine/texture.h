#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/asset.h"

namespace engine {

// Base of the image assets: nothing is drawn, so a texture is its size.
class Texture : public Asset {
 public:
  int width() const { return width_; }
  int height() const { return height_; }

 protected:
  Texture(std::string name, int width, int height)
      : Asset(std::move(name)), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {}

 private:
  int width_;
  int height_;
};

// An image with its encoded data as shipped (may be empty).
class Texture2D final : public Texture {
 public:
  Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> data = {})
      : Texture(std::move(name), width, height), data_(std::move(data)) {}

  std::span<const std::uint8_t> GetRawTextureData() const { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

}  // namespace engine
