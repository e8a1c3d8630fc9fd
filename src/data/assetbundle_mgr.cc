#include "src/data/assetbundle_mgr.h"

namespace zarvo::vrell::Data {

namespace {

// The content server is a deployment setting.
constexpr const char* kContentAddress = "https://cdn.example.com/android";

}  // namespace

AssetbundleMgr::AssetbundleMgr() : Component(false), patch_url(kContentAddress) {}

void AssetbundleMgr::Awake() { instance_ = this; }

}  // namespace zarvo::vrell::Data
