/*
 * Keeps banners in two waiting queues and starts the one view that shows them. AddMessage files a
 * banner by its order and wakes an idle view, and GetMessage hands the banners out again, the
 * system queue first. The view is made on demand through ui_Broadcast, and the calls that need it
 * also work without one. Force_Disable is set apart from the view, so it holds even when no view
 * exists.
 */
#include "src/ui/broadcast_manager.h"

#include <iostream>
#include <string_view>
#include <vector>

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui::Common {

namespace {

constexpr std::string_view kWishText = "bless_broadcast_result";

// Blank as a wish is blank to a player: nothing but spaces, including the
// no-break and the wide space of Korean and Japanese input.
bool IsBlank(std::string_view text) {
  while (!text.empty()) {
    if (text.starts_with(" ") || text.starts_with("\t") || text.starts_with("\n") || text.starts_with("\r") ||
        text.starts_with("\v") || text.starts_with("\f")) {
      text.remove_prefix(1);
    } else if (text.starts_with("\u00A0")) {
      // In UTF-8 the no-break space is two bytes and the wide space three, so each is cut by its
      // byte length; cutting one byte would leave part of a character that matches nothing.
      text.remove_prefix(2);
    } else if (text.starts_with("\u3000")) {
      text.remove_prefix(3);
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

void BroadcastManager::Initialize() { (void)ui_Broadcast(); }

UIBroadcast* BroadcastManager::ui_Broadcast() {
  if (_ui_Broadcast) return _ui_Broadcast.get();
  UiRoot* root = UiRoot::inst.get();
  if (root == nullptr) return nullptr;
  engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(UIBroadcast::kAsset);
  if (object == nullptr) return nullptr;
  root->AddLayerUi(*object, zarvo::vrell::Common::E_Ui_Root_Top);
  _ui_Broadcast = object->GetComponent<UIBroadcast>();
  // Hidden until a banner starts, since ActivationBroadcastUI reads the object's active state.
  object->SetActive(false);
  return _ui_Broadcast.get();
}

void BroadcastManager::AddMessage(const std::string& message, std::int32_t order) {
  std::deque<BroadcastMessage>& queue = order == kSystemOrder ? _system_Notice : _normal_Notice;
  if (queue.size() >= kMaxQueued) {
    std::clog << "banners: " << kMaxQueued << " wait in the queue of order " << order << "; the oldest goes\n";
    queue.pop_front();
  }
  // Queued before the view is woken, so the banner is there to fetch; without a view, or while
  // banners are disabled, it just waits.
  queue.push_back(BroadcastMessage{message, order});
  UIBroadcast* view = ui_Broadcast();
  if (view != nullptr && !view->IsPlayBroadcast() && !Force_Disable) view->StartBroadcast();
}

std::optional<BroadcastMessage> BroadcastManager::GetMessage() {
  for (std::deque<BroadcastMessage>* queue : {&_system_Notice, &_normal_Notice}) {
    if (queue->empty()) continue;
    BroadcastMessage head = std::move(queue->front());
    queue->pop_front();
    return head;
  }
  return std::nullopt;
}

void BroadcastManager::StartMyMsgAgain() {
  if (IsBlank(myBlessMsg)) return;
  // The replay reads as the wish did the first time: player text, never tags.
  const std::vector<std::string> args{Util::EscapeRichText(Player::PlayerData::Instance().nick),
                                      Util::EscapeRichText(myBlessMsg)};
  AddMessage(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(kWishText, args), kSystemOrder);
  // Forgotten once queued, so a second call finds a blank wish and adds nothing.
  myBlessMsg.clear();
}

void BroadcastManager::HideBroadcastUI() {
  Force_Disable = true;
  if (UIBroadcast* view = ui_Broadcast()) view->HideUI();
}

void BroadcastManager::ShowBroadcastUI() {
  Force_Disable = false;
  if (UIBroadcast* view = ui_Broadcast()) view->ShowUI();
}

void BroadcastManager::ForceDisableBroadcastUI() {
  Force_Disable = true;
  if (UIBroadcast* view = ui_Broadcast()) view->CloseUI();
}

bool BroadcastManager::ActivationBroadcastUI() const {
  return _ui_Broadcast && _ui_Broadcast->gameObject().activeSelf();
}

}  // namespace zarvo::vrell::Ui::Common
