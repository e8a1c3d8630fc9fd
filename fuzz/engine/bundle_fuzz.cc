// Feeds arbitrary bytes to the bundle reader: it must refuse or open them
// without crashing, and whatever it opens must be readable.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto result = engine::AssetBundle::LoadFromMemory(std::span(data, size));
  if (!result) return 0;
  for (const auto& name : result.bundle->GetAllAssetNames()) {
    if (auto text = result.bundle->LoadAsset<engine::TextAsset>(name)) (void)text->bytes().size();
    if (auto sprite = result.bundle->LoadAsset<engine::Sprite>(name)) (void)sprite->pivot();
    if (auto material = result.bundle->LoadAsset<engine::Material>(name)) (void)material->color();
  }
  result.bundle->Unload(true);
  return 0;
}
