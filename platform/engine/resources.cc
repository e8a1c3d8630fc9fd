/*
 * Keeps registered assets in one process-wide map from path to list, shared by all engines.
 */
#include "platform/engine/resources.h"

#include <functional>
#include <map>
#include <utility>

namespace engine {

namespace {

std::map<std::string, std::vector<std::shared_ptr<Asset>>, std::less<>>& Store() {
  // Built on first use, so registering during static initialisation works. The transparent
  // comparator lets find() take a string_view without building a string.
  static std::map<std::string, std::vector<std::shared_ptr<Asset>>, std::less<>> store;
  return store;
}

}  // namespace

void Resources::Register(std::string path, std::shared_ptr<Asset> asset) {
  if (asset) Store()[std::move(path)].push_back(std::move(asset));
}

void Resources::Clear() { Store().clear(); }

const std::vector<std::shared_ptr<Asset>>& Resources::AssetsAt(std::string_view path) {
  // Gives a missing path something lasting to return by reference.
  static const std::vector<std::shared_ptr<Asset>> kNone;
  auto it = Store().find(path);
  return it == Store().end() ? kNone : it->second;
}

}  // namespace engine
