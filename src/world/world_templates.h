#pragma once

namespace zarvo::vrell::World {

// The world's object templates for a headless scene, which has no art.
struct WorldTemplates {
  // "World": the world object with its links, holding the places the scene
  // registry finds under the world state's root (the building rooms and
  // house interiors, the field with its water, the world objects with the
  // trail markers, the pop-up room); and "WeatherController". A bundle that
  // names them makes them available as resources.
  static void Register();
};

}  // namespace zarvo::vrell::World
