#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "src/core/singleton_mono.h"
#include "src/ui/broadcast_message.h"
#include "src/ui/ui_broadcast.h"

namespace zarvo::vrell::Ui::Common {

// The banner queues and their one view. Screens and places that take the
// whole display hide the banners while open; hiding keeps the queues, which
// last for the whole run.
class BroadcastManager : public Util::SingletonMono<BroadcastManager> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.BroadcastManager";
  // The order of the system queue.
  static constexpr std::int32_t kSystemOrder = 1;
  // Banners each queue keeps waiting: a player who stays long where banners
  // are hidden comes back to the latest ones, not to an hour of old news.
  static constexpr std::size_t kMaxQueued = 50;

  void Initialize() override;

  // Queues a banner; it starts at once when none runs and banners are shown.
  // A full queue lets its oldest waiting banner go.
  void AddMessage(const std::string& message, std::int32_t order);
  // The head of the system queue, else of the other queue; none when both
  // are empty.
  std::optional<BroadcastMessage> GetMessage();
  void AddMyBlessMgs(const std::string& message) { myBlessMsg = message; }
  // Queues the player's own remembered wish once more, then forgets it.
  void StartMyMsgAgain();
  void HideBroadcastUI();
  void ShowBroadcastUI();
  void ForceDisableBroadcastUI();
  // Whether a banner is running.
  bool ActivationBroadcastUI() const;

  // The view, made under the UI root's top layer when absent (a view that
  // went with its UI root is made again); null without a UI root or its
  // template.
  UIBroadcast* ui_Broadcast();

  std::string myBlessMsg;
  bool Force_Disable = false;

 private:
  std::deque<BroadcastMessage> _system_Notice;
  std::deque<BroadcastMessage> _normal_Notice;
  engine::Handle<UIBroadcast> _ui_Broadcast;
};

}  // namespace zarvo::vrell::Ui::Common
