#include "tests/town/town_test.h"

#include "platform/engine/color.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "src/data/game_datas.h"
#include "src/net/http_client.h"
#include "src/net/network_info.h"
#include "src/town/town_assembly.h"
#include "tests/peers/frame_loop.h"

namespace town_test {

using zarvo::brenn::system::CommandInfo;
using zarvo::brenn::system::CommandMgr;
using zarvo::vrell::Data::GameDatas;

TownTest::TownTest() : UiTest({"UI_Town_new", "Ui_House_new", "Ui_Quest_Map_Select_new"}) {
  auto atlas = std::make_shared<engine::Texture2D>("atlas", 64, 64);
  engine::AssetBundleWriter writer("town_sprites");
  writer.Add(*atlas);
  for (const char* name : {"Town_myLand", "hud_dummyThumb", "Character_3_Icon", "Character_7_Icon"}) {
    // All four sprites cut the same 8 x 8 corner from one atlas, so they differ by name alone.
    writer.Add(engine::Sprite(name, atlas, engine::Rect(0, 0, 8, 8)));
  }
  EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));

  zarvo::vrell::Network::NetworkInfo::Instance();  // installs the message codecs before anything is encoded
  // Started before the client is set up, because Initialize is handed this server's url.
  server.Start();
  engine::GameObject::Create("HttpClient")
      .AddComponent<zarvo::vrell::Network::HttpClient>()
      .Initialize({{Shared::eServer::Login, server.login.url()}});

  mainCamera = &engine::GameObject::Create("Main Camera");
  mainCamera->set_tag("MainCamera");
  mainCamera->AddComponent<engine::Camera>();
  worldInput = &engine::GameObject::Create("InputMgr");

  zarvo::vrell::Ui::TownAssembly::Assemble();
  // Read after Assemble, which puts the town in place; the lookups below depend on it too.
  town = zarvo::vrell::Ui::Game_Town::inst.get();
  town->set_worldInput(worldInput);
  town->SetInit();
  townMap = &town->transform().Find("TownMap")->gameObject();
  townCamera = townMap->transform().Find("TownCamera")->gameObject().GetComponent<engine::Camera>();
  tiles = townMap->transform().Find("TownTiles")->gameObject().GetComponent<zarvo::vrell::Ui::GameTownTiles>();

  // One zero size for each of the eight areas. LayArea indexes this vector without growing it, so
  // the slots must exist before a derived constructor calls it.
  GameDatas::Instance()._tile_MinMax.assign(8, engine::Vector2Int::zero());
  CommandMgr::Instance().AddListener({this, this, [this](CommandInfo command) { commands.push_back(command); }});
}

TownTest::~TownTest() { server.Stop(); }

void TownTest::LayArea(int area, int width, int height, int parcels) {
  GameDatas& datas = GameDatas::Instance();
  datas._tile_MinMax[static_cast<std::size_t>(area)] = engine::Vector2Int(width, height);
  auto& grid = datas._dicTileMapsDraws[area];
  grid.clear();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) grid[GameDatas::TilePos(x, y)] = zarvo::vrell::Data::TileKinds_Block;
  }
  // x counts sold lots and starts at 0; y is the number of parcels. It is not worked out from the
  // tile codes, so callers must keep it in step with their SetCode calls.
  datas._dicPopulations[area] = engine::Vector2Int(0, parcels);
}

void TownTest::SetCode(int area, int x, int y, std::int16_t code) {
  GameDatas::Instance()._dicTileMapsDraws[area][GameDatas::TilePos(x, y)] = code;
}

bool TownTest::RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }

std::size_t TownTest::PostCount(const std::string& path) const {
  std::size_t count = 0;
  for (const auto& post : server.login.Posts()) count += post.path == path ? 1 : 0;
  return count;
}

bool TownTest::WaitForPosts(const std::string& path, std::size_t count) {
  if (!RunUntil([&] { return PostCount(path) >= count; })) return false;
  // A recorded post shows only that the request reached the server. The extra frames give the
  // client time to handle the reply before a test looks at its effects.
  peers::RunFrames(engine, 10);
  return true;
}

bool TownTest::OpenMap(int area, std::vector<Shared::Town_Data> sold) {
  Shared::Town_AreaSellInfoAck ack;
  ack.sold_town = std::move(sold);
  Answer(kSellPath, ack);
  town->OpenTown(area);
  // activeInHierarchy needs the parents active as well, so a map switched on inside a hidden town
  // would not count as open.
  return RunUntil([&] { return Map(area).gameObject().activeInHierarchy(); });
}

std::string TownTest::ShownBox() {
  constexpr const char* box = "uiParentPopup/Ui_PopupLayerBack";
  if (!Shown(box)) return {};
  return TextAt(std::string(box) + "/objTitle/txtTitle") + ": " + TextAt(std::string(box) + "/txtMessage");
}

std::string TownTest::ColorAt(int area, int x, int y) const {
  return engine::ColorUtility::ToHtmlStringRGB(Map(area).GetColor(engine::Vector3Int(x, y, 0)));
}

zarvo::vrell::Ui::Common::UITown* TownTest::Screen() const {
  return root->UiGet<zarvo::vrell::Ui::Common::UITown>(zarvo::vrell::Common::Ui_Type::Ui_Town);
}

engine::Vector3 TownTest::CameraRestsAt() {
  // Lets the glide play out first; a position read at once could catch the camera on its way.
  Run(0.3f);
  return townCamera->transform().position();
}

}  // namespace town_test
