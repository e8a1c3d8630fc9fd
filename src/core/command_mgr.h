#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/core/singleton.h"

namespace zarvo::brenn::system {

enum CommandType : std::int32_t {
  NONE = 0,
  CMD_ANIMATION_PLAY = 1,
  CMD_ITEM_TARGET_ON = 2,
  CMD_ITEM_TARGET_GET = 3,
  CMD_ITEM_TARGET_OUT = 4,
  CMD_GO_TOWN = 5,
  CMD_GO_HOME = 6,
  CMD_ENERGY_UPDATE = 7,
  CMD_GO_MY_HOME = 8,
  CMD_GO_WORLD = 9,
  CMD_BUILDING_TARGET_ON = 10,
  CMD_BUILDING_ENTER = 11,
  CMD_BUILDING_TARGET_OUT = 12,
  CMD_BUILDING_EXIT = 13,
  CMD_EVENTOBJ_TARGET_ON = 14,
  CMD_EVENTOBJ_TRIGGEROFF = 15,
  CMD_EVENTOBJ_TARGET_OUT = 16,
  CMD_RETURN_HOME = 17,
  MAX = 18,
};

// A command on the bus; the meaning of the parameters belongs to each command.
struct CommandInfo {
  CommandType command_type = NONE;
  std::int64_t param_1 = 0;
  std::int64_t param_2 = 0;
  float param_3 = 0;
  float param_4 = 0;
  float param_5 = 0;
  std::int64_t param_6 = 0;

  friend bool operator==(const CommandInfo&, const CommandInfo&) = default;
};

// A listener: an operation of an object. Two listeners are equal when they
// name the same operation of the same object, so the owner passes itself and
// a key for the operation (its address, say).
struct CommandListener {
  const void* owner = nullptr;
  const void* operation = nullptr;
  std::function<void(CommandInfo)> call;
};

// The application-wide command bus: every listener gets each command at once,
// in registration order, with its own copy.
class CommandMgr : public zarvo::vrell::Util::Singleton<CommandMgr> {
 public:
  void AddListener(CommandListener listener);
  // Removes the last registration equal to this one, if any.
  void RemoveListener(const void* owner, const void* operation);
  void RemoveListenerAll();
  // Listeners added or removed during a delivery take effect from the next.
  void Invoke(CommandInfo commandInfo);

  std::size_t ListenerCount() const { return event_command ? event_command->size() : 0; }

 private:
  friend class zarvo::vrell::Util::Singleton<CommandMgr>;
  CommandMgr() = default;

  using Listeners = std::vector<CommandListener>;
  // Replaced as a whole on every registration, so a delivery in progress keeps
  // the list it started with.
  std::shared_ptr<const Listeners> event_command;
};

}  // namespace zarvo::brenn::system
