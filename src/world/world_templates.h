#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
}

#include "src/world/coll_form_type.h"

namespace zarvo::vrell::World {

class StaticForm;

// The world's object templates for a headless scene, which has no art.
struct WorldTemplates {
  // The avatar models "Character_1" to "Character_6" and the items that drop
  // in the world, "Item_<id>".
  static constexpr std::uint32_t kAvatarModels = 6;
  static constexpr std::array<std::uint32_t, 4> kItemModels = {500, 501, 10000, 10001};

  // A trigger volume standing on the field's ground, which the own avatar
  // walks into: what it belongs to, the ids its contact reports (they are
  // those of the servers' spot and building rows) and the ground rectangle
  // it covers, centred on (x, z).
  struct FieldTrigger {
    const char* name;
    CollFormType kind;
    std::int64_t obj_id;
    std::int64_t form_id;
    float x, z, width, depth;
  };
  // The square around the arrival point: the east hole's fishing spot and its
  // ranking board, the e-bike spot and its score board, the temple, the lucky
  // box and the agro-fishery centre a few steps off, and to the west the
  // two strips of the gate between the first and the second area (leaving a
  // strip moves the avatar into its area, so crossing both lands on the far
  // side's). East of the square the row of the synthesis buildings: the
  // facility, the pass office and the shop of the synthetic fish. To the
  // south-east the contest's cat hole with its kiosk, to the south-west the
  // ice hole with its kiosk, and between them the partner bank's quest-man.
  // Far east, past the cat hole's arrival, the dump site.
  // North-west of the square the partner bank's door, a building with a room
  // of its own. They stand clear of the quest-men's places and of the spots' seats and
  // exits, so a player getting up trips nothing again, and no volume left on
  // the way closes the icon of one just met.
  static constexpr std::array<FieldTrigger, 19> kFieldTriggers = {{
      {"FishingSpot_2201", CollFormType::Fishing_Spot, 2201, 22, 7, 6, 1, 1},
      {"FishRanking_22", CollFormType::Fishing_Screen, 0, 22, 10, 9, 1, 1},
      {"EBikeSpot_701", CollFormType::EBike_Spot, 701, 43, 9, 1, 1, 1},
      {"EBikeScore_43", CollFormType::EBike_Screen, 0, 43, 12, -1, 1, 1},
      {"BlessTemple_40", CollFormType::Building, 0, 40, -7, 0, 2, 2},
      {"LuckyBox_41", CollFormType::Random_Box, 0, 41, -6, -5, 1, 1},
      {"AgroFisheryCenter_24", CollFormType::Building, 0, 24, 5, -6, 2, 2},
      {"AreaGate_1", CollFormType::Area_Gate, 1, 0, -14, 0, 1, 60},
      {"AreaGate_2", CollFormType::Area_Gate, 2, 0, -15, 0, 1, 60},
      {"FishSyntheticFacility_50", CollFormType::Building, 0, 50, 18, 4, 2, 2},
      {"FishSyntheticPass_52", CollFormType::Building, 0, 52, 18, 8, 2, 2},
      {"FishSyntheticShop_51", CollFormType::Building, 0, 51, 18, 12, 2, 2},
      {"FishingSpot_2701", CollFormType::Fishing_Spot, 2701, 27, 20, -14, 1, 1},
      {"CatKiosk_26", CollFormType::Building, 0, 26, 13, -18, 2, 2},
      {"BankQuestMan_100", CollFormType::Npc, 0, 100, 8, -21, 1, 1},
      {"FishingSpot_3101", CollFormType::Fishing_Spot, 3101, 31, -6, -16, 1, 1},
      {"PenguinKiosk_32", CollFormType::Building, 0, 32, -10, -13, 2, 2},
      {"PartnerBank_30", CollFormType::Building, 0, 30, -9, 9, 2, 2},
      {"DumpSite_34", CollFormType::Building, 0, 34, 24, -9, 2, 2},
  }};
  // The bank's room keeps the avatar where it stood at the door; south-east
  // of it, past the room's first board, stands the gate back to the open
  // world (building 11). Leaving through it sets the avatar down there on
  // the field, clear of the door and of the square's volumes, and east of
  // the temple, whose volume would otherwise lie on the way south.
  static constexpr FieldTrigger kBankGate = {"BankGate_11", CollFormType::Gate, 0, 11, -1.5f, 4, 1, 1};
  // The first trigger of that kind and form id; null when the field has none.
  static const FieldTrigger* FieldTriggerOf(CollFormType kind, std::int64_t form_id);

  // "World": the world object with its links, holding the places the scene
  // registry finds under the world state's root (the building rooms and
  // house interiors, the field with its water, the world objects with the
  // trail markers, the pop-up room), with the field's triggers; and
  // "WeatherController". A bundle that names them makes them available as
  // resources.
  static void Register();
  // Fills the world's trail-spot root with its markers; installed by the
  // quest feature, which owns them.
  static inline std::function<void(engine::GameObject& trailSpots)> buildTrailSpots;
  // Give a fishing or an e-bike spot of the field its form; installed by the
  // fishing and the e-bike features, which own them. A spot without its
  // feature keeps only its volume.
  static inline std::function<StaticForm&(engine::GameObject& spot)> addFishingSpotForm;
  static inline std::function<StaticForm&(engine::GameObject& spot)> addEBikeSpotForm;
};

}  // namespace zarvo::vrell::World
