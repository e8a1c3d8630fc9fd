// The friend screen's replies on bad or missing data, on the UI root
// without a server.
#include "src/social/ui_friend.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/prefs/player_prefs.h"
#include "src/data/player_data.h"
#include "src/net/messages/friend_messages.h"
#include "src/social/friend_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;

class FriendScreenTest : public UiTest {
 protected:
  FriendScreenTest() : UiTest({"UI_Friend"}) {
    prefs::PlayerPrefs::OpenInMemory();
    Ui::FriendAssembly::Assemble();
  }
};

// A deleted received request may come back after the list went: the red dot
// then counts none, not whatever the list held before.
TEST_F(FriendScreenTest, ADeletedReceivedRequestWithoutAListCountsNone) {
  auto* screen = root->GetOpenUi<Ui::Common::UIFriend>(zarvo::vrell::Common::Ui_Type::UI_Friend);
  ASSERT_NE(screen, nullptr);
  PlayerData& player = PlayerData::Instance();
  player.friend_receive_list = std::vector<Shared::Friend_Info>{Shared::Friend_Info(7), Shared::Friend_Info(8),
                                                                Shared::Friend_Info(9)};
  player.friend_receive_list.reset();
  prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY, 5);
  Shared::Friend_RecReqDelAck ack;
  ack.request_usn = 7;
  ack.type = 1;
  screen->OnResponsesFriend_RecReqDelReq(ack);
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY), 0);
  EXPECT_FALSE(player.friend_receive_list.has_value());
}

}  // namespace
}  // namespace zarvo::vrell::testing
