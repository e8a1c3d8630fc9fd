#pragma once

#include <string>
#include <utility>

#include "platform/engine/tilemap.h"

namespace zarvo::vrell::Ui {

// The tile placed in every town cell. Its colour is not locked, so the town
// map colours each cell itself.
class SwitchableTile : public engine::Tile {
 public:
  explicit SwitchableTile(std::string name = "SwitchableTile") : Tile(std::move(name)) {
    set_flags(engine::TileFlags::None);
  }
};

}  // namespace zarvo::vrell::Ui
