// A world video takes the banners away while it plays: the banner on show
// stops, what comes meanwhile waits, and the end of the video (also the end
// of one that never started) shows them again.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_broadcast.h"
#include "src/world/game_world.h"
#include "src/world/world_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell {
namespace {

using Ui::Common::BroadcastManager;
using World::Game_World;

class WorldVideoBannerTest : public testing::UiTest {
 protected:
  WorldVideoBannerTest() : UiTest({"UI_YoutubeCount"}) {
    engine::GameObject& root = engine::GameObject::Create("objStateWorld");
    root.SetActive(false);
    system::HierarchyMgr::Instance().objStateWorld = &root;
    World::WorldAssembly::Assemble();
    player = Game_World::_inst->_adYoutubeCtr.get();
  }

  static BroadcastManager& Banners() { return BroadcastManager::Instance(); }
  static std::string OnShow() {
    UIBroadcast* view = Banners().ui_Broadcast();
    if (view == nullptr || !view->gameObject().activeSelf() || !view->curMessage()) return {};
    return view->curMessage()->message;
  }

  engine::VideoPlayer* player = nullptr;
};

TEST_F(WorldVideoBannerTest, APlayingVideoHidesTheBannersUntilItEnds) {
  player->set_headless({.length = 2.0});
  Banners().AddMessage("before", BroadcastManager::kSystemOrder);
  Game_World::_inst->ShowYouTubeAd("https://video.test/ad", 0, nullptr, true);
  Run(0.1f);
  EXPECT_TRUE(Game_World::_inst->_is_Playing_Video);
  EXPECT_EQ(OnShow(), "") << "the banner on show stops when the video starts";
  Banners().AddMessage("during", BroadcastManager::kSystemOrder);
  Run(1.0f);
  EXPECT_EQ(OnShow(), "");
  Run(1.5f);
  EXPECT_FALSE(Game_World::_inst->_is_Playing_Video);
  EXPECT_EQ(OnShow(), "during");
}

TEST_F(WorldVideoBannerTest, AVideoThatNeverStartsGivesTheBannersBackWithTheWorld) {
  player->set_headless({.stalled = true});
  Game_World::_inst->ShowYouTubeAd("https://video.test/stuck", 0, nullptr, true);
  Banners().HideBroadcastUI();  // as a started video would have
  Banners().AddMessage("waiting", BroadcastManager::kSystemOrder);
  Run(Game_World::kVideoStartTimeOutSeconds + 0.2f);
  EXPECT_FALSE(Banners().Force_Disable);
  EXPECT_EQ(OnShow(), "waiting");
}

}  // namespace
}  // namespace zarvo::vrell
