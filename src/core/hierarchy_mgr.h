#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "src/core/singleton_mono.h"

namespace zarvo::vrell::system {

// The registry of the scene's state roots and of fixed places in the scene,
// each found by path under its root once and then kept.
class HierarchyMgr : public zarvo::vrell::Util::SingletonMono<HierarchyMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.system.HierarchyMgr";

  // Paths of the fixed places.
  std::string room_forecourt = "World/BuildingRoom/Forecourt/Forecourt";
  std::string bank_room_path = "World/BuildingRoom/BankRoom";
  std::string bank_viproom_path = "World/BuildingRoom/VIP_Room";
  std::string home_path_A = "World/BuildingRoom/My_Home_2";
  std::string home_path_B = "World/BuildingRoom/My_Home_3";
  std::string home_path_E = "World/BuildingRoom/My_Home_4";
  std::string hotel_path = "World/BuildingRoom/Home";
  std::string world_building_room_path = "World/BuildingRoom";
  std::string world_field_path = "World/Field";
  std::string world_object_path = "World/Object";
  // The actor container is spelt "WorldOjList" in the scene, the item one "WorldObjList".
  std::string world_object_actor_path = "WorldOjList/Actor";
  std::string world_object_item_path = "WorldObjList/Item";
  std::string world_object_trail_path = "World/Object/Trail_Spots";
  std::string world_object_water_path = "World/Field/Background/Morva_Terrain/SM_Water1_1 (1)";
  std::string world_popuproom_path = "World/PopupRoom";
  std::string Common_popuproom_path = "PopupRoom";
  std::string WebviewMgr_Path = "WebviewMgr";

  // State roots, set when the scene is assembled.
  engine::Handle<engine::GameObject> objStateWorld;
  engine::Handle<engine::GameObject> objStateLogin;
  engine::Handle<engine::GameObject> objStateTitle;
  engine::Handle<engine::GameObject> objStateLobby;
  engine::Handle<engine::GameObject> objStateCommon;
  engine::Handle<engine::GameObject> objStateDummy;
  engine::Handle<engine::GameObject> objStateLoginWeb;

  engine::GameObject* forecourt_room() { return Lookup(kForecourt, room_forecourt, objStateWorld); }
  engine::GameObject* bank_room() { return Lookup(kBank, bank_room_path, objStateWorld); }
  engine::GameObject* bank_viproom() { return Lookup(kBankVip, bank_viproom_path, objStateWorld); }
  engine::GameObject* home() { return Lookup(kHome, home_path_A, objStateWorld); }
  engine::GameObject* home_B() { return Lookup(kHomeB, home_path_B, objStateWorld); }
  engine::GameObject* home_E() { return Lookup(kHomeE, home_path_E, objStateWorld); }
  engine::GameObject* hotel() { return Lookup(kHotel, hotel_path, objStateWorld); }
  engine::GameObject* world_building_room() {
    return Lookup(kBuildingRoom, world_building_room_path, objStateWorld);
  }
  engine::GameObject* world_field() { return Lookup(kField, world_field_path, objStateWorld); }
  engine::GameObject* world_object() { return Lookup(kObject, world_object_path, objStateWorld); }
  engine::GameObject* world_object_actor() { return Lookup(kActor, world_object_actor_path, objStateWorld); }
  engine::GameObject* world_object_item() { return Lookup(kItem, world_object_item_path, objStateWorld); }
  engine::GameObject* world_object_trail() { return Lookup(kTrail, world_object_trail_path, objStateWorld); }
  engine::GameObject* world_object_water() { return Lookup(kWater, world_object_water_path, objStateWorld); }
  engine::GameObject* world_popuproom() { return Lookup(kWorldPopup, world_popuproom_path, objStateWorld); }
  engine::GameObject* common_popuproom() {
    return Lookup(kCommonPopup, Common_popuproom_path, objStateCommon);
  }
  engine::GameObject* common_webviewMgr() { return Lookup(kWebview, WebviewMgr_Path, objStateCommon); }
  // The UI root's talk-bubble container; read each time, not cached.
  engine::GameObject* ui_object_3dUi() const { return engine::GameObject::Find(ui_talk_bubbles_path); }
  std::string ui_talk_bubbles_path = "/UiRoot/uiTalkBokPool";

  // The scene paths configured by key, under the world root; the data layer
  // supplies the map when the scene is assembled.
  using ScenePathSource = std::function<std::optional<std::string>(const std::string& key)>;
  void SetScenePathSource(ScenePathSource source) { scene_path_source_ = std::move(source); }
  // The configured place of a key; a key without a path caches nothing.
  engine::GameObject* GetObjectOfKey(const std::string& key);

 private:
  enum Place {
    kForecourt,
    kBank,
    kBankVip,
    kHome,
    kHomeB,
    kHomeE,
    kHotel,
    kBuildingRoom,
    kField,
    kObject,
    kActor,
    kItem,
    kTrail,
    kWater,
    kWorldPopup,
    kCommonPopup,
    kWebview,
    kPlaceCount
  };

  // Found places stay cached; a place not found is searched again next time.
  engine::GameObject* Lookup(Place place, const std::string& path, const engine::Handle<engine::GameObject>& root);

  std::array<engine::Handle<engine::GameObject>, kPlaceCount> cache_;
  std::optional<std::map<std::string, engine::Handle<engine::GameObject>>> key_cache_;
  ScenePathSource scene_path_source_;
};

}  // namespace zarvo::vrell::system
