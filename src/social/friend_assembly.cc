/*
 * Registers the three friend screens by type and fills the callback slots of World::FriendScreens,
 * through which the world code reaches them. Each callback first checks that a UiRoot exists, then
 * asks it for a screen and passes its arguments on only when it gets one.
 */
#include "src/social/friend_assembly.h"

#include "src/social/ui_friend.h"
#include "src/social/ui_friend_chat.h"
#include "src/social/ui_friend_pop.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/friend_screens.h"

namespace zarvo::vrell::Ui {

void FriendAssembly::Assemble() {
  using zarvo::vrell::Common::Ui_Type;
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Friend, &Common::UIFriend::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Friend_Chat, &Common::UIFriendChat::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Friend_Pop, &Common::UIFriendPop::Build);
  World::FriendScreens::openFriendUI = [](const std::string& nick) {
    if (!UiRoot::inst) return;
    if (auto* screen = UiRoot::inst->UiOpen<Common::UIFriend>(Ui_Type::UI_Friend)) screen->OpenFriendUI(nick);
  };
  World::FriendScreens::openFriendChat = [](std::int64_t usn) {
    if (!UiRoot::inst) return;
    if (auto* screen = UiRoot::inst->UiOpen<Common::UIFriendChat>(Ui_Type::UI_Friend_Chat)) {
      screen->UpdateFriendChatSelect(usn);
    }
  };
  // Asks with UiGet where the other callbacks use UiOpen; when no chat screen is returned, this
  // callback ignores the message.
  World::FriendScreens::addFriendChatMsg = [](std::int64_t usn, const Shared::Friend_DbWriteChatData& chat) {
    if (!UiRoot::inst) return;
    if (auto* screen = UiRoot::inst->UiGet<Common::UIFriendChat>(Ui_Type::UI_Friend_Chat)) {
      screen->AddFriendChatMsg(usn, chat);
    }
  };
  // The relation travels as a plain integer and is cast back to eFriendUIType below, so callers
  // must pass one of that enum's values.
  World::FriendScreens::openFriendPop = [](std::int64_t usn, std::uint32_t avatar_id, const std::string& nick,
                                           std::uint16_t level, std::int32_t relation) {
    if (!UiRoot::inst) return;
    if (auto* pop = UiRoot::inst->UiOpen<Common::UIFriendPop>(Ui_Type::UI_Friend_Pop)) {
      pop->OpenFriendPop(usn, avatar_id, nick, level, static_cast<Common::eFriendUIType>(relation));
    }
  };
}

}  // namespace zarvo::vrell::Ui
