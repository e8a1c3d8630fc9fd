#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/asset.h"

namespace engine {

// The assets built into the application, by path ("Sound/title_bgm"). The
// app registers them at assembly; they live for the process.
struct Resources {
  // Null when nothing of kind T is registered at the path.
  template <typename T = Asset>
  static std::shared_ptr<T> Load(std::string_view path) {
    return FirstAssetOf<T>(AssetsAt(path));
  }

  // Several assets may share a path when their kinds differ.
  static void Register(std::string path, std::shared_ptr<Asset> asset);
  static void Clear();

 private:
  static const std::vector<std::shared_ptr<Asset>>& AssetsAt(std::string_view path);
};

}  // namespace engine
