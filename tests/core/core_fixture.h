#pragma once

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "src/core/singleton.h"

namespace zarvo::vrell::testing {

// A fresh scene and fresh plain singletons for every test.
class CoreTest : public ::testing::Test {
 protected:
  ~CoreTest() override { Util::SingletonRegistry::ReleaseAll(); }

  engine::Engine engine;
};

}  // namespace zarvo::vrell::testing
