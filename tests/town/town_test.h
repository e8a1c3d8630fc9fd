#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "src/core/command_mgr.h"
#include "src/net/protocol_serializer.h"
#include "tests/peers/received_posts.h"
#include "src/town/game_town.h"
#include "src/town/game_town_tiles.h"
#include "src/town/ui_town.h"
#include "tests/ui/ui_fixture.h"

namespace town_test {

// The UI root, the assembled town set up as the world sets it up, a main
// camera and a world touch input to be suspended, the HTTP client pointed at
// a login server on loopback, and every command on the bus recorded.
class TownTest : public zarvo::vrell::testing::UiTest {
 protected:
  static constexpr const char* kScreen = "uiParentTop/UI_Town_new";
  static constexpr const char* kSellPath = "Town/AreaSellInfo";
  static constexpr const char* kMorePath = "Town/MoreInfo";
  static constexpr const char* kBuyPath = "Town/Buy";
  static constexpr const char* kAddPath = "Town/AddFavorites";
  static constexpr const char* kDelPath = "Town/DelFavorites";

  TownTest();
  ~TownTest() override;

  // Lays out an area of width x height blocked cells with a parcel count.
  static void LayArea(int area, int width, int height, int parcels = 0);
  static void SetCode(int area, int x, int y, std::int16_t code);

  // Every post to the path answers with the reply.
  template <class TAck>
  void Answer(const std::string& path, TAck ack) {
    server.login.Script(path, [ack](const devserver::ReceivedPost&) { return devserver::PostAnswer::Of(ack); });
  }
  // Opens the area's map with the server selling these parcels; false when
  // the map never shows.
  bool OpenMap(int area, std::vector<Shared::Town_Data> sold = {});
  // Ticks until the server has `count` posts on the path and a little more
  // for the replies; false when they never come.
  bool WaitForPosts(const std::string& path, std::size_t count);
  bool RunUntil(const std::function<bool()>& done);

  // What the login server received on a path, decoded as T.
  template <class T>
  std::vector<T> Received(const std::string& path) const {
    return peers::ReceivedOn<T>(server.login, path);
  }
  std::size_t PostCount(const std::string& path) const;

  // "title: message" of the first message box while it is shown, else empty.
  static std::string ShownBox();
  static std::string At(const std::string& part) { return std::string(kScreen) + "/" + part; }
  // The html colour of a cell of an area's tile map.
  std::string ColorAt(int area, int x, int y) const;
  engine::Tilemap& Map(int area) const { return *tiles->_townTileMaps[static_cast<std::size_t>(area)]; }
  zarvo::vrell::Ui::Common::UITown* Screen() const;
  // The town camera's position once its glide is over.
  engine::Vector3 CameraRestsAt();

  devserver::DevServer server;
  engine::GameObject* mainCamera = nullptr;
  engine::GameObject* worldInput = nullptr;
  engine::GameObject* townMap = nullptr;
  engine::Camera* townCamera = nullptr;
  zarvo::vrell::Ui::Game_Town* town = nullptr;
  zarvo::vrell::Ui::GameTownTiles* tiles = nullptr;
  std::vector<zarvo::brenn::system::CommandInfo> commands;
};

}  // namespace town_test
