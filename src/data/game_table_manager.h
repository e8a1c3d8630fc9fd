#pragma once

#include "src/data/game_table_manager_base.h"

namespace zarvo::vrell::Table {

// The client's registry of static tables.
class GameTableManager : public Shared::GameTableManagerBase {};

}  // namespace zarvo::vrell::Table
