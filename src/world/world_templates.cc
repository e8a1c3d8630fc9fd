#include "src/world/world_templates.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/material.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "platform/engine/video_player.h"
#include "src/world/bank_object_world.h"
#include "src/world/build_bank.h"
#include "src/world/build_town_house.h"
#include "src/world/e_bike_gauge_form.h"
#include "src/world/weather_controller.h"
#include "src/world/world_map_link_object.h"

namespace zarvo::vrell::World {

namespace {

constexpr int kGaugeTanks = 5;

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
  return engine::GameObject::Create(name, &parent.transform());
}

BankObject_World& BankBoard(engine::GameObject& parent, const char* name, std::int32_t banner) {
  engine::GameObject& board = Child(parent, name);
  auto& bank = board.AddComponent<BankObject_World>();
  bank._banner_ID = banner;
  bank.meshRenderer = &board.AddComponent<engine::MeshRenderer>();
  return bank;
}

void BuildWorld(engine::GameObject& root) {
  auto& link = root.AddComponent<WorldMapLinkObject>();

  auto& light = Child(root, "Directional Light").AddComponent<engine::Light>();
  light.set_type(engine::LightType::Directional);
  link.objectLight_Day = &light;

  // Each room is shown only while it is entered.
  engine::GameObject& rooms = Child(root, "BuildingRoom");
  rooms.SetActive(false);
  Child(Child(rooms, "Forecourt"), "Forecourt");
  Child(rooms, "BankRoom").AddComponent<Build_Bank>();
  Child(rooms, "VIP_Room");
  Child(rooms, "Home");
  for (const char* house : {"My_Home_2", "My_Home_3", "My_Home_4"}) {
    engine::GameObject& interior = Child(rooms, house);
    interior.AddComponent<Build_TownHouse>();
    interior.SetActive(false);
  }

  engine::GameObject& field = Child(root, "Field");
  link.world_obj = &field;
  engine::GameObject& water = Child(Child(Child(field, "Background"), "Morva_Terrain"), "SM_Water1_1 (1)");
  water.AddComponent<engine::MeshRenderer>().set_sharedMaterial(std::make_shared<engine::Material>("Water"));
  engine::GameObject& gauge = Child(field, "EBikeGauge");
  auto& tanks = gauge.AddComponent<EBikeGaugeForm>();
  for (int i = 0; i < kGaugeTanks; ++i) tanks.listTanks.emplace_back(&Child(gauge, "Tank"));
  link.bikeGaugeForm = &tanks;
  link.bank_Object_World = &BankBoard(field, "Bank_Object_World", 1);
  link.bank_Object_World_2 = &BankBoard(field, "Bank_Object_World_2", 2);
  auto& screen = Child(field, "SquareScreen").AddComponent<engine::VideoPlayer>();
  screen.set_playOnAwake(false);
  link.world_youtubeCtr = &screen;

  Child(Child(root, "Object"), "Trail_Spots");
  engine::GameObject& home = Child(root, "MyHome");
  home.SetActive(false);
  link.home_obj = &home;
  Child(root, "PopupRoom");
}

void BuildWeatherController(engine::GameObject& root) { root.AddComponent<Common::WeatherController>(); }

}  // namespace

void WorldTemplates::Register() {
  auto& registry = engine::TemplateRegistry::Instance();
  registry.Register({"World", &BuildWorld});
  registry.Register({"WeatherController", &BuildWeatherController});
}

}  // namespace zarvo::vrell::World
