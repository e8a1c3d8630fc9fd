#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/object.h"
#include "platform/engine/video_player.h"
#include "src/world/bank_object_world.h"
#include "src/world/e_bike_gauge_form.h"

namespace zarvo::vrell::World {

// At the root of the created world object: the parts the world state takes
// from it, all set in the scene.
class WorldMapLinkObject : public engine::Component {
 public:
  WorldMapLinkObject() : Component(false) {}

  engine::Handle<engine::Light> objectLight_Day;
  engine::Handle<engine::GameObject> world_obj;
  engine::Handle<engine::GameObject> home_obj;
  // The video player of the square's big screen.
  engine::Handle<engine::VideoPlayer> world_youtubeCtr;
  engine::Handle<EBikeGaugeForm> bikeGaugeForm;
  engine::Handle<BankObject_World> bank_Object_World;
  engine::Handle<BankObject_World> bank_Object_World_2;
};

}  // namespace zarvo::vrell::World
