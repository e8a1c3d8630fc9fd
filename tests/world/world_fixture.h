#pragma once

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/world/game_state_world.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {

// The UI root's scene with the world's state root, active, holding the world state.
class WorldTest : public UiTest {
 protected:
  WorldTest() {
    engine::GameObject& root = engine::GameObject::Create("objStateWorld");
    system::HierarchyMgr::Instance().objStateWorld = &root;
    world = &root.AddComponent<GameManager::GameStateWorld>();
  }

  GameManager::GameStateWorld* world = nullptr;
};

}  // namespace zarvo::vrell::testing
