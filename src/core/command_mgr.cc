/*
 * Keeps the listeners in a shared list that is copied and swapped on every change, and each
 * delivery holds its own reference to the list it walks.
 */
#include "src/core/command_mgr.h"

#include <algorithm>

namespace zarvo::brenn::system {

void CommandMgr::AddListener(CommandListener listener) {
  auto next = event_command ? std::make_shared<Listeners>(*event_command) : std::make_shared<Listeners>();
  next->push_back(std::move(listener));
  event_command = std::move(next);
}

void CommandMgr::RemoveListener(const void* owner, const void* operation) {
  if (!event_command) return;
  auto it = std::find_if(event_command->rbegin(), event_command->rend(), [&](const CommandListener& l) {
    return l.owner == owner && l.operation == operation;
  });
  if (it == event_command->rend()) return;
  auto next = std::make_shared<Listeners>(*event_command);
  // The distance from a reverse iterator to rend is its forward index plus one: with three
  // listeners and a match on the last, it is 3, so index 2 is erased.
  next->erase(next->begin() + (std::distance(it, event_command->rend()) - 1));
  event_command = std::move(next);
}

void CommandMgr::RemoveListenerAll() { event_command.reset(); }

void CommandMgr::Invoke(CommandInfo commandInfo) {
  if (!event_command || event_command->empty()) return;
  std::shared_ptr<const Listeners> snapshot = event_command;
  for (const CommandListener& listener : *snapshot) {
    if (listener.call) listener.call(commandInfo);
  }
}

}  // namespace zarvo::brenn::system
