#pragma once

#include <gtest/gtest.h>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/object_template.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::testing {

// A fresh scene whose downloaded bundles are made in memory; every bundle and
// template is gone when the test ends.
class BundleTest : public CoreTest {
 protected:
  ~BundleTest() override {
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::TemplateRegistry::Instance().Clear();
  }

  static engine::AssetBundle* Open(const engine::AssetBundleWriter& writer) {
    auto result = engine::AssetBundle::LoadFromMemory(writer.Finish());
    EXPECT_TRUE(result) << result.error;
    return result.bundle;
  }
};

}  // namespace zarvo::vrell::testing
