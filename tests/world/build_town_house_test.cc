/*
 * Checks that entering a town house shows its interiors only when the player's fishing achievement
 * has the value 1. Each case rewrites the shared player data, calls RoomEnter on a house with two
 * interiors and reads their active flags.
 */
#include "src/world/build_town_house.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::World {
namespace {

class BuildTownHouseTest : public ::testing::Test {
 protected:
  BuildTownHouseTest() {
    house = &engine::GameObject::Create("My_Home_2").AddComponent<Build_TownHouse>();
    for (int i = 0; i < 2; ++i) {
      auto& interior = engine::GameObject::Create("Interior", &house->transform()).AddComponent<Build_House_Interior>();
      interior.InteriorPos_idx = i;
      house->listRoomInterior.emplace_back(&interior);
    }
  }
  // This body runs before the engine member is destroyed, so the singletons are released while the
  // engine still exists.
  ~BuildTownHouseTest() override { Util::SingletonRegistry::ReleaseAll(); }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& interior : house->listRoomInterior) shown.push_back(interior->gameObject().activeSelf());
    return shown;
  }

  engine::Engine engine;
  Build_TownHouse* house = nullptr;
};

TEST_F(BuildTownHouseTest, TheInteriorsShowOnlyToTheFishingMaster) {
  struct Case {
    std::optional<std::uint8_t> fishingGod;  // no achievements when absent
    bool shown;
  };
  auto& achievements = Player::PlayerData::Instance().achievementData;
  // Hidden cases stand between two shown ones, so the last proves that RoomEnter turns interiors
  // back on. The 2 shows that being non-zero is not enough.
  for (const Case& c : {Case{1, true}, Case{std::nullopt, false}, Case{0, false}, Case{2, false}, Case{1, true}}) {
    achievements.reset();
    if (c.fishingGod) achievements.emplace().fishing_god = *c.fishingGod;
    house->RoomEnter();
    EXPECT_EQ(Shown(), std::vector<bool>(2, c.shown)) << (c.fishingGod ? int(*c.fishingGod) : -1);
  }
}

}  // namespace
}  // namespace zarvo::vrell::World
