#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/event_reward_spec.h"

namespace Shared {

// The reward mails of the event reward kinds, by kind; a server table.
class EventRewardTableBase : public GameTableBase<event_reward_spec, eEventRewardType, event_reward_spec> {
 public:
  EventRewardTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&event_reward_spec::event_reward_type>, std::move(rows), table_version, group, owner,
                      false) {}

  void TableJoin() override {}
};

}  // namespace Shared
