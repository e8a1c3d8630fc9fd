/*
 * Finds scene objects by path under a state root and remembers the hits, by place number for fixed
 * places and by key for configured ones.
 */
#include "src/core/hierarchy_mgr.h"

namespace zarvo::vrell::system {

namespace {

engine::GameObject* FindUnder(const engine::Handle<engine::GameObject>& root, const std::string& path) {
  if (!root) return nullptr;
  engine::Transform* found = root->transform().Find(path);
  return found ? &found->gameObject() : nullptr;
}

}  // namespace

engine::GameObject* HierarchyMgr::Lookup(Place place, const std::string& path,
                                         const engine::Handle<engine::GameObject>& root) {
  auto& cached = cache_[place];
  // Path and root are consulted only while the cached handle is empty, so changing a path later
  // does not move a place already found.
  if (!cached) cached = FindUnder(root, path);
  return cached.get();
}

engine::GameObject* HierarchyMgr::GetObjectOfKey(const std::string& key) {
  if (!key_cache_) key_cache_.emplace();
  // An entry whose handle has become empty falls through to a new search, whose result replaces it
  // below.
  if (auto it = key_cache_->find(key); it != key_cache_->end() && it->second) return it->second.get();
  std::optional<std::string> path = scene_path_source_ ? scene_path_source_(key) : std::nullopt;
  if (!path) return nullptr;
  engine::GameObject* found = FindUnder(objStateWorld, *path);
  if (found) (*key_cache_)[key] = found;
  return found;
}

}  // namespace zarvo::vrell::system
