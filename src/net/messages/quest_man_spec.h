#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One quest-man kind, keyed by its number (the qman_no of its state record).
struct quest_man_spec {
  static constexpr std::string_view kTypeName = "quest_man_spec";

  std::int32_t no = 0;
  std::optional<std::string> prefab_id;  // the character model the world spawns
  std::optional<std::string> quest_id;
  std::int32_t spot_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &quest_man_spec::no), Field("prefab_id", &quest_man_spec::prefab_id),
                                  Field("quest_id", &quest_man_spec::quest_id),
                                  Field("spot_id", &quest_man_spec::spot_id)};
  }
};

struct QuestManTableInfo : GameTableInfo_List<quest_man_spec> {
  static constexpr std::string_view kTypeName = "QuestManTableInfo";
};

}  // namespace Shared
