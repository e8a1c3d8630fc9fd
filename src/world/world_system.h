#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "src/core/command_mgr.h"
#include "src/core/singleton_mono.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/town_records.h"

namespace zarvo::vrell::World {

// The world's logic on the command bus: it turns the commands of the
// avatar's trigger volumes, the HUD and the world state into world-hub
// requests and carries out the own player's room changes. Its sibling, the
// world scene, opens the screens for the same commands.
class WorldSystem : public Util::SingletonMono<WorldSystem> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.WorldSystem";
  using CommandInfo = brenn::system::CommandInfo;

  // Listens on the bus for the whole run.
  void Initialize() override;
  void CommandEvent(const CommandInfo& cmd);

  // A building's room, for the room kinds a building holds (Building,
  // BuildingPrivate) and the yard and portal buildings; nothing otherwise.
  void GoRoom(std::uint32_t building_id);
  void GoHome(std::uint16_t area, std::uint16_t x, std::uint16_t y, std::uint32_t building_id);
  void GoTown(std::uint32_t building_id);
  void GoWorld();
  // The hub has already moved the player home: the client follows without
  // a request.
  void ReturnHome(std::uint32_t obj_id, std::uint32_t building_id);
  // Asks to ride at an e-bike spot; the accepted spot opens the ready pop-up.
  void EBikeEnter(std::uint32_t obj_id, std::uint32_t building_id);
  static bool isCheckBuildingid_ObjID(std::uint32_t base_objid, std::uint32_t base_bid, std::uint32_t ack_objid,
                                      std::uint32_t ack_bid) {
    return base_bid == ack_bid && base_objid == ack_objid;
  }

  // The tap on a fishing spot's icon (spot id, hole building id); the
  // fishing feature installs its entry here at assembly.
  static inline std::function<void(std::uint32_t obj_id, std::uint32_t building_id)> sendFishEnter;

  // The room kind of a building's room; none without both table rows.
  static std::optional<Shared::eRoomtype> RoomType(std::uint32_t building_id);
  static std::optional<Shared::eBuildingType> BuildingType(std::uint32_t building_id);

 private:
  // Removes the own avatar and asks the hub for the room; the reply records
  // it and shows its scene parts.
  void EnterRoom(std::uint32_t building_id, Shared::eRoomtype room_type,
                 std::optional<Shared::Town_Position> town_position);
  void OnBuildingTarget(const CommandInfo& cmd);
  void OnBuildingEnter(const CommandInfo& cmd);
  void OnEventObject(const CommandInfo& cmd);
  void PickUp(const CommandInfo& cmd);
  void MoveArea(std::uint32_t room_id);
};

}  // namespace zarvo::vrell::World
