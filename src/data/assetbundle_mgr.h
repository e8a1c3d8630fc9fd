#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace zarvo::vrell::Data {

// Brings the device's asset bundles up to date with the content server and
// opens them. Made when the scene is assembled; its callers reach it through
// Instance.
class AssetbundleMgr : public engine::Component {
 public:
  AssetbundleMgr();

  // The component of the scene, or null before it is made.
  static AssetbundleMgr* Instance() { return instance_.get(); }

  void SetPatchUrl(const std::string& url) { patch_url = url; }

  // The base address of the bundle folder on the content server: the built-in
  // one until the start-up flow sets the one the servers name.
  std::string patch_url;

 protected:
  void Awake() override;

 private:
  static inline engine::Handle<AssetbundleMgr> instance_;
};

}  // namespace zarvo::vrell::Data
