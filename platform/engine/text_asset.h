#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/engine/asset.h"

namespace engine {

// A text or binary file shipped as an asset (tables, CSV, scrambled data).
// The text is the bytes read as UTF-8.
class TextAsset final : public Asset {
 public:
  TextAsset(std::string name, std::string contents) : Asset(std::move(name)), contents_(std::move(contents)) {}

  const std::string& text() const { return contents_; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
  }

 private:
  std::string contents_;
};

}  // namespace engine
